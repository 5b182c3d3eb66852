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
        Buffers* buffers;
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

    void prepare(const Projection& proj);
    void find_background(const Projection& proj);
    void draw_mesh(const Prepared& p);
    void draw_ground(const Projection& proj, const Prepared& p);
    void draw_picture(const GlTexture& texture, float x0, float y0, float x1, float y1);
    GlTexture& ground_texture(const Image& image);
    Buffers& buffers_of(Mesh mesh, int detail);

    FrameRenderer ui_;
    TextureLookup textures_;
    GlProgram mesh_program_, ground_program_, picture_program_;
    Lighting light_ = scene_lighting();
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
