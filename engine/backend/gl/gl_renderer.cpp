/*
 * Draws a world's meshes and UI through GL into a frame kept between calls, repainting only the
 * tiles that changed. In draw, ui_ renders the UI layer and gathers the scene items, prepare sorts
 * them, batch_scene lights them on the CPU into shared buffers, find_damage compares them with the
 * last frame, and redraw_damage repaints the marked places. The kept frame is then shown as one
 * picture, with moving panels and the caller's layers blended over it. Where the offscreen targets
 * cannot be bound, the whole scene goes straight into the caller's framebuffer.
 */
#include "engine/backend/gl/gl_renderer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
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

// glm stores matrices column by column, as GL reads them; ES 2 accepts nothing but GL_FALSE here
// anyway.
void uniform(GLint at, const glm::mat3& m) { glUniformMatrix3fv(at, 1, GL_FALSE, &m[0][0]); }
void uniform(GLint at, const glm::mat4& m) { glUniformMatrix4fv(at, 1, GL_FALSE, &m[0][0]); }
void uniform(GLint at, Vec3 v) { glUniform3f(at, v.x, v.y, v.z); }

}  // namespace

GlRenderer::GlRenderer(TextRenderer* font, TextureLookup textures, int threads)
    : ui_(font, textures, threads),
      textures_(std::move(textures)),
      mesh_program_(gl_shaders::kMeshVertex, gl_shaders::kMeshFragment),
      ground_program_(gl_shaders::kGroundVertex, gl_shaders::kGroundFragment),
      picture_program_(gl_shaders::kPictureVertex, gl_shaders::kPictureFragment),
      rects_program_(gl_shaders::kRectsVertex, gl_shaders::kRectsFragment) {
    ui_.set_ui_only(true);
    const GlProgram& m = mesh_program_;
    const auto at = [](const GlProgram& prog, const char* name) { return static_cast<GLuint>(prog.attribute(name)); };
    mesh_in_ = {m.uniform("u_view_proj"), at(m, "a_position"), at(m, "a_colour")};
    const GlProgram& g = ground_program_;
    ground_in_ = {g.uniform("u_view_proj"), g.uniform("u_linear"), g.uniform("u_origin"),  g.uniform("u_tile"),
                  g.uniform("u_tint"),      g.uniform("u_wrap"),   g.uniform("u_texture"), at(g, "a_position")};
    const GlProgram& q = picture_program_;
    picture_in_ = {q.uniform("u_place"), q.uniform("u_part"), q.uniform("u_texture"), at(q, "a_corner")};
    const GlProgram& r = rects_program_;
    rects_in_ = {r.uniform("u_texture"), r.uniform("u_flip"), at(r, "a_corner")};
    // In strip order: the first three corners make one triangle of the unit square and the last
    // three the other. This buffer is filled once, while the other four are refilled as frames are
    // drawn.
    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenBuffers(1, &batch_vertex_buffer_);
    glGenBuffers(1, &batch_index_buffer_);
    glGenBuffers(1, &chosen_index_buffer_);
    glGenBuffers(1, &rects_buffer_);
    glGenBuffers(1, &corners_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
}

GlRenderer::~GlRenderer() {
    for (auto& details : meshes_)
        for (Buffers& b : details) {
            // Only textured planes get buffers of their own, through buffers_of, so a name may
            // still be zero.
            if (b.vertices) glDeleteBuffers(1, &b.vertices);
            if (b.indices) glDeleteBuffers(1, &b.indices);
        }
    glDeleteBuffers(1, &corners_);
    glDeleteBuffers(1, &batch_vertex_buffer_);
    glDeleteBuffers(1, &batch_index_buffer_);
    glDeleteBuffers(1, &chosen_index_buffer_);
    glDeleteBuffers(1, &rects_buffer_);
}

std::string GlRenderer::driver_name() {
    const auto text = [](GLenum what) {
        const auto* s = reinterpret_cast<const char*>(glGetString(what));
        // glGetString gives null when it fails, for instance with no current context, and a
        // std::string must not be built from that.
        return std::string(s ? s : "unknown");
    };
    return text(GL_RENDERER) + ", " + text(GL_VERSION);
}

// Uploaded at first use: positions and normals side by side, then the triangles.
GlRenderer::Buffers& GlRenderer::buffers_of(Mesh mesh, int detail) {
    Buffers& b = meshes_[static_cast<std::size_t>(mesh)][static_cast<std::size_t>(detail)];
    // The vertex buffer's name doubles as the mark that this mesh and detail are already uploaded.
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
    // Counted in indices, as glDrawElements wants it, not in triangles.
    b.count = static_cast<GLsizei>(data.triangles.size() * 3);
    return b;
}

GlTexture& GlRenderer::ground_texture(const Image& image) {
    // Keyed by the image's address. Pixels changed in place at the same size are not noticed, so
    // an image has to stay as it is while it serves as a ground.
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
        // Written this way round so that a NaN alpha is dropped along with zero and negative ones.
        if (!(colour.a > 0.0f)) continue;
        const Vec3 s = glm::abs(item.scale);
        // The largest axis gives a sphere that holds the mesh however it is turned: a radius of
        // 0.5 at scale (1, -3, 2) becomes 1.5.
        const float radius = mesh_data(item.renderer->mesh()).radius * std::max({s.x, s.y, s.z});
        const float depth = proj.view_depth(item.position);
        // Only a sphere wholly nearer than the near plane or wholly past the far one is skipped;
        // one that straddles a plane is left for GL to clip.
        if (depth + radius < proj.near_clip || depth - radius > proj.far_clip) continue;
        const int detail = mesh_detail(proj.pixels(radius, depth));
        // Scale first, then rotation. The position is kept apart and added per vertex, so that the
        // same matrix also serves find_background, which needs no position in it.
        const glm::mat3 linear =
            glm::mat3_cast(item.rotation) * glm::mat3(item.scale.x, 0, 0, 0, item.scale.y, 0, 0, 0, item.scale.z);
        const bool transparent = colour.a < 1.0f;
        const Image* texture = nullptr;
        // Only opaque planes are drawn with their picture. Other meshes, and planes whose picture
        // is missing or empty, go into the batch with a plain colour at each vertex.
        if (textures_ && !transparent && !mat.texture().empty() && item.renderer->mesh() == Mesh::plane) {
            texture = textures_(mat.texture());
            if (texture && texture->empty()) texture = nullptr;
        }
        // A negative product of the scales means an odd number of flipped axes, which turns
        // triangles inside out: (-1, 1, 1) is mirrored, while (-1, -1, 1) is only a half turn and
        // is not.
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
                             texture,
                             glm::vec4(0.0f)});
    }
    // Has to wait until the list is complete, since each plane is compared with all the other
    // items, and has to come before the sort, which uses its answer.
    find_background(proj);
    // Grounds first in hierarchy order, then opaque meshes near to far, then transparent far to near.
    std::stable_sort(prepared_.begin(), prepared_.end(), [](const Prepared& a, const Prepared& b) {
        const int ka = a.background ? 0 : (a.transparent ? 2 : 1), kb = b.background ? 0 : (b.transparent ? 2 : 1);
        if (ka != kb) return ka < kb;
        if (ka == 1) return a.depth < b.depth;
        // Blending needs what lies behind to be there already, so the farthest comes first.
        if (ka == 2) return a.depth > b.depth;
        // Backgrounds are drawn without a depth test, so the order among them decides which one
        // covers which; the stable sort keeps them as they were listed.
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
        // Without a normal there is no camera's side to compare with, so the plane stays an
        // ordinary mesh.
        if (n == Vec3(0.0f)) continue;
        // Each other item's centre must be at least its own reach in front of the plane. For a
        // floor at height 0, a ball with reach 0.5 centred at 0.5 just rests on it (0.5 < 0.5 is
        // false) and the floor is a background; centred at 0.4 the ball dips in and the floor is
        // drawn with depth.
        p.background = std::none_of(prepared_.begin(), prepared_.end(), [&](const Prepared& other) {
            return &other != &p && glm::dot(n, other.item->position - p.item->position) <
                                       mesh_reach(*other.mesh, other.item->renderer->mesh(), other.linear, n);
        });
    }
}

// Lit as the software renderer lights a mesh's vertices.
void GlRenderer::batch_mesh(const Projection& proj, Prepared& p, Vec2 size) {
    const MeshData& mesh = *p.mesh;
    const Vec3 inv = inverse_scale(p.item->scale);
    const glm::mat3 rotation = glm::mat3_cast(p.item->rotation);
    // Normals take the inverse scale or they would lean off the surface. With x scaled by 2, the
    // slope (1, -1, 0) becomes (2, -1, 0); its normal (1, 1, 0) becomes (0.5, 1, 0), and their
    // product is 1 - 1 = 0, still square to each other.
    const glm::mat3 normal_matrix = rotation * glm::mat3(inv.x, 0, 0, 0, inv.y, 0, 0, 0, inv.z);
    const bool two_sided = !mesh.closed;
    const bool needs_eye = two_sided || p.surface.metallic > 0.0f;
    // Indices count from the start of the run's block, not of the whole buffer, so they fit 16
    // bits: with the run starting at vertex 65000 and 65200 already stored, this mesh starts at
    // 200. batch_scene must have pushed the run before calling here.
    const auto base = static_cast<std::uint16_t>(batch_vertices_.size() - runs_.back().first_vertex);
    const float inf = std::numeric_limits<float>::infinity();
    on_screen_.clear();
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 wp = p.linear * mesh.positions[i] + p.item->position;
        const Vec3 n = unit_or(normal_matrix * mesh.normals[i], rotation * mesh.normals[i]);
        const Rgba8 c = to_rgba8(light_vertex(p.surface, proj, wp, n, two_sided, needs_eye));
        batch_vertices_.push_back({wp.x, wp.y, wp.z, c.r, c.g, c.b, c.a});
        const std::optional<Vec2> at = window_point(proj, wp, size);
        // Infinity stands for a vertex at or behind the eye; faces_away then keeps every triangle
        // that uses it.
        on_screen_.push_back(at.value_or(Vec2(inf)));
        // One such vertex makes the box boundless, and it stays so, because no later minimum or
        // maximum can pull an infinite side back.
        p.box = at ? glm::vec4(std::min(p.box.x, at->x), std::min(p.box.y, at->y), std::max(p.box.z, at->x),
                               std::max(p.box.w, at->y))
                   : glm::vec4(-inf, -inf, inf, inf);
    }
    // A mirrored mesh's triangles turn the other way on screen: swapped, they cull as the rest.
    std::size_t kept = 0;
    for (const auto& t : mesh.triangles) {
        const std::uint16_t i0 = t[0], i1 = p.mirrored ? t[2] : t[1], i2 = p.mirrored ? t[1] : t[2];
        // Open meshes are seen from both sides, so none of their triangles may go.
        if (mesh.closed && faces_away(on_screen_[i0], on_screen_[i1], on_screen_[i2])) continue;
        batch_indices_.insert(batch_indices_.end(),
                              {static_cast<std::uint16_t>(base + i0), static_cast<std::uint16_t>(base + i1),
                               static_cast<std::uint16_t>(base + i2)});
        kept += 3;
    }
    // The piece lets choose_pieces pick this mesh alone out of the run. Its box covers all the
    // vertices, including those of triangles dropped above.
    pieces_.push_back({batch_indices_.size() - kept, kept, p.box});
    runs_.back().indices += kept;
    ++runs_.back().pieces;
}

// A software GL sets up every triangle it is sent before culling it: the back of a closed mesh
// stays here. Only a triangle plainly turned away goes (its area on screen, counter-clockwise
// with rows up, over a pixel), so rounding never takes one the GL would keep; GL culls the rest.
bool GlRenderer::faces_away(Vec2 a, Vec2 b, Vec2 c) {
    // A vertex that could not be projected has both coordinates infinite, so x alone tells.
    if (!std::isfinite(a.x) || !std::isfinite(b.x) || !std::isfinite(c.x)) return false;
    // The corners (0, 0), (2, 0), (0, 2) give 4 and are dropped; (0, 0), (1, 0), (0, 2) give
    // exactly 2, an area of one pixel, and are kept.
    const float twice_area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    return twice_area > 2.0f;
}

void GlRenderer::batch_scene(const Projection& proj, Vec2 size) {
    // As many vertices as a 16-bit index can reach, 0 to 65535.
    constexpr std::size_t kBlock = 65536;
    const float inf = std::numeric_limits<float>::infinity();
    batch_vertices_.clear();
    batch_indices_.clear();
    runs_.clear();
    pieces_.clear();
    for (Prepared& p : prepared_) {
        const int pass = p.background ? 0 : (p.transparent ? 2 : 1);
        // Inside out, so that the first vertex sets all four sides.
        p.box = {inf, inf, -inf, -inf};
        if (p.texture) {
            // No need to project a background: find_damage answers any change to one by redrawing
            // the whole frame.
            if (p.background)
                p.box = {-inf, -inf, inf, inf};
            else
                for (const Vec3& v : p.mesh->positions)
                    p.box = grow(p.box, proj, p.linear * v + p.item->position, size);
            // A textured plane is a run by itself and adds nothing to the batch. The run points
            // into prepared_, which must not grow or be sorted again until the frame is drawn.
            runs_.push_back({pass, false, &p, batch_vertices_.size(), batch_indices_.size(), 0, pieces_.size(), 0});
            continue;
        }
        const bool cull = p.mesh->closed;
        const Run* last = runs_.empty() ? nullptr : &runs_.back();
        // A run is one draw call, so a new one starts wherever the pass, the culling or the
        // program changes. It also starts when the block would overflow: 65000 vertices and a mesh
        // of 600 make 65600, over 65536.
        if (!last || last->ground || last->pass != pass || last->cull != cull ||
            batch_vertices_.size() - last->first_vertex + p.mesh->positions.size() > kBlock)
            runs_.push_back({pass, cull, nullptr, batch_vertices_.size(), batch_indices_.size(), 0, pieces_.size(), 0});
        batch_mesh(proj, p, size);
    }
    // Sent whole on every draw that has a camera, even if little is damaged. What choose_pieces
    // saves is the triangles drawn, not the vertices uploaded.
    glBindBuffer(GL_ARRAY_BUFFER, batch_vertex_buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_vertices_.size() * sizeof(BatchVertex)),
                 batch_vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch_index_buffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_indices_.size() * sizeof(std::uint16_t)),
                 batch_indices_.data(), GL_STREAM_DRAW);
}

bool GlRenderer::touches(const glm::vec4& box, const std::vector<DamageRects::Rect>& rects) {
    // A pixel of margin either side, as the marks have.
    return std::any_of(rects.begin(), rects.end(), [&](const DamageRects::Rect& r) {
        // Both sides count rows up from the bottom of the frame. A box ending at 99.5 touches a
        // rectangle starting at 100, since 99.5 >= 99, and a boundless box touches them all.
        return box.z >= static_cast<float>(r.x) - 1.0f && box.x <= static_cast<float>(r.x + r.width) + 1.0f &&
               box.w >= static_cast<float>(r.y) - 1.0f && box.y <= static_cast<float>(r.y + r.height) + 1.0f;
    });
}

// A software GL sets up every triangle it is given, masked away or not, and each draw call costs
// it a pass of its threads: the meshes reaching the damage go in one index list of their own.
void GlRenderer::choose_pieces(const std::vector<DamageRects::Rect>& rects) {
    chosen_indices_.clear();
    for (Run& run : runs_) {
        run.chosen_first = chosen_indices_.size();
        if (run.ground) {
            // For a ground this is only a yes or no, not a number of indices as it is for the
            // other runs.
            run.chosen = touches(run.ground->box, rects) ? 1 : 0;
            continue;
        }
        for (std::size_t i = run.first_piece; i < run.first_piece + run.pieces; ++i) {
            const Piece& piece = pieces_[i];
            if (!touches(piece.box, rects)) continue;
            const auto from = batch_indices_.begin() + static_cast<std::ptrdiff_t>(piece.first_index);
            // Copied as they are: they still count from the run's first vertex, so the vertex
            // buffer serves both index lists.
            chosen_indices_.insert(chosen_indices_.end(), from, from + static_cast<std::ptrdiff_t>(piece.indices));
        }
        run.chosen = chosen_indices_.size() - run.chosen_first;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, chosen_index_buffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(chosen_indices_.size() * sizeof(std::uint16_t)),
                 chosen_indices_.data(), GL_STREAM_DRAW);
}

void GlRenderer::draw_scene(const Projection& proj, Passes passes, bool chosen) {
    // redraw_damage leaves the depth test passing everything, so it is set again here.
    glDepthFunc(GL_LESS);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The faces the software renderer keeps wind clockwise in GL's window.
    glFrontFace(GL_CW);
    // Values no run has, so the first run drawn sets all of the state and later ones only what
    // differs.
    int pass = -1, cull = -1;
    bool meshes = false;
    for (const Run& run : runs_) {
        if ((passes == Passes::background && run.pass != 0) || (passes == Passes::meshes && run.pass == 0)) continue;
        if (run.pass != pass) {
            pass = run.pass;
            if (pass == 0)
                glDisable(GL_DEPTH_TEST);
            else
                glEnable(GL_DEPTH_TEST);
            // Backgrounds leave no depth, so nothing can fall behind them. Transparent meshes are
            // tested against the opaque ones but do not write, or they would hide each other
            // instead of blending.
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
            // draw_ground brings its own program, buffers and attribute. Switching the mesh arrays
            // off and clearing the flag makes the next mesh run set its program up again.
            if (meshes) {
                glDisableVertexAttribArray(mesh_in_.position);
                glDisableVertexAttribArray(mesh_in_.colour);
                meshes = false;
            }
            if (!chosen || run.chosen) draw_ground(proj, *run.ground);
            continue;
        }
        if (!meshes) {
            mesh_program_.use();
            uniform(mesh_in_.view_proj, proj.view_proj);
            glEnableVertexAttribArray(mesh_in_.position);
            glEnableVertexAttribArray(mesh_in_.colour);
            meshes = true;
        }
        const std::size_t first = chosen ? run.chosen_first : run.first_index,
                          count = chosen ? run.chosen : run.indices;
        if (count == 0) continue;
        glBindBuffer(GL_ARRAY_BUFFER, batch_vertex_buffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, chosen ? chosen_index_buffer_ : batch_index_buffer_);
        // ES 2 cannot add a base vertex to a draw call, so the attribute pointers are moved to the
        // start of the run's block instead. They must be set anew for each run.
        const auto* block = reinterpret_cast<const char*>(run.first_vertex * sizeof(BatchVertex));
        glVertexAttribPointer(mesh_in_.position, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), block);
        glVertexAttribPointer(mesh_in_.colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BatchVertex),
                              block + offsetof(BatchVertex, r));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint16_t)));
    }
    if (meshes) {
        glDisableVertexAttribArray(mesh_in_.position);
        glDisableVertexAttribArray(mesh_in_.colour);
    }
    // The depth test and the depth mask stay as the last run left them; the callers set them again
    // before they matter.
    glDisable(GL_CULL_FACE);
}

void GlRenderer::draw_ground(const Projection& proj, const Prepared& p) {
    const Material& mat = *p.item->renderer->shared_material();
    // The alpha is fixed at 1 because prepare gives pictures only to opaque planes.
    const Surface lit{p.surface.color, 1.0f, p.surface.metallic, p.surface.lit};
    const Vec3 s = inverse_scale(p.item->scale);
    const Vec3 n0 = unit_or(glm::mat3_cast(p.item->rotation) * Vec3(0.0f, s.y, 0.0f), Vec3(0, 1, 0));
    const Vec3 to_eye = proj.orthographic ? -proj.forward : unit_or(proj.eye - p.item->position, -proj.forward);
    // One shade serves the whole plane, worked out at its origin rather than at each vertex. The
    // normal is turned to face the eye, so a plane seen from below is lit like one seen from
    // above.
    const Color tint = shade(lit, glm::dot(n0, to_eye) < 0.0f ? -n0 : n0, to_eye);
    const float tile = mat.get_float(kTiling, 10.0f);
    GlTexture& texture = ground_texture(*p.texture);
    ground_program_.use();
    texture.bind(GL_TEXTURE0);
    glUniform1i(ground_in_.texture, 0);
    uniform(ground_in_.view_proj, proj.view_proj);
    uniform(ground_in_.linear, p.linear);
    uniform(ground_in_.origin, p.item->position);
    // A tile size of zero or less falls back to 10, the same value as when the material sets none.
    glUniform1f(ground_in_.tile, tile > 0.0f ? tile : 10.0f);
    glUniform3f(ground_in_.tint, tint.r, tint.g, tint.b);
    // ES 2 cannot repeat a texture whose sides are not powers of two; the shader is told when this
    // one does not repeat.
    glUniform1f(ground_in_.wrap, texture.repeats() ? 0.0f : 1.0f);
    glBindBuffer(GL_ARRAY_BUFFER, p.buffers->vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, p.buffers->indices);
    glEnableVertexAttribArray(ground_in_.position);
    // Six floats a vertex, as buffers_of lays them out. The normals are skipped, since the light
    // is already in the tint.
    glVertexAttribPointer(ground_in_.position, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glDrawElements(GL_TRIANGLES, p.buffers->count, GL_UNSIGNED_SHORT, nullptr);
    glDisableVertexAttribArray(ground_in_.position);
}

// The place is in clip coordinates, with v0 shown at y0 and v1 at y1, so a caller flips the
// picture by swapping either pair. Blending is the caller's to set beforehand.
void GlRenderer::draw_picture(GLuint texture, float x0, float y0, float x1, float y1, float v0, float v1) {
    picture_program_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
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
std::pair<int, int> GlRenderer::KeptLayer::update(const Image& image, const DirtyRows& drawn) {
    const int w = image.width(), h = image.height();
    std::vector<std::uint8_t> now(static_cast<std::size_t>(h), 0);
    drawn.for_each([&](int y, int, int) { now[static_cast<std::size_t>(y)] = 1; });
    // The first use or a new size: nothing held can be compared, so everything goes up and all
    // rows count as changed.
    if (shown.width() != w || shown.height() != h) {
        shown = image;
        texture.upload(image);
        rows = std::move(now);
        return {0, h};
    }
    int first = h, end = 0;
    const auto row_bytes = static_cast<std::size_t>(w) * sizeof(Rgba8);
    for (int y = 0; y < h; ++y) {
        const auto at = static_cast<std::size_t>(y);
        // Rows drawn last time matter even when nothing draws there now, because what they showed
        // has to go.
        if (!now[at] && !rows[at]) continue;
        if (std::memcmp(shown.row(y), image.row(y), row_bytes) == 0) continue;
        // Keeps the copy equal to the texture, which the next comparison relies on.
        std::memcpy(shown.row(y), image.row(y), row_bytes);
        // One span covers all the changes: if rows 3 and 10 differ, rows 3 to 10 go up, the
        // unchanged ones between them too.
        first = std::min(first, y);
        end = y + 1;
    }
    texture.upload_rows(shown, first, end);
    rows = std::move(now);
    // With no row changed, first is still h and end 0, so this gives (h, h), an empty span that
    // adds nothing to the caller's count.
    return {first, std::max(first, end)};
}

// The comparison is exact, so the smallest move counts. The box is left out, as it follows from
// these fields and the camera, and a changed camera redraws everything. A field added to what is
// drawn must be added here too, or its changes will not show.
bool GlRenderer::Shown::same_look(const Shown& o) const {
    return position == o.position && scale == o.scale && rotation == o.rotation && surface.color == o.surface.color &&
           surface.alpha == o.surface.alpha && surface.metallic == o.surface.metallic && surface.lit == o.surface.lit &&
           mesh == o.mesh && texture == o.texture && tile == o.tile && background == o.background;
}

std::optional<Vec2> GlRenderer::window_point(const Projection& proj, Vec3 world, Vec2 size) {
    const glm::vec4 clip = proj.view_proj * glm::vec4(world, 1.0f);
    // A point at or behind the eye has no place in the window, and dividing by so small a w would
    // throw it far off; a NaN fails this test as well.
    if (!(clip.w > 1e-6f)) return std::nullopt;
    // Rows go up from the bottom. In a window of 800 by 600, x / w = 0.5 and y / w = 0 give (1.5 *
    // 0.5 * 800, 0.5 * 600) = (600, 300).
    return Vec2((clip.x / clip.w + 1.0f) * 0.5f * size.x, (clip.y / clip.w + 1.0f) * 0.5f * size.y);
}

glm::vec4 GlRenderer::grow(const glm::vec4& box, const Projection& proj, Vec3 world, Vec2 size) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::optional<Vec2> at = window_point(proj, world, size);
    // A corner at or behind the eye can reach anywhere on screen.
    if (!at) return {-inf, -inf, inf, inf};
    return {std::min(box.x, at->x), std::min(box.y, at->y), std::max(box.z, at->x), std::max(box.w, at->y)};
}

// Marks what differs from the last frame and remembers this one in its place. The answer is false
// when the background itself must be made again, in which case the marks alone are not enough and
// the caller marks everything.
bool GlRenderer::find_damage(const Projection* proj, int ui_first, int ui_end) {
    const int w = kept_.width(), h = kept_.height();
    damage_.reset(w, h);
    const Vec3 bg = ui_.camera() ? ui_.camera()->background() : Vec3(0.0f);
    // A zero matrix stands for no camera, so that losing or gaining one counts as a change of
    // view.
    const glm::mat4 view_proj = proj ? proj->view_proj : glm::mat4(0.0f);
    bool whole = !kept_valid_ || view_proj != kept_view_proj_ || bg != kept_background_;
    // Recorded before anything is drawn, so the caller must go on to draw this very frame.
    kept_valid_ = true;
    kept_view_proj_ = view_proj;
    kept_background_ = bg;
    now_shown_.clear();
    const auto mark = [&](const glm::vec4& b) { damage_.mark(b.x, b.y, b.z, b.w); };
    for (const Prepared& p : prepared_) {
        const Material& mat = *p.item->renderer->shared_material();
        Shown now{p.item->position,
                  p.item->scale,
                  p.item->rotation,
                  p.surface,
                  p.mesh,
                  p.texture,
                  p.texture ? mat.get_float(kTiling, 10.0f) : 0.0f,
                  p.background,
                  glm::vec4(0.0f)};
        const auto was = shown_.find(p.item->renderer);
        const bool same = was != shown_.end() && was->second.same_look(now);
        now.box = same ? was->second.box : p.box;
        if (!same && p.background) whole = true;
        if (!same && !p.background) {
            // Both places need repainting: the new one to show the item, the old one to uncover
            // what it hid.
            mark(now.box);
            if (was != shown_.end()) mark(was->second.box);
        }
        now_shown_.emplace(p.item->renderer, now);
    }
    // Items that were shown but are not prepared now, whether removed, turned invisible or out of
    // depth range, leave a hole where they last stood.
    for (const auto& [renderer, was] : shown_) {
        if (now_shown_.count(renderer)) continue;
        if (was.background) whole = true;
        mark(was.box);
    }
    shown_.swap(now_shown_);
    // UI rows count down from the top and damage up from the bottom: in a frame 600 high, rows 10
    // up to but not including 20 become 580 to 589.
    if (ui_first < ui_end)
        damage_.mark(0.0f, static_cast<float>(h - ui_end), static_cast<float>(w - 1),
                     static_cast<float>(h - ui_first - 1));
    return !whole;
}

Vec3 GlRenderer::clear_colour() const {
    const Camera* cam = ui_.camera();
    const Vec3 bg = cam ? cam->background() : Vec3(0.0f);
    // Rounded to whole bytes first, so GL is given a colour that an 8-bit channel holds exactly.
    return Vec3(unit_to_byte(bg.r), unit_to_byte(bg.g), unit_to_byte(bg.b)) / 255.0f;
}

void GlRenderer::draw_ui(int ui_first, int ui_end) {
    if (ui_first >= ui_end) return;
    glEnable(GL_BLEND);
    // The layer's colours are premultiplied by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const float h = static_cast<float>(ui_.ui_rows().height());
    // In a layer 600 high, rows 150 to 300 give v from 0.25 to 0.5 and a place from y = 0.5 down
    // to 0, so each row lands on its own row of the window.
    const float v0 = static_cast<float>(ui_first) / h, v1 = static_cast<float>(ui_end) / h;
    draw_picture(ui_layer_.texture.id(), -1.0f, 1.0f - 2.0f * v0, 1.0f, 1.0f - 2.0f * v1, v0, v1);
    glDisable(GL_BLEND);
}

void GlRenderer::clear(GLbitfield what) {
    const Vec3 bg = clear_colour();
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    // glClear obeys the write masks, and draw_scene may have left depth writes off, so the masks
    // are opened first. It obeys the scissor too, which draw turns off before it clears its own
    // targets.
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(what);
}

// Draws the corners that redraw_damage last put in rects_buffer_, so it is of use only after that
// upload. top_down is set for the UI layer, whose first row is the top one, and not for a texture
// that GL drew.
void GlRenderer::draw_rects(GLuint texture, bool top_down) {
    rects_program_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(rects_in_.texture, 0);
    glUniform1f(rects_in_.flip, top_down ? 1.0f : 0.0f);
    glBindBuffer(GL_ARRAY_BUFFER, rects_buffer_);
    glEnableVertexAttribArray(rects_in_.corner);
    glVertexAttribPointer(rects_in_.corner, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(rect_corners_.size() / 2));
    glDisableVertexAttribArray(rects_in_.corner);
}

// The damaged rectangles get their background back, as the background target holds it, with the
// far depth, and are marked in the stencil buffer; the meshes reaching them are drawn only where
// marked, then the UI over the rectangles. Each frame marks with a new value, so old marks need
// no clearing until the values run out.
void GlRenderer::redraw_damage(const Projection* proj, int ui_first, int ui_end) {
    const std::vector<DamageRects::Rect> rects = damage_.rects();
    if (rects.empty()) return;
    // The stencil holds 8 bits and 0 means never marked, which leaves 1 to 255. At 256 the whole
    // buffer is wiped, or pixels still holding 1 from long ago would pass as damaged now.
    if (++stencil_mark_ > 255) {
        clear(GL_STENCIL_BUFFER_BIT);
        stencil_mark_ = 1;
    }
    rect_corners_.clear();
    const float w = static_cast<float>(kept_.width()), h = static_cast<float>(kept_.height());
    for (const DamageRects::Rect& r : rects) {
        // Pixels to clip coordinates: in a frame 800 wide, a rectangle at 200 and 200 wide runs
        // from -0.5 to 0.
        const float x0 = 2.0f * static_cast<float>(r.x) / w - 1.0f;
        const float x1 = 2.0f * static_cast<float>(r.x + r.width) / w - 1.0f;
        const float y0 = 2.0f * static_cast<float>(r.y) / h - 1.0f;
        const float y1 = 2.0f * static_cast<float>(r.y + r.height) / h - 1.0f;
        rect_corners_.insert(rect_corners_.end(), {x0, y0, x1, y0, x0, y1, x0, y1, x1, y0, x1, y1});
        redrawn_pixels_ += static_cast<std::uint64_t>(r.width) * static_cast<std::uint64_t>(r.height);
    }
    glBindBuffer(GL_ARRAY_BUFFER, rects_buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(rect_corners_.size() * sizeof(float)), rect_corners_.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(GL_ALWAYS, stencil_mark_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glEnable(GL_DEPTH_TEST);
    // GL writes depth only while the depth test is on. Passing everything lets the far depth
    // replace the nearer values the last frame left, which would otherwise hide meshes that have
    // since moved back.
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    draw_rects(background_.texture(), false);
    // From here the marks are only read. A mesh that reaches a rectangle usually sticks out of it,
    // and outside it the kept pixels are already right; blending onto them again would darken or
    // thicken transparent ones.
    glStencilFunc(GL_EQUAL, stencil_mark_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(0);
    if (proj) {
        choose_pieces(rects);
        draw_scene(*proj, Passes::meshes, true);
    }
    // Opened again because a later stencil clear works only through this mask.
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (ui_first >= ui_end) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The same corners as for the background, so no stencil is needed. The rectangles do not
    // overlap, so no pixel has the UI blended onto it twice.
    draw_rects(ui_layer_.texture.id(), true);
    glDisable(GL_BLEND);
}

void GlRenderer::draw(const World& world, int x, int y, std::span<const Layer> layers) {
    // Comes first: the camera, the scene items, the UI rows and the moving panels read below are
    // all asked of ui_ after this.
    const Image& layer = ui_.render(world);
    const int w = layer.width(), h = layer.height();
    // Binding the offscreen targets replaces the caller's framebuffer, so its name is kept to
    // return to.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    const Camera* cam = ui_.camera();
    std::optional<Projection> proj;
    prepared_.clear();
    if (cam) {
        proj = projection_of(*cam, w, h);
        prepare(*proj);
        batch_scene(*proj, Vec2(static_cast<float>(w), static_cast<float>(h)));
    }
    // The rows sent are those that changed, and they go to find_damage as damage. The rows found
    // below are those that hold anything, and they bound what is drawn.
    const auto [sent_first, sent_end] = ui_layer_.update(layer, ui_.ui_rows());
    uploaded_rows_ += static_cast<std::uint64_t>(sent_end - sent_first);
    // Only the rows the UI drew hold anything: the rest of the layer is clear.
    int ui_first = h, ui_end = 0;
    ui_.ui_rows().for_each([&](int row, int, int) {
        ui_first = std::min(ui_first, row);
        ui_end = std::max(ui_end, row + 1);
    });
    const Projection* seen = proj ? &*proj : nullptr;
    // A frame that is not to be kept takes the same path, only with everything marked each time.
    if (kept_.width() != w || kept_.height() != h || !keep_frame_) kept_valid_ = false;
    // A scissor left on would cut the clears and draws into the offscreen targets.
    glDisable(GL_SCISSOR_TEST);
    // kept_ is bound last, so it is the one redraw_damage draws into when the background needs no
    // work.
    if (background_.bind(w, h) && kept_.bind(w, h)) {
        glViewport(0, 0, w, h);
        if (!find_damage(seen, sent_first, sent_end)) {
            // The background alone, kept while it stays the same.
            background_.bind(w, h);
            clear(GL_COLOR_BUFFER_BIT);
            if (seen) draw_scene(*seen, Passes::background, false);
            kept_.bind(w, h);
            // Colour and depth need no clearing here: with every tile marked, the background is
            // copied over the whole frame together with the far depth.
            clear(GL_STENCIL_BUFFER_BIT);
            stencil_mark_ = 0;
            damage_.mark_all();
        }
        redraw_damage(seen, ui_first, ui_end);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        glViewport(x, y, w, h);
        // Keeps panels and layers that reach past the frame from spilling over the rest of the
        // caller's window.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        // GL's rows go up from the bottom of the kept frame's texture.
        draw_picture(kept_.texture(), -1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 0.0f);
    } else {
        // No framebuffers of our own: the whole frame, straight into the caller's.
        kept_valid_ = false;
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        glViewport(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (seen) draw_scene(*seen, Passes::all, false);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        draw_ui(ui_first, ui_end);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Sliding panels move as pictures, drawn afresh only where they change.
    std::map<const void*, KeptLayer> panels;
    // Only panels moving now are carried into the new map; the layers of the others go with the
    // old one.
    for (const PanelLayers::Layer& p : ui_.moving_panels()) {
        auto it = panel_layers_.find(p.panel);
        KeptLayer& shown = panels[p.panel];
        if (it != panel_layers_.end()) shown = std::move(it->second);
        const auto [first, end] = shown.update(*p.image, *p.rows);
        uploaded_rows_ += static_cast<std::uint64_t>(end - first);
        // Twice the offset over the size, as clip space is 2 wide: 200 pixels in a frame 800 wide
        // shift the picture by 0.5. A positive y moves it down.
        const float dx = 2.0f * p.offset.x / static_cast<float>(w), dy = 2.0f * p.offset.y / static_cast<float>(h);
        draw_picture(shown.texture.id(), dx - 1.0f, 1.0f - dy, dx + 1.0f, -1.0f - dy);
    }
    panel_layers_ = std::move(panels);
    // Unlike the UI and the panels, the caller's layers have colours not multiplied by their
    // alpha.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Never shrinks, so a layer missing for a frame finds its texture still there when it returns.
    if (layers_.size() < layers.size()) layers_.resize(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Image& img = *layers[i].image;
        if (img.empty()) continue;
        Picture& shown = layers_[i];
        const std::size_t n = static_cast<std::size_t>(img.width()) * static_cast<std::size_t>(img.height());
        // Sizes are compared first, so memcmp never reads past either set of pixels. Layers are
        // matched by their place in the list, so reordering them costs an upload.
        if (shown.texture.width() != img.width() || shown.texture.height() != img.height() || shown.shown.size() != n ||
            std::memcmp(shown.shown.data(), img.data(), n * sizeof(Rgba8)) != 0) {
            shown.texture.upload(img);
            shown.shown.assign(img.data(), img.data() + n);
        }
        const auto fx = [&](int px) { return 2.0f * static_cast<float>(px) / static_cast<float>(w) - 1.0f; };
        const auto fy = [&](int py) { return 1.0f - 2.0f * static_cast<float>(py) / static_cast<float>(h); };
        draw_picture(shown.texture.id(), fx(layers[i].x), fy(layers[i].y), fx(layers[i].x + img.width()),
                     fy(layers[i].y + img.height()));
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    drawn_ = true;
}

}  // namespace eng
