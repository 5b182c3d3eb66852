#pragma once
// The 3D half of a frame: every mesh the camera sees, lit, depth-tested, transparent ones
// blended back to front. Scratch storage lives here so a steady frame allocates nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/band_pool.h"
#include "engine/render/band_split.h"
#include "engine/render/depth_tiles.h"
#include "engine/render/dirty_rows.h"
#include "engine/render/framebuffer.h"
#include "engine/render/mesh_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projection.h"
#include "engine/render/rasterizer.h"
#include "engine/render/shading.h"
#include "engine/render/textured_plane.h"

namespace eng {

// A mesh with its node's world placement, composed as Node::transform_point does.
struct SceneItem {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    const MeshRenderer* renderer;
    // The renderer's material and mesh, read as it is gathered: a crowd's set-up then reads the
    // items in order, not each renderer wherever it lies in memory.
    const Material* material;
    Mesh mesh;
};

class ScenePass {
public:
    // Pictures by resource name; a background plane whose material names a texture is painted with it.
    using TextureLookup = std::function<const Image*(const std::string&)>;

    // The whole pass at once: begin, then every row as one band.
    void draw(Framebuffer& fb, const Projection& proj, Rgba8 background, std::vector<SceneItem>& items,
              DirtyRows& drawn, const TextureLookup& textures = {});

    // Readies a frame of up to `bands` bands: clears the frame to `background` (unless a background mesh
    // covers it all) where the kept background cannot be put back, and orders the items. `drawn`
    // holds what was drawn over the frame since this pass last laid its background; it is where
    // the kept background is put back, and it then grows by what the bands draw. The items, the
    // projection and `drawn` must outlive the bands. `pool`, if given, shares out the work on
    // each mesh.
    void begin(Framebuffer& fb, const Projection& proj, Rgba8 background, std::vector<SceneItem>& items,
               DirtyRows& drawn, const TextureLookup& textures, int bands, BandPool* pool = nullptr);
    // Draws rows [row_begin, row_end) as band `band` of those begun; bands may run at once.
    void draw_band(Framebuffer& fb, int band, int row_begin, int row_end);
    // Adds to `costs` the work each row of the frame begun holds: the background laid or put back
    // and the meshes reaching the row.
    void add_costs(RowCosts& costs, int width) const;

    // Forget the kept background: the frame was drawn over by someone else.
    void forget_background() { base_valid_ = false; }

private:
    struct Prepared {
        const SceneItem* item;
        const MeshData* mesh;
        Mesh kind;
        glm::mat3 linear;  // rotation times scale
        float depth;       // of the centre, along the view axis
        float radius;      // of a sphere holding the mesh, world units
        bool mirrored;
        bool transparent;
        bool background;
        bool kept = true;   // drawn at all: seen, and not wholly clear
        int detail = 0;     // by its size on screen
        Surface surface{};  // from its material, read once a frame rather than once a band
        int plane = -1;     // a textured plane drawn among the meshes: its entry in planes_
        bool visible = true;
        // Framebuffer rows and columns the mesh may reach, and a depth it lies wholly behind, when
        // its box lies wholly before the eye.
        bool bounded = false;
        float top = 0, bottom = 0, left = 0, right = 0, nearest = 0;
    };
    // Where each mesh may draw (no rows for those the bands do not draw) and the depth it lies
    // behind when bounded: all every band looks at before drawing, kept apart from the meshes so
    // that look reads little memory.
    struct Reach {
        float top, bottom, left, right, nearest;
        bool bounded;
        bool plane;  // a textured plane, which costs the bands more a pixel
    };
    struct Scratch {
        std::vector<ClipVertex> vertices;
        std::vector<float> rows;        // each vertex's row on screen, NaN at or behind the eye
        std::vector<std::uint8_t> lit;  // vertices whose colour the band needs
        // What the band drew and where it wrote depth, added to the frame's when it is done:
        // bands marking one array at once share its cache lines at their edges.
        DirtyRows drawn, depth_written;
        std::vector<ProjectedVertex> projected;
        DepthTiles tiles;
    };
    // Screen box of a drawn item.
    struct Box {
        float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
        bool all = false;
    };

    void prepare(const Projection& proj, std::vector<SceneItem>& items, int width, int height, BandPool* pool);
    // One item, its material's colour, metallic and lighting given.
    void prepare_item(const Projection& proj, const SceneItem& item, Prepared& p, Vec4 colour, float metallic, bool lit,
                      int width, int height) const;
    // Opaque near to far, then transparent far to near.
    void sort_prepared(BandPool* pool);
    // Chooses how much coarser every round mesh is drawn; sort_prepared applies it.
    void keep_to_budget();
    void find_background(const Projection& proj);
    static void mark(DirtyRows& rows, const Box& box, int row_begin, int row_end);
    static bool hidden(DepthTiles& tiles, const Reach& r, int width, int row_begin, int row_end);
    static void take_depth(DepthTiles& tiles, const Framebuffer& fb, const Box& box);
    void bound(Prepared& p, const Projection& proj, int width, int height) const;
    bool covers_screen(const Prepared& p, const Projection& proj, int width, int height) const;
    Box draw_item(Framebuffer& fb, const Projection& proj, const Prepared& p, DrawState state, Scratch& scratch) const;
    // Chooses how the bands draw the background: the kept one put back or turned, or laid afresh
    // from the layers it readies.
    void plan_background(const Framebuffer& fb, const Projection& proj, Rgba8 background, DirtyRows& drawn,
                         const TextureLookup& textures);
    // The background of rows [row_begin, row_end) laid afresh, and kept.
    void lay_rows(Framebuffer& fb, int band, int row_begin, int row_end);
    // Readies each textured plane that is no background to be drawn, textured, among the meshes.
    void plan_planes(const Framebuffer& fb, const Projection& proj, const TextureLookup& textures);
    TexturedPlane textured_plane(const Projection& proj, const Prepared& p) const;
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
    // How the kept background serves this frame: put back where it was drawn over, or all of it
    // turned for a camera that only turned about its eye (a shake), or not at all (laid afresh).
    enum class Lay { put_back, turned, afresh };
    Lay keep_background(const Framebuffer& fb, DirtyRows& drawn);
    // A background mesh as laid: a textured plane reads mip chain `mips`, others are rasterized.
    struct Layer {
        Prepared part;
        int mips = -1;
        TexturedPlane plane;
    };

    std::vector<Prepared> prepared_, sorted_;
    static constexpr std::size_t kKinds = static_cast<std::size_t>(Mesh::cylinder) + 1;
    int coarser_ = 0;
    const MeshData* coarse_[kKinds][kMeshDetails] = {};
    std::vector<std::uint64_t> order_, spare_order_;
    std::vector<Reach> reach_;
    // One per band.
    std::vector<Scratch> scratch_;
    DirtyRows depth_written_;
    // The frame as the background alone draws it, kept while its key stays the same.
    Image base_;
    BackgroundKey base_key_, key_;
    bool base_valid_ = false;
    // The frame shows the kept background turned, not as laid.
    bool turned_ = false;
    // The frame begun.
    Projection proj_;
    DirtyRows* drawn_ = nullptr;
    Lay lay_ = Lay::afresh;
    glm::dmat3 turn_{1.0};
    std::vector<Layer> layers_;
    std::vector<MipChain> mips_;
    // Textured planes that are no background, with their textures' chains (chain per plane).
    struct Plane {
        TexturedPlane plane;
        int mips;
    };
    std::vector<Plane> planes_;
    std::vector<MipChain> plane_mips_;
    // Each such plane's colours, kept while it, its texture and the frame's size stay the same.
    struct KeptPlane {
        TexturedPlane plane;
        const Image* texture = nullptr;
        int texture_width = 0, texture_height = 0;
        PlanePicture picture;
    };
    // Painted by the bands as they draw the planes, each band its own rows.
    mutable std::vector<KeptPlane> kept_planes_;
    bool fill_ = false;
    Rgba8 fill_colour_;
    // The layers are painted last first, `cover_` marking the pixels already painted.
    bool front_first_ = false;
    std::vector<std::uint8_t> cover_;
};

}  // namespace eng
