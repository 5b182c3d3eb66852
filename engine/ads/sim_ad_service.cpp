/*
 * Simulates an ad service in process: load, show, hide and destroy are reported through one
 * callback and change a shared SimAdState, while a load only counts down as advance() is called
 * each frame. The service holds weak references to the latest banner and interstitial, so the
 * caller's shared_ptr owns an ad, and one that is dropped or replaced no longer advances. Each ad
 * keeps a plain reference back to the service, which must therefore outlive it.
 */
#include "engine/ads/sim_ad_service.h"

#include <stdexcept>

namespace eng {

std::string SimAdState::describe() const {
    auto bit = [](bool b) { return b ? "1" : "0"; };
    return std::string("ads banner=") + (banner_unit.empty() ? "none" : banner_unit) +
           " banner_visible=" + bit(banner_visible) + " banner_loaded=" + bit(banner_loaded) +
           " inter=" + (inter_unit.empty() ? "none" : inter_unit) + " inter_loaded=" + bit(inter_loaded) +
           " inter_shown=" + std::to_string(inter_shown);
}

// What a simulated banner and interstitial share: the pending load and the destroyed state.
struct SimAdService::SimAd {
    SimAd(SimAdService& s, std::string unit_id, const char* kind) : service(s), unit(std::move(unit_id)), what(kind) {}
    // Run first by load, show, hide and destroy, so once an ad is destroyed each of them throws
    // before anything is reported, a second destroy() included.
    void live() const {
        if (destroyed) throw std::runtime_error(std::string("the ") + what + " was destroyed");
    }
    // Only starts the countdown; the outcome comes from load_done(). Loading again while one is
    // pending restarts the full latency and still ends in a single event.
    void begin_load(const char* call, const AdRequest& r) {
        live();
        service.report_(std::string(call) + " " + r.describe());
        pending = service.latency_;
        loading = true;
    }
    // True on the frame a load succeeds; a failed load raises its event here.
    bool load_done(double dt) {
        if (!loading || destroyed) return false;
        // With a latency of 1.0 and frames of 0.4, pending runs 0.6, 0.2, -0.2 and the load ends
        // on the third frame. Even a latency of 0 waits for the next advance(), so no load event
        // fires from inside load().
        pending -= dt;
        if (pending > 0) return false;
        // Cleared before the failure event, so a listener may call load() again from it and the
        // new countdown stands.
        loading = false;
        if (!service.fail_) return true;
        raise(AdEvent::failed_to_load);
        return false;
    }
    void raise(AdEvent e) const {
        if (listener) listener(e);
    }

    SimAdService& service;
    std::string unit;
    const char* what;
    AdListener listener;
    double pending = 0;
    bool loading = false;
    bool destroyed = false;
};

class SimAdService::Banner : public BannerAd, public SimAd {
public:
    Banner(SimAdService& s, std::string unit_id) : SimAd(s, std::move(unit_id), "banner") {}
    void on_event(AdListener l) override { listener = std::move(l); }
    void load(const AdRequest& r) override { begin_load("banner-load", r); }
    void show() override {
        live();
        service.report_("banner-show");
        hidden = false;
        // Showing before the load has finished displays nothing yet, but clearing hidden lets
        // advance() make the banner visible once it is loaded.
        service.state_.banner_visible = service.state_.banner_loaded;
    }
    void hide() override {
        live();
        service.report_("banner-hide");
        // Remembered apart from the visible state, so a banner hidden while loading stays hidden
        // when the load completes.
        hidden = true;
        service.state_.banner_visible = false;
    }
    void destroy() override {
        live();
        service.report_("banner-destroy");
        destroyed = true;
        service.state_.banner_unit.clear();
        service.state_.banner_visible = service.state_.banner_loaded = false;
    }
    void advance(double dt) {
        if (!load_done(dt)) return;
        // The shared state is updated before the event, so a listener that reads it, or calls
        // hide(), works on the finished load.
        service.state_.banner_loaded = true;
        service.state_.banner_visible = !hidden;
        raise(AdEvent::loaded);
    }

    bool hidden = false;
};

class SimAdService::Interstitial : public InterstitialAd, public SimAd {
public:
    Interstitial(SimAdService& s, std::string unit_id) : SimAd(s, std::move(unit_id), "interstitial") {}
    void on_event(AdListener l) override { listener = std::move(l); }
    void load(const AdRequest& r) override { begin_load("inter-load", r); }
    bool is_loaded() const override { return loaded && !destroyed; }
    void show() override {
        live();
        service.report_("inter-show");
        // Checked after the report, so a show that came too early still appears in the trace
        // before it throws.
        if (!loaded) throw std::runtime_error("the interstitial is not loaded");
        service.state_.inter_showing = true;
        ++service.state_.inter_shown;
        raise(AdEvent::opening);
    }
    void destroy() override {
        live();
        service.report_("inter-destroy");
        destroyed = true;
        service.state_.inter_unit.clear();
        service.state_.inter_loaded = false;
    }
    void advance(double dt) {
        if (!load_done(dt)) return;
        loaded = true;
        service.state_.inter_loaded = true;
        raise(AdEvent::loaded);
    }

    bool loaded = false;
};

SimAdService::SimAdService(double latency_seconds, bool fail_every_load, Reporter report)
    : latency_(latency_seconds), fail_(fail_every_load), report_(std::move(report)) {}

SimAdService::~SimAdService() = default;

void SimAdService::initialize(const std::string& app_id) { report_("init " + app_id); }

std::shared_ptr<BannerAd> SimAdService::create_banner(const std::string& unit, AdSize, AdPosition) {
    // Size and position have one value each, so neither is read and the position is written as a
    // fixed word.
    report_("banner-create " + unit + " bottom");
    auto b = std::make_shared<Banner>(*this, unit);
    banner_ = b;
    state_.banner_unit = unit;
    state_.banner_loaded = state_.banner_visible = false;
    return b;
}

std::shared_ptr<InterstitialAd> SimAdService::create_interstitial(const std::string& unit) {
    report_("inter-create " + unit);
    auto i = std::make_shared<Interstitial>(*this, unit);
    inter_ = i;
    state_.inter_unit = unit;
    state_.inter_loaded = false;
    return i;
}

void SimAdService::set_ios_app_pause_on_background(bool pause) {
    report_(std::string("ios-pause ") + (pause ? "true" : "false"));
}

void SimAdService::advance(double dt) {
    // The locked pointer keeps the ad alive through its own listener, even if that listener drops
    // the caller's last reference.
    if (auto b = banner_.lock()) b->advance(dt);
    if (auto i = inter_.lock()) i->advance(dt);
}

int SimAdService::shown_banner_height(const Screen& screen) const {
    return state_.banner_visible ? standard_banner_height(screen) : 0;
}

void SimAdService::close_interstitial() {
    if (!state_.inter_showing) return;
    // Reset before the event, so a second close, even one made from the listener, does nothing.
    state_.inter_showing = false;
    if (auto i = inter_.lock()) i->raise(AdEvent::closed);
}

}  // namespace eng
