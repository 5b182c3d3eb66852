#pragma once
// Draws a world on the GPU through OpenGL ES 2 (WebGL in the page): the scene's meshes with the
// same camera, depth, lighting, culling and order as the software renderer, grounds from pictures
// uploaded once, then the UI, which the software renderer draws into a layer of its own so text
// looks the same; the layer goes up only where it changed. Needs a current GL context.
#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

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
        // Returns the rows sent.
        int update(const Image& image, const DirtyRows& drawn);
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
    };

    // The meshes in order, batched: a draw call costs far more than its triangles in a software GL.
    void draw_scene(const Projection& proj);
    // Appends the mesh's vertices, lit, and its triangles, wound as seen, to the batch.
    void batch_mesh(const Projection& proj, const Prepared& p);
    void draw_ground(const Projection& proj, const Prepared& p);
    // The part [v0, v1) of the texture's height, all its width, over the clip-space box.
    void draw_picture(const GlTexture& texture, float x0, float y0, float x1, float y1, float v0 = 0.0f,
                      float v1 = 1.0f);
    GlTexture& ground_texture(const Image& image);
    Buffers& buffers_of(Mesh mesh, int detail);

    FrameRenderer ui_;
    TextureLookup textures_;
    GlProgram mesh_program_, ground_program_, picture_program_;
    MeshInputs mesh_in_;
    GroundInputs ground_in_;
    PictureInputs picture_in_;
    std::vector<BatchVertex> batch_vertices_;
    std::vector<std::uint16_t> batch_indices_;
    std::vector<Run> runs_;
    GLuint batch_vertex_buffer_ = 0, batch_index_buffer_ = 0;
    std::array<std::array<Buffers, kMeshDetails>, static_cast<std::size_t>(Mesh::cylinder) + 1> meshes_{};
    GLuint corners_ = 0;
    std::map<const Image*, GlTexture> grounds_;
    std::vector<Prepared> prepared_;
    KeptLayer ui_layer_;
    std::map<const void*, KeptLayer> panel_layers_;
    std::vector<Picture> layers_;
    bool drawn_ = false;
    std::uint64_t uploaded_rows_ = 0;
};

}  // namespace eng
