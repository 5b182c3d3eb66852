#include "engine/backend/gl/gl_renderer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/backend/gl/gl_shaders.h"
#include "engine/core/camera.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projection.h"
#include "engine/render/surface_reading.h"

namespace eng {

namespace {

using namespace surface_reading;

void uniform(GLint at, const glm::mat3& m) { glUniformMatrix3fv(at, 1, GL_FALSE, &m[0][0]); }
void uniform(GLint at, const glm::mat4& m) { glUniformMatrix4fv(at, 1, GL_FALSE, &m[0][0]); }
void uniform(GLint at, Vec3 v) { glUniform3f(at, v.x, v.y, v.z); }

}  // namespace

GlRenderer::GlRenderer(TextRenderer* font, TextureLookup textures, int threads)
    : ui_(font, textures, threads),
      textures_(std::move(textures)),
      mesh_program_(gl_shaders::kMeshVertex, gl_shaders::kMeshFragment),
      ground_program_(gl_shaders::kGroundVertex, gl_shaders::kGroundFragment),
      picture_program_(gl_shaders::kPictureVertex, gl_shaders::kPictureFragment) {
    ui_.set_ui_only(true);
    const GlProgram& m = mesh_program_;
    const auto at = [](const GlProgram& prog, const char* name) { return static_cast<GLuint>(prog.attribute(name)); };
    mesh_in_ = {m.uniform("u_view_proj"), at(m, "a_position"), at(m, "a_colour")};
    const GlProgram& g = ground_program_;
    ground_in_ = {g.uniform("u_view_proj"), g.uniform("u_linear"), g.uniform("u_origin"),  g.uniform("u_tile"),
                  g.uniform("u_tint"),      g.uniform("u_wrap"),   g.uniform("u_texture"), at(g, "a_position")};
    const GlProgram& q = picture_program_;
    picture_in_ = {q.uniform("u_place"), q.uniform("u_part"), q.uniform("u_texture"), at(q, "a_corner")};
    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenBuffers(1, &batch_vertex_buffer_);
    glGenBuffers(1, &batch_index_buffer_);
    glGenBuffers(1, &corners_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
}

GlRenderer::~GlRenderer() {
    for (auto& details : meshes_)
        for (Buffers& b : details) {
            if (b.vertices) glDeleteBuffers(1, &b.vertices);
            if (b.indices) glDeleteBuffers(1, &b.indices);
        }
    glDeleteBuffers(1, &corners_);
    glDeleteBuffers(1, &batch_vertex_buffer_);
    glDeleteBuffers(1, &batch_index_buffer_);
}

std::string GlRenderer::driver_name() {
    const auto text = [](GLenum what) {
        const auto* s = reinterpret_cast<const char*>(glGetString(what));
        return std::string(s ? s : "unknown");
    };
    return text(GL_RENDERER) + ", " + text(GL_VERSION);
}

// Uploaded at first use: positions and normals side by side, then the triangles.
GlRenderer::Buffers& GlRenderer::buffers_of(Mesh mesh, int detail) {
    Buffers& b = meshes_[static_cast<std::size_t>(mesh)][static_cast<std::size_t>(detail)];
    if (b.vertices) return b;
    const MeshData& data = mesh_data(mesh, detail);
    std::vector<float> interleaved;
    interleaved.reserve(data.positions.size() * 6);
    for (std::size_t i = 0; i < data.positions.size(); ++i)
        interleaved.insert(interleaved.end(), {data.positions[i].x, data.positions[i].y, data.positions[i].z,
                                               data.normals[i].x, data.normals[i].y, data.normals[i].z});
    glGenBuffers(1, &b.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &b.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.triangles.size() * sizeof(data.triangles[0])),
                 data.triangles.data(), GL_STATIC_DRAW);
    b.count = static_cast<GLsizei>(data.triangles.size() * 3);
    return b;
}

GlTexture& GlRenderer::ground_texture(const Image& image) {
    const auto [it, added] = grounds_.try_emplace(&image);
    if (added || it->second.width() != image.width() || it->second.height() != image.height())
        it->second.upload(image, GlTexture::Kind::ground);
    return it->second;
}

void GlRenderer::prepare(const Projection& proj) {
    prepared_.clear();
    for (const SceneItem& item : ui_.scene_items()) {
        const Material& mat = *item.renderer->shared_material();
        const Vec4 colour = mat.color(kColor);
        if (!(colour.a > 0.0f)) continue;
        const Vec3 s = glm::abs(item.scale);
        const float radius = mesh_data(item.renderer->mesh()).radius * std::max({s.x, s.y, s.z});
        const float depth = proj.view_depth(item.position);
        if (depth + radius < proj.near_clip || depth - radius > proj.far_clip) continue;
        const int detail = mesh_detail(proj.pixels(radius, depth));
        const glm::mat3 linear =
            glm::mat3_cast(item.rotation) * glm::mat3(item.scale.x, 0, 0, 0, item.scale.y, 0, 0, 0, item.scale.z);
        const bool transparent = colour.a < 1.0f;
        const Image* texture = nullptr;
        if (textures_ && !transparent && !mat.texture().empty() && item.renderer->mesh() == Mesh::plane) {
            texture = textures_(mat.texture());
            if (texture && texture->empty()) texture = nullptr;
        }
        prepared_.push_back({&item,
                             texture ? &buffers_of(item.renderer->mesh(), detail) : nullptr,
                             &mesh_data(item.renderer->mesh(), detail),
                             linear,
                             depth,
                             item.scale.x * item.scale.y * item.scale.z < 0.0f,
                             transparent,
                             false,
                             {{colour.r, colour.g, colour.b},
                              colour.a,
                              std::clamp(mat.get_float(kMetallic), 0.0f, 1.0f),
                              !is_unlit(mat)},
                             texture});
    }
    find_background(proj);
    // Grounds first in hierarchy order, then opaque meshes near to far, then transparent far to near.
    std::stable_sort(prepared_.begin(), prepared_.end(), [](const Prepared& a, const Prepared& b) {
        const int ka = a.background ? 0 : (a.transparent ? 2 : 1), kb = b.background ? 0 : (b.transparent ? 2 : 1);
        if (ka != kb) return ka < kb;
        if (ka == 1) return a.depth < b.depth;
        if (ka == 2) return a.depth > b.depth;
        return false;
    });
}

// An opaque plane with everything else wholly on the camera's side of it can hide nothing: it is
// laid first, without depth, so shadows lying on it show as the software renderer shows them.
void GlRenderer::find_background(const Projection& proj) {
    for (Prepared& p : prepared_) {
        if (p.transparent || p.mesh->closed) continue;
        const Vec3 n =
            normal_towards_eye(proj, p.item->renderer->mesh(), p.item->rotation, p.item->scale, p.item->position);
        if (n == Vec3(0.0f)) continue;
        p.background = std::none_of(prepared_.begin(), prepared_.end(), [&](const Prepared& other) {
            return &other != &p && glm::dot(n, other.item->position - p.item->position) <
                                       mesh_reach(*other.mesh, other.item->renderer->mesh(), other.linear, n);
        });
    }
}

// Lit as the software renderer lights a mesh's vertices.
void GlRenderer::batch_mesh(const Projection& proj, const Prepared& p) {
    const MeshData& mesh = *p.mesh;
    const Vec3 inv = inverse_scale(p.item->scale);
    const glm::mat3 rotation = glm::mat3_cast(p.item->rotation);
    const glm::mat3 normal_matrix = rotation * glm::mat3(inv.x, 0, 0, 0, inv.y, 0, 0, 0, inv.z);
    const bool two_sided = !mesh.closed;
    const bool needs_eye = two_sided || p.surface.metallic > 0.0f;
    const auto base = static_cast<std::uint16_t>(batch_vertices_.size() - runs_.back().first_vertex);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 wp = p.linear * mesh.positions[i] + p.item->position;
        const Vec3 n = unit_or(normal_matrix * mesh.normals[i], rotation * mesh.normals[i]);
        const Rgba8 c = to_rgba8(light_vertex(p.surface, proj, wp, n, two_sided, needs_eye));
        batch_vertices_.push_back({wp.x, wp.y, wp.z, c.r, c.g, c.b, c.a});
    }
    // A mirrored mesh's triangles turn the other way on screen: swapped, they cull as the rest.
    for (const auto& t : mesh.triangles) {
        const auto a = static_cast<std::uint16_t>(base + t[0]);
        const auto b = static_cast<std::uint16_t>(base + (p.mirrored ? t[2] : t[1]));
        const auto c = static_cast<std::uint16_t>(base + (p.mirrored ? t[1] : t[2]));
        batch_indices_.insert(batch_indices_.end(), {a, b, c});
    }
    runs_.back().indices += mesh.triangles.size() * 3;
}

void GlRenderer::draw_scene(const Projection& proj) {
    constexpr std::size_t kBlock = 65536;
    batch_vertices_.clear();
    batch_indices_.clear();
    runs_.clear();
    for (const Prepared& p : prepared_) {
        const int pass = p.background ? 0 : (p.transparent ? 2 : 1);
        if (p.texture) {
            runs_.push_back({pass, false, &p, batch_vertices_.size(), batch_indices_.size(), 0});
            continue;
        }
        const bool cull = p.mesh->closed;
        const Run* last = runs_.empty() ? nullptr : &runs_.back();
        if (!last || last->ground || last->pass != pass || last->cull != cull ||
            batch_vertices_.size() - last->first_vertex + p.mesh->positions.size() > kBlock)
            runs_.push_back({pass, cull, nullptr, batch_vertices_.size(), batch_indices_.size(), 0});
        batch_mesh(proj, p);
    }
    glBindBuffer(GL_ARRAY_BUFFER, batch_vertex_buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_vertices_.size() * sizeof(BatchVertex)),
                 batch_vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch_index_buffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_indices_.size() * sizeof(std::uint16_t)),
                 batch_indices_.data(), GL_STREAM_DRAW);

    glDepthFunc(GL_LESS);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The faces the software renderer keeps wind clockwise in GL's window.
    glFrontFace(GL_CW);
    int pass = -1, cull = -1;
    bool meshes = false;
    for (const Run& run : runs_) {
        if (run.pass != pass) {
            pass = run.pass;
            if (pass == 0)
                glDisable(GL_DEPTH_TEST);
            else
                glEnable(GL_DEPTH_TEST);
            glDepthMask(pass == 1 ? GL_TRUE : GL_FALSE);
            if (pass == 2)
                glEnable(GL_BLEND);
            else
                glDisable(GL_BLEND);
        }
        if (static_cast<int>(run.cull) != cull) {
            cull = run.cull;
            if (run.cull)
                glEnable(GL_CULL_FACE);
            else
                glDisable(GL_CULL_FACE);
        }
        if (run.ground) {
            if (meshes) {
                glDisableVertexAttribArray(mesh_in_.position);
                glDisableVertexAttribArray(mesh_in_.colour);
                meshes = false;
            }
            draw_ground(proj, *run.ground);
            continue;
        }
        if (!meshes) {
            mesh_program_.use();
            uniform(mesh_in_.view_proj, proj.view_proj);
            glEnableVertexAttribArray(mesh_in_.position);
            glEnableVertexAttribArray(mesh_in_.colour);
            meshes = true;
        }
        glBindBuffer(GL_ARRAY_BUFFER, batch_vertex_buffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch_index_buffer_);
        const auto* block = reinterpret_cast<const char*>(run.first_vertex * sizeof(BatchVertex));
        glVertexAttribPointer(mesh_in_.position, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), block);
        glVertexAttribPointer(mesh_in_.colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BatchVertex),
                              block + offsetof(BatchVertex, r));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indices), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(run.first_index * sizeof(std::uint16_t)));
    }
    if (meshes) {
        glDisableVertexAttribArray(mesh_in_.position);
        glDisableVertexAttribArray(mesh_in_.colour);
    }
    glDisable(GL_CULL_FACE);
}

void GlRenderer::draw_ground(const Projection& proj, const Prepared& p) {
    const Material& mat = *p.item->renderer->shared_material();
    const Surface lit{p.surface.color, 1.0f, p.surface.metallic, p.surface.lit};
    const Vec3 s = inverse_scale(p.item->scale);
    const Vec3 n0 = unit_or(glm::mat3_cast(p.item->rotation) * Vec3(0.0f, s.y, 0.0f), Vec3(0, 1, 0));
    const Vec3 to_eye = proj.orthographic ? -proj.forward : unit_or(proj.eye - p.item->position, -proj.forward);
    const Color tint = shade(lit, glm::dot(n0, to_eye) < 0.0f ? -n0 : n0, to_eye);
    const float tile = mat.get_float(kTiling, 10.0f);
    GlTexture& texture = ground_texture(*p.texture);
    ground_program_.use();
    texture.bind(GL_TEXTURE0);
    glUniform1i(ground_in_.texture, 0);
    uniform(ground_in_.view_proj, proj.view_proj);
    uniform(ground_in_.linear, p.linear);
    uniform(ground_in_.origin, p.item->position);
    glUniform1f(ground_in_.tile, tile > 0.0f ? tile : 10.0f);
    glUniform3f(ground_in_.tint, tint.r, tint.g, tint.b);
    glUniform1f(ground_in_.wrap, texture.repeats() ? 0.0f : 1.0f);
    glBindBuffer(GL_ARRAY_BUFFER, p.buffers->vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, p.buffers->indices);
    glEnableVertexAttribArray(ground_in_.position);
    glVertexAttribPointer(ground_in_.position, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glDrawElements(GL_TRIANGLES, p.buffers->count, GL_UNSIGNED_SHORT, nullptr);
    glDisableVertexAttribArray(ground_in_.position);
}

void GlRenderer::draw_picture(const GlTexture& texture, float x0, float y0, float x1, float y1, float v0, float v1) {
    picture_program_.use();
    texture.bind(GL_TEXTURE0);
    glUniform1i(picture_in_.texture, 0);
    glUniform4f(picture_in_.place, x0, y0, x1, y1);
    glUniform4f(picture_in_.part, 0.0f, v0, 1.0f, v1);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glEnableVertexAttribArray(picture_in_.corner);
    glVertexAttribPointer(picture_in_.corner, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableVertexAttribArray(picture_in_.corner);
}

// Only rows drawn now or last time can differ from what the texture holds; of those, the span
// that does differ goes up.
int GlRenderer::KeptLayer::update(const Image& image, const DirtyRows& drawn) {
    const int w = image.width(), h = image.height();
    std::vector<std::uint8_t> now(static_cast<std::size_t>(h), 0);
    drawn.for_each([&](int y, int, int) { now[static_cast<std::size_t>(y)] = 1; });
    if (shown.width() != w || shown.height() != h) {
        shown = image;
        texture.upload(image);
        rows = std::move(now);
        return h;
    }
    int first = h, end = 0;
    const auto row_bytes = static_cast<std::size_t>(w) * sizeof(Rgba8);
    for (int y = 0; y < h; ++y) {
        const auto at = static_cast<std::size_t>(y);
        if (!now[at] && !rows[at]) continue;
        if (std::memcmp(shown.row(y), image.row(y), row_bytes) == 0) continue;
        std::memcpy(shown.row(y), image.row(y), row_bytes);
        first = std::min(first, y);
        end = y + 1;
    }
    texture.upload_rows(shown, first, end);
    rows = std::move(now);
    return std::max(0, end - first);
}

void GlRenderer::draw(const World& world, int x, int y, std::span<const Layer> layers) {
    const Image& layer = ui_.render(world);
    const int w = layer.width(), h = layer.height();
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    const Camera* cam = ui_.camera();
    const Vec3 bg = cam ? cam->background() : Vec3(0.0f);
    glClearColor(unit_to_byte(bg.r) / 255.0f, unit_to_byte(bg.g) / 255.0f, unit_to_byte(bg.b) / 255.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (cam) {
        const Projection proj = projection_of(*cam, w, h);
        prepare(proj);
        draw_scene(proj);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    // The layer's colours are premultiplied by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    uploaded_rows_ += static_cast<std::uint64_t>(ui_layer_.update(layer, ui_.ui_rows()));
    // Only the rows the UI drew hold anything: the rest of the layer is clear.
    int first = h, end = 0;
    ui_.ui_rows().for_each([&](int row, int, int) {
        first = std::min(first, row);
        end = std::max(end, row + 1);
    });
    if (first < end) {
        const float v0 = static_cast<float>(first) / static_cast<float>(h);
        const float v1 = static_cast<float>(end) / static_cast<float>(h);
        draw_picture(ui_layer_.texture, -1.0f, 1.0f - 2.0f * v0, 1.0f, 1.0f - 2.0f * v1, v0, v1);
    }
    // Sliding panels move as pictures, drawn afresh only where they change.
    std::map<const void*, KeptLayer> panels;
    for (const PanelLayers::Layer& p : ui_.moving_panels()) {
        auto it = panel_layers_.find(p.panel);
        KeptLayer& shown = panels[p.panel];
        if (it != panel_layers_.end()) shown = std::move(it->second);
        uploaded_rows_ += static_cast<std::uint64_t>(shown.update(*p.image, *p.rows));
        const float dx = 2.0f * p.offset.x / static_cast<float>(w), dy = 2.0f * p.offset.y / static_cast<float>(h);
        draw_picture(shown.texture, dx - 1.0f, 1.0f - dy, dx + 1.0f, -1.0f - dy);
    }
    panel_layers_ = std::move(panels);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (layers_.size() < layers.size()) layers_.resize(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Image& img = *layers[i].image;
        if (img.empty()) continue;
        Picture& shown = layers_[i];
        const std::size_t n = static_cast<std::size_t>(img.width()) * static_cast<std::size_t>(img.height());
        if (shown.texture.width() != img.width() || shown.texture.height() != img.height() || shown.shown.size() != n ||
            std::memcmp(shown.shown.data(), img.data(), n * sizeof(Rgba8)) != 0) {
            shown.texture.upload(img);
            shown.shown.assign(img.data(), img.data() + n);
        }
        const auto fx = [&](int px) { return 2.0f * static_cast<float>(px) / static_cast<float>(w) - 1.0f; };
        const auto fy = [&](int py) { return 1.0f - 2.0f * static_cast<float>(py) / static_cast<float>(h); };
        draw_picture(shown.texture, fx(layers[i].x), fy(layers[i].y), fx(layers[i].x + img.width()),
                     fy(layers[i].y + img.height()));
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    drawn_ = true;
}

}  // namespace eng
