#include "engine/render/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/portability.h"
#include "engine/render/fill_copies.h"
#include "engine/render/mesh_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shading.h"
#include "engine/render/surface_reading.h"
#include "engine/render/turned_view.h"

namespace eng {

namespace {

using namespace surface_reading;

// Below this w a vertex is at or behind the eye and has no place on screen.
constexpr float kMinW = 1e-5f;

// What a band's rows cost, for sharing them out, in about a nanosecond of one core each (from
// profiles of the chase): a mesh's pixel is one of its box on screen (its triangles cover about
// half), a textured plane's one it samples, a copied one a pixel put back or a depth reset.
constexpr double kMeshPixel = 3.0, kMeshRow = 40.0, kPlanePixel = 4.0, kLayPixel = 4.0, kCopyPixel = 0.3;

// Triangles a frame may hold before its round meshes go coarser.
constexpr std::size_t kFrameTriangles = 200000;

// The place of `texture`'s chain in `chains`, the picture added to `images` (the pictures of the
// chains so far, in order) and its chain readied when it is new.
int chain_of(const Image* texture, std::vector<const Image*>& images, std::vector<MipChain>& chains) {
    const auto same = std::find(images.begin(), images.end(), texture);
    const auto at = static_cast<int>(same - images.begin());
    if (same == images.end()) {
        images.push_back(texture);
        if (chains.size() < images.size()) chains.resize(images.size());
        chains[static_cast<std::size_t>(at)].use(*texture);
    }
    return at;
}

}  // namespace

void ScenePass::mark(DirtyRows& rows, const Box& box, int row_begin, int row_end) {
    if (box.all)
        rows.mark(0.0f, 0.0f, static_cast<float>(rows.width()), static_cast<float>(rows.height()), row_begin, row_end);
    else
        rows.mark(box.x0, box.y0, box.x1, box.y1, row_begin, row_end);
}

void ScenePass::take_depth(DepthTiles& tiles, const Framebuffer& fb, const Box& box) {
    if (box.all) {
        tiles.take_all();
        return;
    }
    if (!(box.x1 >= box.x0) || !(box.y1 >= box.y0)) return;
    // Clamped before the cast: a box may reach far past the frame. A pixel of margin on each side.
    const auto column = [&](float v) {
        return static_cast<int>(std::clamp(v, -2.0f, static_cast<float>(fb.width()) + 1.0f));
    };
    const auto line = [&](float v) {
        return static_cast<int>(std::clamp(v, -2.0f, static_cast<float>(fb.height()) + 1.0f));
    };
    tiles.take(column(std::floor(box.x0)) - 1, line(std::floor(box.y0)) - 1, column(std::ceil(box.x1)) + 1,
               line(std::ceil(box.y1)) + 1);
}

// A mesh wholly behind what the band has drawn where it reaches draws nothing there.
bool ScenePass::hidden(DepthTiles& tiles, const Reach& p, int width, int row_begin, int row_end) {
    const int x0 = static_cast<int>(std::max(0.0f, std::floor(p.left)));
    const int x1 = static_cast<int>(std::min(static_cast<float>(width - 1), std::ceil(p.right)));
    const int y0 = static_cast<int>(std::max(static_cast<float>(row_begin), std::floor(p.top)));
    const int y1 = static_cast<int>(std::min(static_cast<float>(row_end - 1), std::ceil(p.bottom)));
    return x0 <= x1 && y0 <= y1 && tiles.hides(x0, y0, x1, y1, p.nearest);
}

// Calls fn(first, last) for runs of [0, n) that together hold it once, shared out over the pool's
// threads when there is one.
template <class Fn>
void for_each_run(BandPool* pool, std::size_t n, Fn fn) {
    constexpr std::size_t kChunk = 256;
    if (!pool || pool->threads() == 1 || n <= kChunk) {
        fn(std::size_t{0}, n);
        return;
    }
    const auto chunks = static_cast<int>((n + kChunk - 1) / kChunk);
    pool->run(chunks, [&](int c) {
        const std::size_t b = static_cast<std::size_t>(c) * kChunk;
        fn(b, std::min(n, b + kChunk));
    });
}

// Calls fn(i) for each i in [0, n), shared out as for_each_run does.
template <class Fn>
void for_each_index(BandPool* pool, std::size_t n, Fn fn) {
    for_each_run(pool, n, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) fn(i);
    });
}

void ScenePass::prepare(const Projection& proj, std::vector<SceneItem>& items, int width, int height, BandPool* pool) {
    prepared_.resize(items.size());
    for_each_run(pool, items.size(), [&](std::size_t first, std::size_t last) {
        // The parts of a creature mostly share a material, next to each other: its values are read
        // from it (by name) once for the run of them.
        const Material* material = nullptr;
        Vec4 colour{0.0f};
        float metallic = 0.0f;
        bool lit = true;
        for (std::size_t i = first; i < last; ++i) {
            const Material& mat = *items[i].material;
            if (&mat != material) {
                material = &mat;
                colour = mat.color(kColor);
                metallic = std::clamp(mat.get_float(kMetallic), 0.0f, 1.0f);
                lit = !is_unlit(mat);
            }
            prepare_item(proj, items[i], prepared_[i], colour, metallic, lit, width, height);
        }
    });
    prepared_.erase(std::remove_if(prepared_.begin(), prepared_.end(), [](const Prepared& p) { return !p.kept; }),
                    prepared_.end());
}

void ScenePass::prepare_item(const Projection& proj, const SceneItem& item, Prepared& p, Vec4 colour, float metallic,
                             bool lit, int width, int height) const {
    p.kept = false;
    const float alpha = colour.a;
    if (!(alpha > 0.0f)) return;
    const Vec3 s = glm::abs(item.scale);
    const float radius = mesh_data(item.mesh).radius * std::max({s.x, s.y, s.z});
    const float depth = proj.view_depth(item.position);
    if (depth + radius < proj.near_clip || depth - radius > proj.far_clip) return;
    const int detail = mesh_detail(proj.pixels(radius, depth));
    const MeshData& mesh = mesh_data(item.mesh, detail);
    const glm::mat3 linear =
        glm::mat3_cast(item.rotation) * glm::mat3(item.scale.x, 0, 0, 0, item.scale.y, 0, 0, 0, item.scale.z);
    p = {&item,        &mesh, item.mesh, linear, depth, radius, item.scale.x * item.scale.y * item.scale.z < 0.0f,
         alpha < 1.0f, false};
    p.detail = detail;
    p.surface = {{colour.r, colour.g, colour.b}, alpha, metallic, lit};
    // Bounded here too, saving the threads a second start; a background's bounds go unused.
    bound(p, proj, width, height);
}

// Sorts keys whose low `low_bits` are already ascending in `keys`' order (and make the keys unique)
// by their high bits, stably, a digit at a time: the same order as sorting the whole keys, in a
// few passes over a crowd's thousands of meshes. `spare` is scratch.
void radix_sort(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& spare, int low_bits) {
    constexpr int kDigitBits = 12;
    constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
    spare.resize(keys.size());
    std::vector<std::size_t> count(kDigits);
    for (int shift = low_bits; shift < 64; shift += kDigitBits) {
        std::fill(count.begin(), count.end(), 0);
        for (std::uint64_t k : keys) ++count[(k >> shift) & (kDigits - 1)];
        std::size_t at = 0;
        for (std::size_t& c : count) at += std::exchange(c, at);
        for (std::uint64_t k : keys) spare[count[(k >> shift) & (kDigits - 1)]++] = k;
        keys.swap(spare);
    }
}

// A float's order as an unsigned one's; -0 and 0 are one depth.
std::uint32_t ordered_bits(float f) {
    const auto u = port::bit_cast<std::uint32_t>(f + 0.0f);
    return (u & 0x80000000u) != 0 ? ~u : u | 0x80000000u;
}

// Sorted by one integer key each (kind, then depth, then place in the hierarchy, which is the
// meshes' order here), then moved once, on the pool's threads: the meshes themselves are large to
// shuffle about. The move also takes each to the detail the budget chose and notes its reach.
void ScenePass::sort_prepared(BandPool* pool) {
    constexpr int kIndexBits = 30;
    order_.resize(prepared_.size());
    for (std::size_t i = 0; i < prepared_.size(); ++i) {
        const Prepared& p = prepared_[i];
        const std::uint64_t kind = p.background ? 0 : (p.transparent ? 2 : 1);
        const std::uint64_t depth = kind == 0 ? 0 : (kind == 1 ? ordered_bits(p.depth) : ~ordered_bits(p.depth));
        order_[i] = kind << 62 | depth << kIndexBits | i;
    }
    // Few meshes sort faster by comparison.
    constexpr std::size_t kRadixFrom = 1024;
    if (order_.size() < kRadixFrom)
        std::sort(order_.begin(), order_.end());
    else
        radix_sort(order_, spare_order_, kIndexBits);
    sorted_.resize(prepared_.size());
    reach_.resize(prepared_.size());
    constexpr float kAll = std::numeric_limits<float>::infinity();
    for_each_index(pool, order_.size(), [&](std::size_t i) {
        Prepared& p = sorted_[i];
        p = prepared_[order_[i] & ((std::uint64_t{1} << kIndexBits) - 1)];
        if (coarser_ > 0 && !p.background) p.mesh = coarse_[static_cast<std::size_t>(p.kind)][p.detail];
        if (p.background || !p.visible)
            reach_[i] = {kAll, -kAll, 0, 0, 0, false, false};
        else if (p.bounded)
            reach_[i] = {p.top, p.bottom, p.left, p.right, p.nearest, true, p.plane >= 0};
        else
            reach_[i] = {-kAll, kAll, 0, 0, 0, false, p.plane >= 0};
    });
    std::swap(prepared_, sorted_);
}

// A frame holding more triangles in view than a phone draws in time (a crowd far past what a
// play shows) takes every round mesh a level coarser, as often as it needs. A coarser mesh lies
// within the finer one's box, so the bounds stay good.
void ScenePass::keep_to_budget() {
    // Meshes counted by kind and detail first: a crowd's thousands come to a few dozen sums.
    std::size_t meshes[kKinds][kMeshDetails] = {};
    for (const Prepared& p : prepared_)
        if (p.visible && !p.background) ++meshes[static_cast<std::size_t>(p.kind)][p.detail];
    std::size_t triangles[kMeshDetails - 1] = {};
    for (std::size_t kind = 0; kind < kKinds; ++kind)
        for (int detail = 0; detail < kMeshDetails; ++detail)
            for (int coarser = 0; coarser < kMeshDetails - 1; ++coarser)
                triangles[coarser] +=
                    meshes[kind][detail] * mesh_data(static_cast<Mesh>(kind), detail + coarser).triangles.size();
    int coarser = 0;
    while (coarser < kMeshDetails - 1 && triangles[coarser] > kFrameTriangles) ++coarser;
    coarser_ = coarser;
    for (std::size_t kind = 0; kind < kKinds; ++kind)
        for (int detail = 0; detail < kMeshDetails; ++detail)
            coarse_[kind][detail] = &mesh_data(static_cast<Mesh>(kind), detail + coarser);
}

// An opaque plane with everything else wholly on the camera's side of it can hide nothing, so it
// is drawn first, without depth: the ground under the creatures costs one write per pixel.
void ScenePass::find_background(const Projection& proj) {
    for (Prepared& p : prepared_) {
        if (p.transparent || p.mesh->closed) continue;
        const Vec3 n = normal_towards_eye(proj, p.kind, p.item->rotation, p.item->scale, p.item->position);
        if (n == Vec3(0.0f)) continue;
        bool clear = true;
        for (const Prepared& other : prepared_) {
            if (&other == &p) continue;
            const float r = mesh_reach(*other.mesh, other.kind, other.linear, n);
            if (glm::dot(n, other.item->position - p.item->position) < r) {
                clear = false;
                break;
            }
        }
        p.background = clear;
    }
}

// A mesh lies within its box, and a box wholly before the eye projects within the screen bounds
// of its corners: the rows outside those bounds, and a mesh whose bounds miss the screen, need
// no triangle at all. The margin is far above any rounding of the vertices.
void ScenePass::bound(Prepared& p, const Projection& proj, int width, int height) const {
    constexpr float kMargin = 2.0f;
    constexpr float kBoxMinW = 1e-3f;
    const Vec3 h = p.mesh->half_extent;
    // Corners and vertices round apart; depth in a frame's reach moves by far more than this
    // between meshes, so little is drawn that could have been skipped.
    constexpr float kDepthMargin = 2e-5f;
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f, z0 = 1e30f;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        const glm::vec4 c = proj.view_proj * glm::vec4(p.linear * corner + p.item->position, 1.0f);
        if (!(c.w > kBoxMinW)) return;
        const float x = (c.x / c.w + 1.0f) * 0.5f * static_cast<float>(width);
        const float y = (1.0f - c.y / c.w) * 0.5f * static_cast<float>(height);
        const float z = (c.z / c.w + 1.0f) * 0.5f;
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return;
        z0 = std::min(z0, z);
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    p.bounded = true;
    p.top = y0 - kMargin;
    p.bottom = y1 + kMargin;
    p.left = x0 - kMargin;
    p.right = x1 + kMargin;
    p.nearest = z0 - kDepthMargin;
    p.visible = x1 + kMargin >= 0.0f && x0 - kMargin <= static_cast<float>(width) && p.bottom >= 0.0f &&
                p.top <= static_cast<float>(height);
}

bool ScenePass::covers_screen(const Prepared& p, const Projection& proj, int width, int height) const {
    const float e = p.item->renderer->mesh() == Mesh::plane ? 5.0f : 0.5f;
    const Vec3 local[4] = {{-e, 0, -e}, {e, 0, -e}, {e, 0, e}, {-e, 0, e}};
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) {
        const Vec3 l = p.item->renderer->mesh() == Mesh::plane ? local[i] : Vec3(local[i].x, local[i].z, 0.0f);
        const glm::vec4 c = proj.view_proj * glm::vec4(p.linear * l + p.item->position, 1.0f);
        if (c.w < kMinW || c.z < -c.w || c.z > c.w) return false;
        screen[i] = {(c.x / c.w + 1.0f) * 0.5f * static_cast<float>(width),
                     (1.0f - c.y / c.w) * 0.5f * static_cast<float>(height)};
    }
    const Vec2 corners[4] = {{0, 0},
                             {static_cast<float>(width), 0},
                             {0, static_cast<float>(height)},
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

ScenePass::Box ScenePass::draw_item(Framebuffer& fb, const Projection& proj, const Prepared& p, DrawState state,
                                    Scratch& scratch) const {
    std::vector<ClipVertex>& vertices = scratch.vertices;
    const Surface& surface = p.surface;
    const glm::mat3 normal_matrix = glm::mat3_cast(p.item->rotation) * glm::mat3(inverse_scale(p.item->scale).x, 0, 0,
                                                                                 0, inverse_scale(p.item->scale).y, 0,
                                                                                 0, 0, inverse_scale(p.item->scale).z);
    const glm::mat3 rot_only = glm::mat3_cast(p.item->rotation);
    const MeshData& mesh = *p.mesh;
    const bool two_sided = !mesh.closed;
    const bool needs_eye = two_sided || surface.metallic > 0.0f;
    const float half_w = 0.5f * static_cast<float>(fb.width()), half_h = 0.5f * static_cast<float>(fb.height());
    const std::size_t count = mesh.positions.size();
    vertices.resize(count);
    scratch.rows.resize(count);
    Box box;
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec4 clip = proj.view_proj * glm::vec4(p.linear * mesh.positions[i] + p.item->position, 1.0f);
        vertices[i] = {clip, {0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}};
        scratch.rows[i] = std::numeric_limits<float>::quiet_NaN();
        if (clip.w < kMinW) {
            box.all = true;
        } else {
            const float x = (clip.x / clip.w + 1.0f) * half_w, y = (1.0f - clip.y / clip.w) * half_h;
            scratch.rows[i] = y;
            box.x0 = std::min(box.x0, x);
            box.x1 = std::max(box.x1, x);
            box.y0 = std::min(box.y0, y);
            box.y1 = std::max(box.y1, y);
        }
    }
    if (p.plane >= 0) {
        const auto at = static_cast<std::size_t>(p.plane);
        const Plane& plane = planes_[at];
        // Bands paint apart rows of the kept colours.
        draw_textured_plane(fb, plane.plane, plane_mips_[static_cast<std::size_t>(plane.mips)], state.row_begin,
                            state.row_end, nullptr, true, &kept_planes_[at].picture);
        return box;
    }
    // A mesh reaching past the band's rows lights only the vertices of triangles that may reach
    // them: the others are drawn by other bands. A triangle wholly before the eye projects (and,
    // clipped, draws) within its vertices' rows; the margin is far above their rounding.
    std::vector<std::uint8_t>& lit = scratch.lit;
    const bool part = box.all || box.y0 < static_cast<float>(state.row_begin) - 1.0f ||
                      box.y1 > static_cast<float>(state.row_end) + 1.0f;
    lit.assign(count, part ? 0 : 1);
    if (part) {
        constexpr float kRowMargin = 2.0f, kFarRows = 1e5f;
        const float above = static_cast<float>(state.row_begin) - kRowMargin;
        const float below = static_cast<float>(state.row_end) + kRowMargin;
        for (const auto& t : mesh.triangles) {
            const float y0 = scratch.rows[t[0]], y1 = scratch.rows[t[1]], y2 = scratch.rows[t[2]];
            const float lo = std::min({y0, y1, y2}), hi = std::max({y0, y1, y2});
            // NaN (a vertex at or behind the eye) fails every test and keeps the triangle.
            const bool near = std::abs(y0) < kFarRows && std::abs(y1) < kFarRows && std::abs(y2) < kFarRows;
            if (near && (hi < above || lo > below)) continue;
            lit[t[0]] = lit[t[1]] = lit[t[2]] = 1;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!lit[i]) continue;
        const Vec3 wp = p.linear * mesh.positions[i] + p.item->position;
        const Vec3 n = unit_or(normal_matrix * mesh.normals[i], rot_only * mesh.normals[i]);
        vertices[i].color = light_vertex(surface, proj, wp, n, two_sided, needs_eye);
    }
    if (mesh.closed) state.cull = p.mirrored ? Cull::clockwise : Cull::counter_clockwise;
    draw_indexed(fb, vertices, mesh.triangles, state, scratch.projected, lit.data());
    return box;
}

const Image* ScenePass::texture_of(const Prepared& p, const TextureLookup& textures) const {
    const Material& m = *p.item->renderer->shared_material();
    if (!textures || m.texture().empty() || p.item->renderer->mesh() != Mesh::plane) return nullptr;
    const Image* image = textures(m.texture());
    return image && !image->empty() ? image : nullptr;
}

TexturedPlane ScenePass::textured_plane(const Projection& proj, const Prepared& p) const {
    const Material& mat = *p.item->renderer->shared_material();
    const Vec4 c = mat.color(kColor);
    const Surface surface{{c.r, c.g, c.b}, 1.0f, std::clamp(mat.get_float(kMetallic), 0.0f, 1.0f), !is_unlit(mat)};
    const Vec3 s = inverse_scale(p.item->scale);
    const Vec3 n0 = unit_or(glm::mat3_cast(p.item->rotation) * Vec3(0.0f, s.y, 0.0f), Vec3(0, 1, 0));
    const Vec3 to_eye = proj.orthographic ? -proj.forward : unit_or(proj.eye - p.item->position, -proj.forward);
    const Vec3 n = glm::dot(n0, to_eye) < 0.0f ? -n0 : n0;
    TexturedPlane plane;
    plane.view_proj = proj.view_proj;
    plane.linear = p.linear;
    plane.position = p.item->position;
    plane.tile = mat.get_float(kTiling, 10.0f);
    plane.tint = shade(surface, n, to_eye);
    plane.near_clip = proj.near_clip;
    return plane;
}

void ScenePass::make_key(BackgroundKey& key, const Framebuffer& fb, const Projection& proj, Rgba8 background,
                         bool cleared, const TextureLookup& textures) const {
    key.parts.clear();
    for (const Prepared& p : prepared_) {
        if (!p.background) continue;
        const Material& m = *p.item->renderer->shared_material();
        key.parts.push_back({p.item->renderer, p.item->renderer->mesh(), p.item->position, p.item->scale,
                             p.item->rotation, m.color(kColor), m.get_float(kMetallic), texture_of(p, textures),
                             m.get_float(kTiling, 10.0f)});
    }
    key.view_proj = proj.view_proj;
    key.eye = proj.orthographic ? Vec3(0.0f) : proj.eye;
    key.clear_colour = background;
    key.cleared = cleared;
    key.width = fb.width();
    key.height = fb.height();
}

ScenePass::Lay ScenePass::keep_background(const Framebuffer& fb, DirtyRows& drawn) {
    if (!base_valid_ || drawn.width() != fb.width() || drawn.height() != fb.height() ||
        !key_.same_but_turned(base_key_))
        return Lay::afresh;
    // Back from a shake to within a hair of where it was laid counts as where it was laid.
    constexpr double kStill = 1e-3;
    if (key_.view_proj != base_key_.view_proj) {
        const auto map = turned_view(base_key_.view_proj, key_.view_proj, fb.width(), fb.height());
        if (!map) return Lay::afresh;
        if (!holds_still(*map, fb.width(), fb.height(), kStill)) {
            turn_ = *map;
            turned_ = true;
            drawn.reset(fb.width(), fb.height());
            return Lay::turned;
        }
    }
    if (turned_) drawn.mark_all();
    turned_ = false;
    return Lay::put_back;
}

// A steady background (the ground under the chase) is laid once and then only put back where
// creatures and UI covered it, instead of being filled again every frame. A camera that shakes
// about its eye sees that background turned.
void ScenePass::plan_background(const Framebuffer& fb, const Projection& proj, Rgba8 background, DirtyRows& drawn,
                                const TextureLookup& textures) {
    bool covered = false;
    for (const Prepared& p : prepared_)
        if (p.background && covers_screen(p, proj, fb.width(), fb.height())) covered = true;
    make_key(key_, fb, proj, background, !covered, textures);
    lay_ = keep_background(fb, drawn);
    if (lay_ != Lay::afresh) return;
    turned_ = false;
    fill_ = !covered;
    fill_colour_ = background;
    layers_.clear();
    std::vector<const Image*> chain_images;
    for (const Prepared& p : prepared_) {
        if (!p.background) continue;
        Layer layer{p, -1, {}};
        if (const Image* texture = texture_of(p, textures)) {
            layer.mips = chain_of(texture, chain_images, mips_);
            layer.plane = textured_plane(proj, p);
        }
        layers_.push_back(layer);
    }
    // Textured planes alone can be painted front first, each pixel once (the bird's far lawn lies
    // under its near one).
    front_first_ =
        layers_.size() > 1 && std::all_of(layers_.begin(), layers_.end(), [](const Layer& l) { return l.mips >= 0; });
    if (front_first_) cover_.resize(static_cast<std::size_t>(fb.width()) * static_cast<std::size_t>(fb.height()));
    if (base_.width() != fb.width() || base_.height() != fb.height()) base_ = Image(fb.width(), fb.height());
    std::swap(base_key_, key_);
    base_valid_ = true;
    drawn.reset(fb.width(), fb.height());
}

// A ground that a mesh reaches under (a shadow or a wing tip dipping for a frame) is no
// background; it keeps its picture all the same, depth-tested with the rest.
void ScenePass::plan_planes(const Framebuffer& fb, const Projection& proj, const TextureLookup& textures) {
    planes_.clear();
    std::vector<const Image*> chain_images;
    for (Prepared& p : prepared_) {
        p.plane = -1;
        // Only planes take a texture: a crowd's other meshes are passed without reading their material.
        if (p.background || p.transparent || p.kind != Mesh::plane) continue;
        const Image* texture = texture_of(p, textures);
        if (!texture) continue;
        p.plane = static_cast<int>(planes_.size());
        planes_.push_back({textured_plane(proj, p), chain_of(texture, chain_images, plane_mips_)});
        if (kept_planes_.size() < planes_.size()) kept_planes_.resize(planes_.size());
        KeptPlane& kept = kept_planes_[planes_.size() - 1];
        const PlanePicture& picture = kept.picture;
        if (kept.plane == planes_.back().plane && kept.texture == texture && kept.texture_width == texture->width() &&
            kept.texture_height == texture->height() && picture.colours.width() == fb.width() &&
            picture.colours.height() == fb.height())
            continue;
        kept.plane = planes_.back().plane;
        kept.texture = texture;
        kept.texture_width = texture->width();
        kept.texture_height = texture->height();
        kept.picture.forget(fb.width(), fb.height());
    }
    // Kept colours of planes no longer drawn among the meshes are let go.
    kept_planes_.resize(planes_.size());
}

void ScenePass::lay_rows(Framebuffer& fb, int band, int row_begin, int row_end) {
    Image& frame = fb.color();
    if (fill_ && row_end > row_begin)
        fill_by_copies(frame.row(row_begin),
                       static_cast<std::size_t>(frame.width()) * static_cast<std::size_t>(row_end - row_begin),
                       fill_colour_);
    if (front_first_) {
        const auto w = static_cast<std::size_t>(frame.width());
        std::fill(cover_.begin() + static_cast<std::ptrdiff_t>(w * static_cast<std::size_t>(row_begin)),
                  cover_.begin() + static_cast<std::ptrdiff_t>(w * static_cast<std::size_t>(row_end)), 0);
        for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer)
            draw_textured_plane(fb, layer->plane, mips_[static_cast<std::size_t>(layer->mips)], row_begin, row_end,
                                cover_.data());
    } else {
        for (const Layer& layer : layers_) {
            if (layer.mips >= 0) {
                draw_textured_plane(fb, layer.plane, mips_[static_cast<std::size_t>(layer.mips)], row_begin, row_end);
                continue;
            }
            DrawState state;
            state.perspective_correct = false;
            state.row_begin = row_begin;
            state.row_end = row_end;
            draw_item(fb, proj_, layer.part, state, scratch_[static_cast<std::size_t>(band)]);
        }
    }
    for (int y = row_begin; y < row_end; ++y) std::copy(frame.row(y), frame.row(y) + frame.width(), base_.row(y));
}

void ScenePass::add_costs(RowCosts& costs, int width) const {
    const auto w = static_cast<float>(width);
    const auto span_cost = [&](int y, int first, int last) {
        costs.add(static_cast<float>(y), static_cast<float>(y), kCopyPixel * (last - first + 1));
    };
    switch (lay_) {
        case Lay::put_back: drawn_->for_each(span_cost); break;
        case Lay::turned:
        case Lay::afresh: costs.add(0.0f, static_cast<float>(costs.height()), kLayPixel * width); break;
    }
    depth_written_.for_each(span_cost);
    for (const Reach& r : reach_) {
        if (!(r.bottom >= r.top)) continue;
        const float across = r.bounded ? std::clamp(r.right, 0.0f, w) - std::clamp(r.left, 0.0f, w) : w;
        costs.add(r.top, r.bottom, (r.plane ? kPlanePixel : kMeshPixel) * across + kMeshRow);
    }
}

void ScenePass::draw(Framebuffer& fb, const Projection& proj, Rgba8 background, std::vector<SceneItem>& items,
                     DirtyRows& drawn, const TextureLookup& textures) {
    begin(fb, proj, background, items, drawn, textures, 1);
    draw_band(fb, 0, 0, fb.height());
}

void ScenePass::begin(Framebuffer& fb, const Projection& proj, Rgba8 background, std::vector<SceneItem>& items,
                      DirtyRows& drawn, const TextureLookup& textures, int bands, BandPool* pool) {
    const int w = fb.width(), h = fb.height();
    if (w != depth_written_.width() || h != depth_written_.height()) {
        for (int y = 0; y < h; ++y) std::fill(fb.depth_row(y), fb.depth_row(y) + w, 1.0f);
        depth_written_.reset(w, h);
    }
    scratch_.resize(static_cast<std::size_t>(std::max(1, bands)));
    proj_ = proj;
    drawn_ = &drawn;
    prepare(proj, items, w, h, pool);
    find_background(proj);
    plan_background(fb, proj, background, drawn, textures);
    plan_planes(fb, proj, textures);
    keep_to_budget();
    // Opaque near to far: hidden pixels skip their shading, hidden meshes their vertices.
    sort_prepared(pool);
}

void ScenePass::draw_band(Framebuffer& fb, int band, int row_begin, int row_end) {
    depth_written_.for_each(
        [&](int y, int first, int last) { std::fill(fb.depth_row(y) + first, fb.depth_row(y) + last + 1, 1.0f); },
        row_begin, row_end);
    depth_written_.clear_rows(row_begin, row_end);
    switch (lay_) {
        case Lay::put_back:
            drawn_->for_each(
                [&](int y, int first, int last) {
                    std::copy(base_.row(y) + first, base_.row(y) + last + 1, fb.color().row(y) + first);
                },
                row_begin, row_end);
            drawn_->clear_rows(row_begin, row_end);
            break;
        case Lay::turned: draw_turned(base_, turn_, fb.color(), row_begin, row_end); break;
        case Lay::afresh: lay_rows(fb, band, row_begin, row_end); break;
    }
    Scratch& scratch = scratch_[static_cast<std::size_t>(band)];
    scratch.tiles.reset(fb, row_begin, row_end);
    for (DirtyRows* rows : {&scratch.drawn, &scratch.depth_written})
        if (rows->width() != fb.width() || rows->height() != fb.height()) rows->reset(fb.width(), fb.height());
    const auto rows_begin = static_cast<float>(row_begin), rows_end = static_cast<float>(row_end);
    for (std::size_t i = 0; i < prepared_.size(); ++i) {
        const Reach& r = reach_[i];
        if (r.bottom < rows_begin || r.top >= rows_end) continue;
        if (r.bounded && hidden(scratch.tiles, r, fb.width(), row_begin, row_end)) continue;
        const Prepared& p = prepared_[i];
        DrawState state;
        state.perspective_correct = false;
        state.depth_test = true;
        state.row_begin = row_begin;
        state.row_end = row_end;
        state.coarse_depth = &scratch.tiles;
        if (p.transparent)
            state.blend = Blend::alpha;
        else
            state.depth_write = true;
        const Box box = draw_item(fb, proj_, p, state, scratch);
        mark(scratch.drawn, box, row_begin, row_end);
        if (state.depth_write) {
            mark(scratch.depth_written, box, row_begin, row_end);
            take_depth(scratch.tiles, fb, box);
        }
    }
    drawn_->add(scratch.drawn, row_begin, row_end);
    depth_written_.add(scratch.depth_written, row_begin, row_end);
    scratch.drawn.clear_rows(row_begin, row_end);
    scratch.depth_written.clear_rows(row_begin, row_end);
}

}  // namespace eng
