#pragma once
// The 3D half of a frame: every mesh the camera sees, lit, depth-tested, transparent ones
// blended back to front. Scratch storage lives here so a steady frame allocates nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/dirty_rows.h"
#include "engine/render/framebuffer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projection.h"
#include "engine/render/rasterizer.h"
#include "engine/render/textured_plane.h"

namespace eng {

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
    // Pictures by resource name; a background plane whose material names a texture is painted with it.
    using TextureLookup = std::function<const Image*(const std::string&)>;

    // Clears the frame to `background` (unless a background mesh covers it all) and draws the items.
    // `drawn` holds what was drawn over the frame since this pass last laid its background; it is
    // where the kept background is put back, and it then grows by what this pass draws.
    void draw(Framebuffer& fb, const Projection& proj, Rgba8 background, std::vector<SceneItem>& items,
              DirtyRows& drawn, const TextureLookup& textures = {});
    // Forget the kept background: the frame was drawn over by someone else.
    void forget_background() { base_valid_ = false; }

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
    void mark(DirtyRows& rows) const;
    void clear_depth(Framebuffer& fb);
    // Lays the background meshes, or puts back the kept ones where they were drawn over.
    void lay_background(Framebuffer& fb, const Projection& proj, Rgba8 background, DirtyRows& drawn,
                        const TextureLookup& textures);
    void draw_textured(Framebuffer& fb, const Projection& proj, const Prepared& p, const Image& texture);
    const Image* texture_of(const Prepared& p, const TextureLookup& textures) const;

    // What the background depends on; the same key means the same background pixels.
    struct BackgroundPart {
        const MeshRenderer* renderer;
        Mesh mesh;
        Vec3 position, scale;
        Quat rotation;
        Vec4 color;
        float metallic;
        const Image* texture;
        float tiling;
        friend bool operator==(const BackgroundPart&, const BackgroundPart&) = default;
    };
    struct BackgroundKey {
        std::vector<BackgroundPart> parts;
        glm::mat4 view_proj{1.0f};
        Vec3 eye{0.0f};
        Rgba8 clear_colour;
        bool cleared = false;
        int width = 0, height = 0;
        friend bool operator==(const BackgroundKey&, const BackgroundKey&) = default;
        // The same background seen from the same eye, perhaps turned.
        bool same_but_turned(const BackgroundKey& o) const {
            return parts == o.parts && eye == o.eye && clear_colour == o.clear_colour && cleared == o.cleared &&
                   width == o.width && height == o.height;
        }
    };
    void make_key(BackgroundKey& key, const Framebuffer& fb, const Projection& proj, Rgba8 background, bool cleared,
                  const TextureLookup& textures) const;
    // Puts the kept background back where it was drawn over, or all of it turned for a camera
    // that only turned about its eye (a shake); false when it has to be laid again.
    bool keep_background(Framebuffer& fb, DirtyRows& drawn);

    std::vector<Prepared> prepared_;
    std::vector<ClipVertex> vertices_;
    DirtyRows depth_written_;
    // The frame as the background alone draws it, kept while its key stays the same.
    Image base_;
    BackgroundKey base_key_, key_;
    bool base_valid_ = false;
    // The frame shows the kept background turned, not as laid.
    bool turned_ = false;
    MipChain mips_;
    // Screen box of the item just drawn.
    float box_x0_ = 0, box_x1_ = 0, box_y0_ = 0, box_y1_ = 0;
    bool box_all_ = false;
};

}  // namespace eng
