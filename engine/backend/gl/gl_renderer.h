#pragma once
// Draws a world on the GPU through OpenGL ES 2 (WebGL in the page): the scene's meshes with the
// same camera, depth, lighting, culling and order as the software renderer, grounds from pictures
// uploaded once, then the UI, which the software renderer draws into a layer of its own so text
// looks the same; the layer goes up only where it changed. The frame is kept between frames and
// drawn again only where something in it changed, as the software renderer puts back its
// background only where creatures were. Needs a current GL context.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/backend/gl/damage_rects.h"
#include "engine/backend/gl/gl_frame_target.h"
#include "engine/backend/gl/gl_program.h"
#include "engine/backend/gl/gl_texture.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/layer.h"
#include "engine/render/mesh_data.h"
#include "engine/render/shading.h"

namespace eng {

class GlRenderer {
public:
    using TextureLookup = FrameRenderer::TextureLookup;

    // `font` may be null: labels are then not drawn. The UI is drawn by `threads` threads.
    // Throws std::runtime_error when the shaders do not build.
    GlRenderer(TextRenderer* font, TextureLookup textures, int threads = 1);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // True when a frame drawn now would show what the last one showed.
    bool up_to_date(const World& world) const { return drawn_ && ui_.up_to_date(world); }
    // Draws the world's frame into the bound framebuffer, the frame's lower left corner at (x, y)
    // in its pixels, then the layers over it (placed in frame pixels, blended by their alpha).
    void draw(const World& world, int x, int y, std::span<const Layer> layers = {});
    // Rows of UI pictures sent to the GPU so far.
    std::uint64_t uploaded_rows() const { return uploaded_rows_; }
    // With `on` (the default), a frame is drawn again only where it changed; off, always whole.
    void set_keep_frame(bool on) { keep_frame_ = on; }
    // Pixels of the kept frame drawn again so far.
    std::uint64_t redrawn_pixels() const { return redrawn_pixels_; }
    // The renderer and version the driver names, for the log.
    static std::string driver_name();

private:
    struct Buffers {
        GLuint vertices = 0, indices = 0;
        GLsizei count = 0;
    };
    struct Prepared {
        const SceneItem* item;
        Buffers* buffers;  // a ground's, drawn alone
        const MeshData* mesh;
        glm::mat3 linear;
        float depth;
        bool mirrored, transparent, background;
        Surface surface;
        const Image* texture;
        // Where it lies on the frame, in pixels up from the bottom left: x0, y0, x1, y1.
        glm::vec4 box;
    };
    struct Picture {
        GlTexture texture;
        std::vector<Rgba8> shown;
    };
    // A picture the software renderer draws over clear pixels and the GPU keeps: only rows that
    // may have changed are compared, and only those that did go up.
    struct KeptLayer {
        GlTexture texture;
        Image shown;
        std::vector<std::uint8_t> rows;
        // Returns the rows sent, [first, end).
        std::pair<int, int> update(const Image& image, const DirtyRows& drawn);
    };
    // How a mesh was drawn into the kept frame: the same again draws the same pixels.
    struct Shown {
        Vec3 position, scale;
        Quat rotation;
        Surface surface;
        const MeshData* mesh;
        const Image* texture;
        float tile;
        bool background;
        // Where it lies on the kept frame, GL's rows up from the bottom: x0, y0, x1, y1.
        glm::vec4 box;
        bool same_look(const Shown& o) const;
    };

    // Where each program takes its inputs, looked up once: a lookup by name costs a call into the
    // browser in WebGL.
    struct MeshInputs {
        GLint view_proj;
        GLuint position, colour;
    };
    struct GroundInputs {
        GLint view_proj, linear, origin, tile, tint, wrap, texture;
        GLuint position;
    };
    struct PictureInputs {
        GLint place, part, texture;
        GLuint corner;
    };
    struct RectsInputs {
        GLint texture, flip;
        GLuint corner;
    };

    void prepare(const Projection& proj);
    void find_background(const Projection& proj);
    // A vertex of the frame's batch.
    struct BatchVertex {
        float x, y, z;
        std::uint8_t r, g, b, a;
    };
    // Consecutive meshes drawn with one call: one pass, one culling, one block of vertices (16-bit
    // indices reach 65,536 of them); or a ground, drawn alone.
    struct Run {
        int pass;  // grounds laid first, opaque meshes, transparent ones
        bool cull;
        const Prepared* ground;
        std::size_t first_vertex;
        std::size_t first_index, indices;
        std::size_t first_piece, pieces;
        // Of the meshes reaching the damage: their place in the chosen index list; for a ground,
        // 1 when it reaches it.
        std::size_t chosen_first = 0, chosen = 0;
    };
    // A mesh's triangles in the batch.
    struct Piece {
        std::size_t first_index, indices;
        glm::vec4 box;
    };

    // The meshes in order, batched: a draw call costs far more than its triangles in a software GL.
    void batch_scene(const Projection& proj, Vec2 size);
    // What reaches the area, in pixels up from the bottom left.
    enum class Passes { all, background, meshes };
    // With `chosen`, only what reaches the damage, as choose_pieces chose it.
    void draw_scene(const Projection& proj, Passes passes, bool chosen);
    static bool touches(const glm::vec4& box, const std::vector<DamageRects::Rect>& rects);
    void choose_pieces(const std::vector<DamageRects::Rect>& rects);
    // The UI layer over rows [ui_first, ui_end) of the viewport.
    void draw_ui(int ui_first, int ui_end);
    // The camera's background, as bytes give it.
    Vec3 clear_colour() const;
    // Clears to the camera's background, the far depth and no stencil mark.
    void clear(GLbitfield what);
    // The texture over the damaged rectangles, pixel for pixel; `top_down` for one whose first row
    // is the frame's top.
    void draw_rects(GLuint texture, bool top_down);
    // Draws the kept frame again where damage_ marks it.
    void redraw_damage(const Projection* proj, int ui_first, int ui_end);
    // Marks where the kept frame differs from what it shows; false when all of it does.
    bool find_damage(const Projection* proj, int ui_first, int ui_end);
    // Where the point lies on a frame of this size, in pixels up from the bottom left; none at or
    // behind the eye.
    static std::optional<Vec2> window_point(const Projection& proj, Vec3 world, Vec2 size);
    static bool faces_away(Vec2 a, Vec2 b, Vec2 c);
    // The box grown to hold where the point lies on a frame of this size.
    static glm::vec4 grow(const glm::vec4& box, const Projection& proj, Vec3 world, Vec2 size);
    // Appends the mesh's vertices, lit, and its triangles, wound as seen, to the batch.
    void batch_mesh(const Projection& proj, Prepared& p, Vec2 size);
    void draw_ground(const Projection& proj, const Prepared& p);
    // The part [v0, v1) of the texture's height, all its width, over the clip-space box.
    void draw_picture(GLuint texture, float x0, float y0, float x1, float y1, float v0 = 0.0f, float v1 = 1.0f);
    GlTexture& ground_texture(const Image& image);
    Buffers& buffers_of(Mesh mesh, int detail);

    FrameRenderer ui_;
    TextureLookup textures_;
    GlProgram mesh_program_, ground_program_, picture_program_, rects_program_;
    MeshInputs mesh_in_;
    GroundInputs ground_in_;
    PictureInputs picture_in_;
    RectsInputs rects_in_;
    std::vector<BatchVertex> batch_vertices_;
    std::vector<std::uint16_t> batch_indices_;
    std::vector<Run> runs_;
    std::vector<Piece> pieces_;
    std::vector<Vec2> on_screen_;
    GLuint batch_vertex_buffer_ = 0, batch_index_buffer_ = 0, chosen_index_buffer_ = 0, rects_buffer_ = 0;
    std::vector<std::uint16_t> chosen_indices_;
    std::vector<float> rect_corners_;
    int stencil_mark_ = 0;
    std::array<std::array<Buffers, kMeshDetails>, static_cast<std::size_t>(Mesh::cylinder) + 1> meshes_{};
    GLuint corners_ = 0;
    std::map<const Image*, GlTexture> grounds_;
    std::vector<Prepared> prepared_;
    KeptLayer ui_layer_;
    std::map<const void*, KeptLayer> panel_layers_;
    std::vector<Picture> layers_;
    GlFrameTarget kept_{true}, background_{false};
    bool kept_valid_ = false, keep_frame_ = true;
    glm::mat4 kept_view_proj_{0.0f};
    Vec3 kept_background_{-1.0f};
    std::unordered_map<const void*, Shown> shown_, now_shown_;
    DamageRects damage_;
    bool drawn_ = false;
    std::uint64_t uploaded_rows_ = 0, redrawn_pixels_ = 0;
};

}  // namespace eng
