#pragma once
// Draws a world as its main camera sees it, then its UI on top, into an RGBA frame in memory.
// The same deterministic software path serves the window and the simulator's screenshots: one
// path, so a screenshot shows exactly what a player saw, on every machine.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/screen.h"
#include "engine/render/band_pool.h"
#include "engine/render/band_split.h"
#include "engine/render/framebuffer.h"
#include "engine/render/image.h"
#include "engine/render/panel_layers.h"
#include "engine/render/scene_pass.h"
#include "engine/render/ui_pass.h"

namespace eng {

class Camera;
class TextRenderer;
class Material;
class Node;
class UIRoot;
class World;

class FrameRenderer {
public:
    // Pictures by resource name (UI textures, material textures); null for an unknown name.
    using TextureLookup = std::function<const Image*(const std::string&)>;

    // `font` may be null: labels are then not drawn. The frame is drawn in bands by `threads`
    // threads at once; every count gives the same pixels.
    explicit FrameRenderer(TextRenderer* font = nullptr, TextureLookup textures = {},
                           int threads = BandPool::default_threads());
    ~FrameRenderer();

    // A frame of the world's screen size.
    const Image& render(const World& world);
    // True when a frame rendered now would be the last one rendered: since then the world showed
    // no change, its screen kept its size and no material drawn changed.
    bool up_to_date(const World& world) const;
    // The texts the last frame drew, in drawing order: those with a pixel on the frame.
    std::vector<DrawnText> drawn_texts() const;

    // Where the last frame's bands began, and the frame's height: bands hold rows by their work.
    const std::vector<int>& band_edges() const { return band_edges_; }

    // With `on`, frames hold the UI alone over clear pixels (colours premultiplied by their
    // alpha), for a renderer that draws the scene itself from the meshes and camera gathered.
    void set_ui_only(bool on);
    const std::vector<SceneItem>& scene_items() const { return gathered_.scene; }
    const Camera* camera() const { return gathered_.camera; }
    // Where the last frame's UI may have drawn, in UI-only frames.
    const DirtyRows& ui_rows() const { return drawn_; }
    // In UI-only frames, the panels that moved since the last frame, each drawn apart from the
    // rest of the UI, over it.
    const std::vector<PanelLayers::Layer>& moving_panels() const { return panels_.layers(); }

private:
    struct Placement {
        Vec3 position{0.0f};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1.0f};
    };
    struct UiContext {
        const UIRoot* root = nullptr;
        Placement root_placement;
        float alpha = 1.0f;
        const Node* panel = nullptr;
        Vec2 panel_at{0.0f};
    };

    // What a walk of the hierarchy gathers, in hierarchy order.
    struct Gathered {
        std::vector<SceneItem> scene;
        std::vector<UiItem> ui;
        // The first node tagged "MainCamera" with an enabled camera, as Camera::main finds it.
        const Camera* camera = nullptr;
    };
    // `split`: a node with many children may share them out over the threads (not from inside
    // a share already).
    void collect(const Node& node, const Placement& parent, UiContext ui, Gathered& out, bool split);
    // Where a placement under the UI root lies on the frame, in pixels.
    Vec2 frame_pixel(const Placement& at, const UiContext& ui) const;
    void add_ui_item(const Component& c, UiItem::Kind kind, const Placement& at, const UiContext& ui, int depth,
                     Gathered& out) const;
    // Shares the frame's rows out into bands by the work they hold, at most `most_bands`, the
    // scene's work counted when `scene` (a camera) draws it.
    void share_rows(int most_bands, bool scene);
    // Each material the gathered meshes use, with its count of changes, for up_to_date.
    void note_materials();

    TextRenderer* font_;
    TextureLookup textures_;
    Framebuffer frame_;
    ScenePass scene_;
    UiPass ui_;
    PanelLayers panels_;
    BandPool bands_;
    RowCosts row_costs_;
    std::vector<int> band_edges_;
    Gathered gathered_;
    std::vector<Gathered> parts_;
    // Drawn over the scene's background since it was laid.
    DirtyRows drawn_;
    // What the last frame was drawn from.
    struct DrawnMaterial {
        std::weak_ptr<const Material> material;
        std::uint64_t changes;
    };
    std::vector<DrawnMaterial> drawn_materials_;
    std::uint64_t drawn_world_ = 0;
    std::uint64_t drawn_generation_ = 0;
    Screen drawn_screen_{0, 0};
    bool ui_only_ = false;
};

}  // namespace eng
