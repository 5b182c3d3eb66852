// The toolkit's fades and colour tweens on the UI kit's tween components.
#include "engine/core/require.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_alpha.h"
#include "engine/tween/tween_color.h"
#include "engine/ui/widget.h"
#include "game/core/SceneObj_manager.h"

namespace {

// Reuses a tween the node already has, so repeated fades do not pile up components. A reused one
// keeps whatever fields the caller does not set.
template <class T>
T& get_or_add(eng::Node& n) {
    if (auto* t = n.get<T>()) return *t;
    return n.add<T>();
}

// For fades that expect the tween to be on the node already; unlike get_or_add(), it never adds
// one.
eng::TweenAlpha& existing_alpha_tween(eng::Node& n) {
    return eng::require<eng::TweenAlpha>(n, [&] { return "'" + n.name() + "' has no alpha tween"; });
}

// Sets the range and duration before starting, and leaves the repeat style and time-scale flag as
// the tween had them.
void play(eng::TweenAlpha& t, float from, float to, float time) {
    t.from = from;
    t.to = to;
    t.duration = time;
    t.play_forward();
}

void play(eng::TweenColor& t, eng::Vec4 from, eng::Vec4 to, float time, TweenStyle style, bool ignore_time_scale) {
    t.from = from;
    t.to = to;
    t.duration = time;
    t.style = to_repeat(style);
    t.ignore_time_scale = ignore_time_scale;
    t.play_forward();
}

}  // namespace

void SceneObj_manager::play_tween_alpha(eng::Widget& widget, float from, float to, float time) {
    play(existing_alpha_tween(widget.node()), from, to, time);
}

void SceneObj_manager::play_tween_alpha(eng::Widget& widget, float to, float time) {
    // Starting from the present alpha avoids a jump when a fade is interrupted: a widget at 0.5
    // sent to 0 begins at 0.5.
    play(existing_alpha_tween(widget.node()), widget.alpha(), to, time);
}

void SceneObj_manager::play_tween_alpha(eng::Panel& panel, float to, float time) {
    play(existing_alpha_tween(panel.node()), panel.alpha(), to, time);
}

void SceneObj_manager::play_tween_alpha(eng::Node& obj, float from, float to, float time) {
    eng::TweenAlpha& t = get_or_add<eng::TweenAlpha>(obj);
    // A reused tween may carry this flag from earlier use, so it is cleared each time.
    t.ignore_time_scale = false;
    play(t, from, to, time);
}

void SceneObj_manager::play_tween_alpha(eng::Node& obj, float to, float time) {
    auto& renderer = eng::require<eng::MeshRenderer>(obj, [&] { return "'" + obj.name() + "' has no renderer"; });
    // The material is only read here; the four-argument overload then does the fade.
    play_tween_alpha(obj, renderer.shared_material()->color("_Color").a, to, time);
}

void SceneObj_manager::play_tween_color(eng::Widget& widget, Color32 to, float time, TweenStyle style) {
    eng::Node& n = widget.node();
    // The old tween goes before the new one is added, so none of its settings carry over.
    if (auto* old = n.get<eng::TweenColor>()) world_->destroy(*old);
    play(n.add<eng::TweenColor>(), widget.color(), to_color(to), time, style, false);
}

void SceneObj_manager::play_tween_color(eng::Node& obj, Color32 from, Color32 to, float time, TweenStyle style,
                                        bool ignore_timeScale) {
    // Here the existing tween is reused, which works because play() sets the style and time-scale
    // flag too.
    play(get_or_add<eng::TweenColor>(obj), to_color(from), to_color(to), time, style, ignore_timeScale);
}
