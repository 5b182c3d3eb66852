#include "engine/render/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/mesh_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shading.h"

namespace eng {

namespace {

const std::string kColor = "_Color";
const std::string kMetallic = "_Metallic";

// Below this w a vertex is at or behind the eye and has no place on screen.
constexpr float kMinW = 1e-5f;

Vec3 open_mesh_normal(Mesh m) { return m == Mesh::plane ? Vec3(0, 1, 0) : Vec3(0, 0, -1); }

bool is_unlit(const Material& m) { return m.shader() && m.shader()->name == "Unlit"; }

Vec3 inverse_scale(Vec3 s) {
    return {s.x != 0.0f ? 1.0f / s.x : 0.0f, s.y != 0.0f ? 1.0f / s.y : 0.0f, s.z != 0.0f ? 1.0f / s.z : 0.0f};
}

Vec3 unit_or(Vec3 v, Vec3 fallback) {
    const float len = glm::length(v);
    return len > 0.0f ? v / len : fallback;
}

}  // namespace

void ScenePass::clear_depth(Framebuffer& fb) {
    const int w = fb.width(), h = fb.height();
    if (w != dirty_width_ || h != dirty_height_) {
        for (int y = 0; y < h; ++y) std::fill(fb.depth_row(y), fb.depth_row(y) + w, 1.0f);
        dirty_first_.assign(static_cast<std::size_t>(h), w);
        dirty_last_.assign(static_cast<std::size_t>(h), -1);
        dirty_width_ = w;
        dirty_height_ = h;
        return;
    }
    for (int y = 0; y < h; ++y) {
        int& first = dirty_first_[static_cast<std::size_t>(y)];
        int& last = dirty_last_[static_cast<std::size_t>(y)];
        if (first <= last) std::fill(fb.depth_row(y) + first, fb.depth_row(y) + last + 1, 1.0f);
        first = w;
        last = -1;
    }
}

void ScenePass::mark_depth(int width, int height) {
    int x0 = 0, x1 = width - 1, y0 = 0, y1 = height - 1;
    if (!box_all_) {
        // One pixel of margin covers every centre the rasterizer may have filled.
        x0 = std::max(0, static_cast<int>(std::floor(box_x0_)) - 1);
        x1 = std::min(width - 1, static_cast<int>(std::ceil(box_x1_)) + 1);
        y0 = std::max(0, static_cast<int>(std::floor(box_y0_)) - 1);
        y1 = std::min(height - 1, static_cast<int>(std::ceil(box_y1_)) + 1);
    }
    for (int y = y0; y <= y1; ++y) {
        int& first = dirty_first_[static_cast<std::size_t>(y)];
        int& last = dirty_last_[static_cast<std::size_t>(y)];
        first = std::min(first, x0);
        last = std::max(last, x1);
    }
}

void ScenePass::prepare(const Projection& proj, std::vector<SceneItem>& items) {
    prepared_.clear();
    for (const SceneItem& item : items) {
        const Material& mat = *item.renderer->shared_material;
        const float alpha = mat.color(kColor).a;
        if (!(alpha > 0.0f)) continue;
        const MeshData& mesh = mesh_data(item.renderer->mesh);
        const Vec3 s = glm::abs(item.scale);
        const float radius = mesh.radius * std::max({s.x, s.y, s.z});
        const float depth = proj.view_depth(item.position);
        if (depth + radius < proj.near_clip || depth - radius > proj.far_clip) continue;
        const glm::mat3 linear = glm::mat3_cast(item.rotation) * glm::mat3(item.scale.x, 0, 0, 0, item.scale.y, 0, 0, 0,
                                                                           item.scale.z);
        prepared_.push_back({&item, &mesh, linear, depth, radius, item.scale.x * item.scale.y * item.scale.z < 0.0f,
                             alpha < 1.0f, false});
    }
}

// An opaque plane with everything else wholly on the camera's side of it can hide nothing, so it
// is drawn first, without depth: the ground under the creatures costs one write per pixel.
void ScenePass::find_background(const Projection& proj) {
    for (Prepared& p : prepared_) {
        if (p.transparent || p.mesh->closed) continue;
        const Vec3 n0 = unit_or(glm::mat3_cast(p.item->rotation) *
                                    (open_mesh_normal(p.item->renderer->mesh) * inverse_scale(p.item->scale)),
                                Vec3(0.0f));
        const float facing = proj.orthographic ? glm::dot(n0, -proj.forward) : glm::dot(n0, proj.eye - p.item->position);
        const Vec3 n = facing < 0.0f ? -n0 : n0;
        if (facing == 0.0f) continue;
        bool clear = true;
        for (const Prepared& other : prepared_) {
            if (&other == &p) continue;
            if (glm::dot(n, other.item->position - p.item->position) < other.radius) {
                clear = false;
                break;
            }
        }
        p.background = clear;
    }
}

bool ScenePass::covers_screen(const Prepared& p, const Projection& proj, int width, int height) const {
    const float e = p.item->renderer->mesh == Mesh::plane ? 5.0f : 0.5f;
    const Vec3 local[4] = {{-e, 0, -e}, {e, 0, -e}, {e, 0, e}, {-e, 0, e}};
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) {
        const Vec3 l = p.item->renderer->mesh == Mesh::plane ? local[i] : Vec3(local[i].x, local[i].z, 0.0f);
        const glm::vec4 c = proj.view_proj * glm::vec4(p.linear * l + p.item->position, 1.0f);
        if (c.w < kMinW || c.z < -c.w || c.z > c.w) return false;
        screen[i] = {(c.x / c.w + 1.0f) * 0.5f * static_cast<float>(width),
                     (1.0f - c.y / c.w) * 0.5f * static_cast<float>(height)};
    }
    const Vec2 corners[4] = {{0, 0}, {static_cast<float>(width), 0}, {0, static_cast<float>(height)},
                             {static_cast<float>(width), static_cast<float>(height)}};
    for (Vec2 q : corners) {
        int sign = 0;
        for (int i = 0; i < 4; ++i) {
            const Vec2 a = screen[i], b = screen[(i + 1) % 4];
            const float cross = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
            const int s = cross > 0.0f ? 1 : (cross < 0.0f ? -1 : 0);
            if (s == 0 || (sign != 0 && s != sign)) return false;
            sign = s;
        }
    }
    return true;
}

void ScenePass::draw_item(Framebuffer& fb, const Projection& proj, const Prepared& p, DrawState state) {
    const Material& mat = *p.item->renderer->shared_material;
    const Vec4 c = mat.color(kColor);
    const Surface surface{{c.r, c.g, c.b}, c.a, std::clamp(mat.get_float(kMetallic), 0.0f, 1.0f), !is_unlit(mat)};
    const glm::mat3 normal_matrix = glm::mat3_cast(p.item->rotation) *
                                    glm::mat3(inverse_scale(p.item->scale).x, 0, 0, 0, inverse_scale(p.item->scale).y,
                                              0, 0, 0, inverse_scale(p.item->scale).z);
    const glm::mat3 rot_only = glm::mat3_cast(p.item->rotation);
    const MeshData& mesh = *p.mesh;
    const bool two_sided = !mesh.closed;
    const bool needs_eye = two_sided || surface.metallic > 0.0f;
    const float half_w = 0.5f * static_cast<float>(fb.width()), half_h = 0.5f * static_cast<float>(fb.height());
    vertices_.resize(mesh.positions.size());
    box_all_ = false;
    box_x0_ = box_y0_ = 1e30f;
    box_x1_ = box_y1_ = -1e30f;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 wp = p.linear * mesh.positions[i] + p.item->position;
        const glm::vec4 clip = proj.view_proj * glm::vec4(wp, 1.0f);
        Vec3 n = unit_or(normal_matrix * mesh.normals[i], rot_only * mesh.normals[i]);
        Vec3 to_eye(0.0f, 1.0f, 0.0f);
        if (needs_eye) {
            to_eye = proj.orthographic ? -proj.forward : unit_or(proj.eye - wp, -proj.forward);
            if (two_sided && glm::dot(n, to_eye) < 0.0f) n = -n;
        }
        vertices_[i] = {clip, shade(surface, n, to_eye), {0.0f, 0.0f}};
        if (clip.w < kMinW) {
            box_all_ = true;
        } else {
            const float x = (clip.x / clip.w + 1.0f) * half_w, y = (1.0f - clip.y / clip.w) * half_h;
            box_x0_ = std::min(box_x0_, x);
            box_x1_ = std::max(box_x1_, x);
            box_y0_ = std::min(box_y0_, y);
            box_y1_ = std::max(box_y1_, y);
        }
    }
    if (mesh.closed) state.cull = p.mirrored ? Cull::clockwise : Cull::counter_clockwise;
    for (const auto& t : mesh.triangles) draw_triangle(fb, {vertices_[t[0]], vertices_[t[1]], vertices_[t[2]]}, state);
    if (state.depth_write) mark_depth(fb.width(), fb.height());
}

void ScenePass::draw(Framebuffer& fb, const Projection& proj, Rgba8 background, std::vector<SceneItem>& items) {
    clear_depth(fb);
    prepare(proj, items);
    find_background(proj);
    bool covered = false;
    for (const Prepared& p : prepared_)
        if (p.background && covers_screen(p, proj, fb.width(), fb.height())) covered = true;
    if (!covered) fb.color().fill(background);
    // Background first, then opaque near to far (hidden pixels skip their shading), then
    // transparent far to near; ties keep hierarchy order.
    std::sort(prepared_.begin(), prepared_.end(), [](const Prepared& a, const Prepared& b) {
        const int ka = a.background ? 0 : (a.transparent ? 2 : 1), kb = b.background ? 0 : (b.transparent ? 2 : 1);
        if (ka != kb) return ka < kb;
        if (ka == 1 && a.depth != b.depth) return a.depth < b.depth;
        if (ka == 2 && a.depth != b.depth) return a.depth > b.depth;
        return a.item < b.item;
    });
    for (const Prepared& p : prepared_) {
        DrawState state;
        state.perspective_correct = false;
        if (p.transparent) {
            state.depth_test = true;
            state.blend = Blend::alpha;
        } else if (!p.background) {
            state.depth_test = true;
            state.depth_write = true;
        }
        draw_item(fb, proj, p, state);
    }
}

}  // namespace eng
