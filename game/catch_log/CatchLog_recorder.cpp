#include "game/catch_log/CatchLog_recorder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/ui/button_message.h"
#include "engine/ui/click_router.h"
#include "game/catch_log/history_store.h"
#include "game/chase/One_obj_manager.h"
#include "game/core/Statics.h"
#include "game/core/statics_fields.h"
#include "game/scare/One_hateObj_manager.h"

namespace {

std::string set_in_play(CatchLog_kind kind) {
    if (kind == CatchLog_kind::scare) return find_statics_field("hate_MODE")->print();
    return Statics::target_obj_set_info ? Statics::target_obj_set_info->node().name() : "none";
}

// A chase creature is hit once it pauses; a scare object is tapped once its button no longer takes taps.
bool is_hit(const eng::Node& n, CatchLog_kind kind) {
    if (kind == CatchLog_kind::chase) {
        const auto* planner = n.get<One_obj_manager>();
        return planner && planner->is_pausing;
    }
    if (!n.get<One_hateObj_manager>()) return false;
    const auto* button = n.get_in_children<eng::ButtonMessage>();
    return button && !button->enabled();
}

}  // namespace

void CatchLog_recorder::start() {
    // After every awake of the scene, so the set in play is settled (a missing one gets its fallback there).
    session_ = {kind, world().scene_name(), set_in_play(kind)};
    started_at_ = world().clock().real_time;
    recording_ = true;
}

void CatchLog_recorder::update() {
    count_touches();
    count_hits();
}

void CatchLog_recorder::on_destroy() {
    record_so_far();
    recording_ = false;
}

void CatchLog_recorder::record_so_far() {
    if (!recording_) return;
    count_hits();  // a hit in the frame before
    session_.real_ms = std::llround((world().clock().real_time - started_at_) * 1000.0);
    if (recorded_ == session_) return;
    record_catch_log_session(*world().platform().prefs, world().log(), session_, heat_,
                             recorded_ ? &*recorded_ : nullptr);
    recorded_ = session_;
}

void record_running_plays(eng::World& world) {
    world.visit_active([](eng::Node& n) {
        if (auto* recorder = n.get<CatchLog_recorder>()) recorder->record_so_far();
    });
}

void CatchLog_recorder::landed(eng::Vec2 pixel) {
    // The owner's taps on the lock, close and options buttons never reached the play field.
    if (eng::ClickRouter::ui_button_at(world(), pixel)) return;
    const eng::Screen& screen = world().platform().screen;
    ++session_.touches;
    heat_.add(pixel.x, pixel.y, screen.width, screen.height);
}

void CatchLog_recorder::count_touches() {
    const eng::Input& in = world().platform().input;
    fingers_now_.clear();
    for (const eng::Touch& t : in.touches) {
        fingers_now_.push_back(t.finger);
        if (std::find(held_fingers_.begin(), held_fingers_.end(), t.finger) == held_fingers_.end()) landed(t.position);
    }
    std::swap(held_fingers_, fingers_now_);
    if (in.mouse_down) landed(in.mouse_position);
}

void CatchLog_recorder::count_hits() {
    if (!watched) return;
    std::erase_if(counted_, [](const eng::Ref<eng::Node>& r) { return !r; });
    for (const auto& child : watched->children()) {
        eng::Node& n = *child;
        if (!n.alive() || !n.active_self() || !is_hit(n, kind)) continue;
        if (std::find(counted_.begin(), counted_.end(), eng::Ref<eng::Node>(&n)) != counted_.end()) continue;
        counted_.emplace_back(&n);
        ++(kind == CatchLog_kind::chase ? session_.catches : session_.taps);
    }
}
