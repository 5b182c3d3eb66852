#include "engine/render/frame_renderer.h"

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projection.h"
#include "engine/ui/label.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace eng {

namespace {

// Bands per drawing thread: enough that a crowd in one part of the frame still spreads over
// every thread, few enough that meshes straddling bands are not drawn too often over (a crowd of
// 1,000 on 8 threads: 10.7 ms with 6 a thread, 11.0-11.3 with 5.5 or 8, 11.7 with 5 or 10).
constexpr int kBandsPerThread = 6;

// The least work worth a band of its own, in the costs' units (about a nanosecond of one core):
// each band sets up again the meshes it shares with others, and waking a thread costs some
// microseconds. The chase's five creatures come to 8 bands (with 5, 6, 11 or 16 bands their
// frame's longest thread is 10-35 % longer).
constexpr double kBandWork = 120000.0;
// What every row costs however empty: its share of the band's own start.
constexpr double kRowWork = 20.0;

// Children under one node from which the walk of the hierarchy shares them out over the threads.
constexpr std::size_t kSplitChildren = 64;

}  // namespace

FrameRenderer::FrameRenderer(TextRenderer* font, TextureLookup textures, int threads)
    : font_(font), textures_(std::move(textures)), bands_(threads) {}

FrameRenderer::~FrameRenderer() = default;

const Image& FrameRenderer::render(const World& world) {
    const Screen& s = world.platform().screen;
    if (frame_.width() != s.width || frame_.height() != s.height) frame_ = Framebuffer(s.width, s.height);
    gathered_.scene.clear();
    gathered_.ui.clear();
    gathered_.camera = nullptr;
    for (const auto& root : world.roots()) collect(*root, Placement{}, UiContext{}, gathered_, true);
    // Ties in UI depth keep hierarchy order.
    for (std::size_t i = 0; i < gathered_.ui.size(); ++i) gathered_.ui[i].order = static_cast<int>(i);

    // Found on the walk above, which visits the nodes as Camera::main does.
    const Camera* cam = gathered_.camera;
    const Vec3 bg = cam ? cam->background() : Vec3(0.0f);
    const Rgba8 background{unit_to_byte(bg.r), unit_to_byte(bg.g), unit_to_byte(bg.b), 255};
    const int height = frame_.height();
    const int most_bands = bands_.threads() == 1 ? 1 : std::min(height, bands_.threads() * kBandsPerThread);
    const Projection proj = cam ? projection_of(*cam, s.width, s.height) : Projection{};
    if (ui_only_) {
        // Only what the last UI drew is cleared: the rest is clear already.
        if (drawn_.width() != s.width || drawn_.height() != s.height) {
            frame_.color().fill(Rgba8{});
            drawn_.reset(s.width, s.height);
        }
        drawn_.for_each([&](int y, int first, int last) {
            std::fill(frame_.color().row(y) + first, frame_.color().row(y) + last + 1, Rgba8{});
        });
        drawn_.clear();
    } else if (cam) {
        scene_.begin(frame_, proj, background, gathered_.scene, drawn_, textures_, most_bands, &bands_);
    } else {
        scene_.forget_background();
        frame_.color().fill(background);
        drawn_.reset(s.width, s.height);
    }
    if (ui_only_) panels_.draw(gathered_.ui, font_, textures_, s.width, s.height);
    ui_.record(gathered_.ui, font_, textures_);
    share_rows(most_bands, cam != nullptr);
    const int bands = static_cast<int>(band_edges_.size()) - 1;
    // The materials drawn are noted beside the bands, as one more job: it only reads what they read.
    bands_.run(bands + 1, [&](int job) {
        if (job == 0) {
            note_materials();
            return;
        }
        const int band = job - 1;
        const int row_begin = band_edges_[static_cast<std::size_t>(band)];
        const int row_end = band_edges_[static_cast<std::size_t>(band) + 1];
        if (cam && !ui_only_) scene_.draw_band(frame_, band, row_begin, row_end);
        ui_.draw_band(frame_, row_begin, row_end, drawn_);
    });
    drawn_world_ = world.serial();
    drawn_generation_ = world.visible_generation();
    drawn_screen_ = world.platform().screen;
    return frame_.color();
}

void FrameRenderer::share_rows(int most_bands, bool scene) {
    const int width = frame_.width(), height = frame_.height();
    band_edges_.assign({0});
    if (most_bands == 1) band_edges_.push_back(height);
    if (most_bands <= 1) return;
    row_costs_.reset(height);
    row_costs_.add(0.0f, static_cast<float>(height), kRowWork);
    if (scene && !ui_only_) scene_.add_costs(row_costs_, width);
    ui_.add_costs(row_costs_, width);
    // No band thinner than an even share: a crowd's meshes crossing thin bands would be set up in
    // each of them (a crowd of 1,000 on 8 threads: its longest thread 17 ms instead of 11 with
    // bands half as thin allowed).
    row_costs_.split(most_bands, kBandWork, height / most_bands, band_edges_);
}

void FrameRenderer::set_ui_only(bool on) {
    if (on == ui_only_) return;
    ui_only_ = on;
    scene_.forget_background();
    drawn_.reset(0, 0);
    drawn_world_ = 0;
    drawn_screen_ = {0, 0};
}

void FrameRenderer::note_materials() {
    drawn_materials_.clear();
    // Parts of one creature mostly share a material: each is noted once in a row.
    const Material* last = nullptr;
    for (const SceneItem& item : gathered_.scene) {
        const auto& material = item.renderer->shared_material();
        if (material.get() == last) continue;
        last = material.get();
        drawn_materials_.push_back({material, material->changes()});
    }
}

std::vector<DrawnText> FrameRenderer::drawn_texts() const {
    const float w = static_cast<float>(frame_.width()), h = static_cast<float>(frame_.height());
    std::vector<DrawnText> out;
    for (const DrawnText& t : ui_.texts())
        if (t.x < w && t.y < h && t.x + t.width > 0.0f && t.y + t.height > 0.0f) out.push_back(t);
    return out;
}

bool FrameRenderer::up_to_date(const World& world) const {
    const Screen& s = world.platform().screen;
    if (world.serial() != drawn_world_ || world.visible_generation() != drawn_generation_ ||
        s.width != drawn_screen_.width || s.height != drawn_screen_.height)
        return false;
    // Materials are shared and know no world: each counts its own changes.
    for (const DrawnMaterial& d : drawn_materials_) {
        const std::shared_ptr<const Material> m = d.material.lock();
        if (!m || m->changes() != d.changes) return false;
    }
    return true;
}

// Placements compose as Node::position, rotation and lossy_scale do, once per node.
void FrameRenderer::collect(const Node& node, const Placement& parent, UiContext ui, Gathered& out, bool split) {
    if (!node.alive() || !node.active_self()) return;
    Placement at;
    at.position = parent.position + parent.rotation * (parent.scale * node.local_position());
    at.rotation = parent.rotation * node.local_rotation();
    at.scale = parent.scale * node.local_scale();
    if (!out.camera) out.camera = Camera::main_candidate(node);
    for (const auto& c : node.components()) {
        if (!c->alive()) continue;
        if (const auto* p = c->as<Panel>()) {
            ui.alpha *= p->alpha();
            if (ui_only_ && !ui.panel) ui.panel = &node;
        }
        if (const auto* r = c->as<UIRoot>()) {
            ui.root = r;
            ui.root_placement = at;
        }
    }
    if (ui.panel == &node) {
        if (ui.root)
            ui.panel_at = frame_pixel(at, ui);
        else
            ui.panel = nullptr;
    }
    for (const auto& c : node.components()) {
        if (!c->alive() || !c->enabled()) continue;
        const Component& comp = *c;
        if (const auto* m = comp.as<MeshRenderer>()) {
            if (m->shared_material())
                out.scene.push_back({at.position, at.rotation, at.scale, m, m->shared_material().get(), m->mesh()});
        } else if (const auto* t = comp.as<UITexture>()) {
            add_ui_item(comp, UiItem::Kind::picture, at, ui, t->depth(), out);
        } else if (const auto* l = comp.as<Label>()) {
            add_ui_item(comp, UiItem::Kind::label, at, ui, l->depth(), out);
        } else if (comp.is<Text>()) {
            add_ui_item(comp, UiItem::Kind::text, at, ui, 0, out);
        }
    }
    const auto& children = node.children();
    if (!split || bands_.threads() == 1 || children.size() < kSplitChildren) {
        for (const auto& child : children) collect(*child, at, ui, out, split);
        return;
    }
    // A crowd's parent: its children walked in runs at once, gathered in order after.
    const std::size_t parts = std::min<std::size_t>(static_cast<std::size_t>(bands_.threads()) * kBandsPerThread,
                                                    children.size() / (kSplitChildren / 2));
    parts_.resize(parts);
    bands_.run(static_cast<int>(parts), [&](int part) {
        Gathered& g = parts_[static_cast<std::size_t>(part)];
        g.scene.clear();
        g.ui.clear();
        g.camera = nullptr;
        const std::size_t first = children.size() * static_cast<std::size_t>(part) / parts;
        const std::size_t last = children.size() * (static_cast<std::size_t>(part) + 1) / parts;
        for (std::size_t i = first; i < last; ++i) collect(*children[i], at, ui, g, false);
    });
    for (const Gathered& g : parts_) {
        out.scene.insert(out.scene.end(), g.scene.begin(), g.scene.end());
        out.ui.insert(out.ui.end(), g.ui.begin(), g.ui.end());
        if (!out.camera) out.camera = g.camera;
    }
}

Vec2 FrameRenderer::frame_pixel(const Placement& at, const UiContext& ui) const {
    const Placement& r = ui.root_placement;
    const Vec3 inv_scale(r.scale.x != 0 ? 1 / r.scale.x : 0, r.scale.y != 0 ? 1 / r.scale.y : 0,
                         r.scale.z != 0 ? 1 / r.scale.z : 0);
    const Vec3 local = inv_scale * (glm::inverse(r.rotation) * (at.position - r.position));
    const Vec2 screen = ui.root->to_screen({local.x, local.y});
    return {screen.x, static_cast<float>(frame_.height()) - screen.y};
}

void FrameRenderer::add_ui_item(const Component& c, UiItem::Kind kind, const Placement& at, const UiContext& ui,
                                int depth, Gathered& out) const {
    if (!ui.root) return;
    const Placement& r = ui.root_placement;
    const Quat to_root = glm::inverse(r.rotation);
    const Vec3 inv_scale(r.scale.x != 0 ? 1 / r.scale.x : 0, r.scale.y != 0 ? 1 / r.scale.y : 0,
                         r.scale.z != 0 ? 1 / r.scale.z : 0);
    const Vec3 ax = inv_scale * (to_root * (at.rotation * Vec3(at.scale.x, 0, 0)));
    const Vec3 ay = inv_scale * (to_root * (at.rotation * Vec3(0, at.scale.y, 0)));
    const float px = ui.root->pixels_per_unit_x(), py = ui.root->pixels_per_unit_y();
    out.ui.push_back({kind,
                      &c,
                      frame_pixel(at, ui),
                      {ax.x * px, -ax.y * py},
                      {ay.x * px, -ay.y * py},
                      ui.alpha,
                      depth,
                      0,
                      ui.panel,
                      ui.panel_at});
}

}  // namespace eng
