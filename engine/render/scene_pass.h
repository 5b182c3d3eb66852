#pragma once
// The 3D half of a frame: every mesh the camera sees, lit, depth-tested, transparent ones
// blended back to front. Scratch storage lives here so a steady frame allocates nothing.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/framebuffer.h"
#include "engine/render/projection.h"
#include "engine/render/rasterizer.h"

namespace eng {

class MeshRenderer;
struct MeshData;

// A mesh with its node's world placement, composed as Node::transform_point does.
struct SceneItem {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    const MeshRenderer* renderer;
};

class ScenePass {
public:
    // Clears the frame to `background` (unless a background mesh covers it all) and draws the items.
    void draw(Framebuffer& fb, const Projection& proj, Rgba8 background, std::vector<SceneItem>& items);

private:
    struct Prepared {
        const SceneItem* item;
        const MeshData* mesh;
        glm::mat3 linear;  // rotation times scale
        float depth;       // of the centre, along the view axis
        float radius;      // of a sphere holding the mesh, world units
        bool mirrored;
        bool transparent;
        bool background;
    };

    void prepare(const Projection& proj, std::vector<SceneItem>& items);
    void find_background(const Projection& proj);
    bool covers_screen(const Prepared& p, const Projection& proj, int width, int height) const;
    void draw_item(Framebuffer& fb, const Projection& proj, const Prepared& p, DrawState state);
    void mark_depth(int width, int height);
    void clear_depth(Framebuffer& fb);

    std::vector<Prepared> prepared_;
    std::vector<ClipVertex> vertices_;
    // Columns of each depth row written since it was last cleared: [first, last], empty when first > last.
    std::vector<int> dirty_first_, dirty_last_;
    int dirty_width_ = -1, dirty_height_ = -1;
    // Screen box of the item just drawn, for the depth rows it touched.
    float box_x0_ = 0, box_x1_ = 0, box_y0_ = 0, box_y1_ = 0;
    bool box_all_ = false;
};

}  // namespace eng
