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

class SimAdService::Banner : public BannerAd {
public:
    Banner(SimAdService& s, std::string unit) : service(s), unit(std::move(unit)) {}
    void on_event(AdListener l) override { listener = std::move(l); }
    void load(const AdRequest& r) override {
        live();
        service.report_("banner-load " + r.describe());
        pending = service.latency_;
        loading = true;
    }
    void show() override {
        live();
        service.report_("banner-show");
        hidden = false;
        service.state_.banner_visible = service.state_.banner_loaded;
    }
    void hide() override {
        live();
        service.report_("banner-hide");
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
        if (!loading || destroyed) return;
        pending -= dt;
        if (pending > 0) return;
        loading = false;
        if (service.fail_) {
            if (listener) listener(AdEvent::failed_to_load);
            return;
        }
        service.state_.banner_loaded = true;
        service.state_.banner_visible = !hidden;
        if (listener) listener(AdEvent::loaded);
    }

    SimAdService& service;
    std::string unit;
    AdListener listener;
    double pending = 0;
    bool loading = false;
    bool hidden = false;
    bool destroyed = false;

private:
    void live() const {
        if (destroyed) throw std::runtime_error("the banner was destroyed");
    }
};

class SimAdService::Interstitial : public InterstitialAd {
public:
    Interstitial(SimAdService& s, std::string unit) : service(s), unit(std::move(unit)) {}
    void on_event(AdListener l) override { listener = std::move(l); }
    void load(const AdRequest& r) override {
        live();
        service.report_("inter-load " + r.describe());
        pending = service.latency_;
        loading = true;
    }
    bool is_loaded() const override { return loaded && !destroyed; }
    void show() override {
        live();
        service.report_("inter-show");
        if (!loaded) throw std::runtime_error("the interstitial is not loaded");
        service.state_.inter_showing = true;
        ++service.state_.inter_shown;
        if (listener) listener(AdEvent::opening);
    }
    void destroy() override {
        live();
        service.report_("inter-destroy");
        destroyed = true;
        service.state_.inter_unit.clear();
        service.state_.inter_loaded = false;
    }
    void advance(double dt) {
        if (!loading || destroyed) return;
        pending -= dt;
        if (pending > 0) return;
        loading = false;
        if (service.fail_) {
            if (listener) listener(AdEvent::failed_to_load);
            return;
        }
        loaded = true;
        service.state_.inter_loaded = true;
        if (listener) listener(AdEvent::loaded);
    }

    SimAdService& service;
    std::string unit;
    AdListener listener;
    double pending = 0;
    bool loading = false;
    bool loaded = false;
    bool destroyed = false;

private:
    void live() const {
        if (destroyed) throw std::runtime_error("the interstitial was destroyed");
    }
};

SimAdService::SimAdService(double latency_seconds, bool fail_every_load, Reporter report)
    : latency_(latency_seconds), fail_(fail_every_load), report_(std::move(report)) {}

SimAdService::~SimAdService() = default;

void SimAdService::initialize(const std::string& app_id) { report_("init " + app_id); }

std::shared_ptr<BannerAd> SimAdService::create_banner(const std::string& unit, AdSize, AdPosition) {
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
    if (auto b = banner_.lock()) b->advance(dt);
    if (auto i = inter_.lock()) i->advance(dt);
}

void SimAdService::close_interstitial() {
    if (!state_.inter_showing) return;
    state_.inter_showing = false;
    if (auto i = inter_.lock(); i && i->listener) i->listener(AdEvent::closed);
}

}  // namespace eng
