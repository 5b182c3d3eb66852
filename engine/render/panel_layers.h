#pragma once
// Panels sliding across the UI, each drawn into a picture of its own as if it stood at the
// frame's centre: a GPU moves the picture, so a slide needs no new picture every frame. Panels
// standing still are drawn with the rest of the UI.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/dirty_rows.h"
#include "engine/render/framebuffer.h"
#include "engine/render/ui_pass.h"

namespace eng {

class PanelLayers {
public:
    using TextureLookup = std::function<const Image*(const std::string&)>;

    struct Layer {
        const void* panel;
        const Image* image;     // colours premultiplied by their alpha
        const DirtyRows* rows;  // where the picture may have been drawn
        Vec2 offset;            // frame pixels from the picture's place to the panel's
    };

    // Takes the items of the panels that moved since the last call out of `items` and draws them.
    void draw(std::vector<UiItem>& items, TextRenderer* font, const TextureLookup& textures, int width, int height);
    // The pictures of the last call, in hierarchy order.
    const std::vector<Layer>& layers() const { return layers_; }

private:
    struct Slot {
        const void* panel = nullptr;
        Framebuffer frame;
        UiPass pass;
        DirtyRows drawn;
    };

    std::map<const void*, Vec2> last_at_;
    // A slide moves two panels at once (the one leaving, the one arriving); more moving at once
    // are drawn with the rest.
    static constexpr std::size_t kSlots = 2;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<Layer> layers_;
};

}  // namespace eng
