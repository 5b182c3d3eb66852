/*
 * Drives one banner and one interstitial through the platform's ad client. Once awake has read the
 * identifiers, start initialises the client and runs a routine that creates the banner and then
 * loads it, with a pause before each step. Scenes hide or show the banner, and banner_hidden_
 * carries their last wish across those waits. Events from both ads arrive at on_ad_event, which
 * raises the matching hook.
 */
#include "game/ads/Ad_manager.h"

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "game/core/Statics.h"

bool GET_CURRENT_OS::is_this_android() const {
    // Without a device the answer is no, which selects the iOS units.
    if (!device_) return false;
    switch (device_->platform()) {
        case eng::PlatformKind::android:
        case eng::PlatformKind::windows_editor: return true;
        default: return false;
    }
}

eng::AdClient& Ad_manager::client() {
    eng::AdClient* c = world().platform().ads.get();
    if (!c) eng::throw_missing("this platform has no ad client");
    return *c;
}

void Ad_manager::awake() {
    node().set_survives_load();
    ugm.emplace(world());
    get_currentOS = GET_CURRENT_OS(world().platform().device.get());
    std::vector<std::string> problems;
    // A missing text is parsed as an empty one: the units stay the test ones, app_id stays empty
    // and a warning says so.
    ids_ = parse_ad_ids(world().platform().resources.text("Config/ad_ids").value_or(""), problems);
    for (const auto& p : problems) world().log().warn(p);
}

void Ad_manager::start() {
    if (!ids_.app_id.empty()) client().initialize(ids_.app_id);
    start_routine(IEnum_operate_start());
}

eng::Routine Ad_manager::IEnum_operate_start() {
    co_await eng::wait_seconds(kStepSeconds);
    request_banner();
    co_await eng::wait_seconds(kStepSeconds);
    swallowing([&] { banner_ad->load(create_ad_request()); });
}

void Ad_manager::on_ad_event(eng::AdEvent e) {
    switch (e) {
        case eng::AdEvent::loaded: OnAdLoadedEvent.raise(); break;
        case eng::AdEvent::failed_to_load: OnAdFailedToLoadEvent.raise(); break;
        case eng::AdEvent::opening: OnAdOpeningEvent.raise(); break;
        case eng::AdEvent::closed: OnAdClosedEvent.raise(); break;
        case eng::AdEvent::leaving_application: OnAdLeavingApplicationEvent.raise(); break;
    }
}

void Ad_manager::request_banner() {
    if (banner_ad) banner_ad->destroy();
    const bool android = get_currentOS.is_this_android();
    banner_ad = client().create_banner(banner_unit(ids_, Statics::is_admob_test, android), eng::AdSize::standard,
                                       eng::AdPosition::bottom);
    // The ad may report after this component is gone, so the callback holds a Ref and checks it on
    // each event.
    banner_ad->on_event([self = eng::Ref<Ad_manager>(this)](eng::AdEvent e) {
        if (Ad_manager* m = self.get()) m->on_ad_event(e);
    });
    // A play or the bird scene that started before the banner existed keeps it out of view.
    if (banner_hidden_) swallowing([&] { banner_ad->hide(); });
}

// Loads at once, unlike request_banner, which leaves loading to the start routine. Nothing is
// caught here: an error reaches the caller.
void Ad_manager::request_interstitial() {
    if (interstitial_ad) interstitial_ad->destroy();
    const bool android = get_currentOS.is_this_android();
    interstitial_ad = client().create_interstitial(interstitial_unit(ids_, Statics::is_admob_test, android));
    interstitial_ad->on_event([self = eng::Ref<Ad_manager>(this)](eng::AdEvent e) {
        if (Ad_manager* m = self.get()) m->on_ad_event(e);
    });
    interstitial_ad->load(create_ad_request());
}

eng::AdRequest Ad_manager::create_ad_request() const {
    return eng::AdRequestBuilder().tag_for_child_directed_treatment(false).add_extra("color_bg", "9B30FF").build();
}

void Ad_manager::request_interAd_show() {
    swallowing([&] {
        client().set_ios_app_pause_on_background(true);
        // An interstitial that is not loaded yet is skipped, not waited for.
        if (interstitial_ad && interstitial_ad->is_loaded()) interstitial_ad->show();
    });
}

void Ad_manager::hide_banner() {
    // Set outside the guarded block so that the wish is kept even when there is no banner yet;
    // request_banner reads it later.
    banner_hidden_ = true;
    swallowing([&] {
        // The throw only leaves the guarded block, so without a banner the interstitial request
        // below is skipped as well.
        if (!banner_ad) throw std::runtime_error("no banner yet");
        banner_ad->hide();
        request_interstitial();
    });
}

void Ad_manager::show_banner() {
    world().log().log("pomi, show banner!!");
    // Cleared before the routine starts, so that a hide during its wait can set it again and win.
    banner_hidden_ = false;
    start_routine(IEnum_show_banner());
}

eng::Routine Ad_manager::IEnum_show_banner() {
    co_await eng::wait_seconds(0.01);
    // A scene without the banner may have started within the wait.
    if (banner_hidden_) co_return;
    swallowing([&] {
        if (!banner_ad) throw std::runtime_error("no banner yet");
        banner_ad->show();
    });
}
