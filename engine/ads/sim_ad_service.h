#pragma once
// The simulated ad service: loads finish after a set latency of real time (or always fail),
// events fire as a real service's would, and every call is reported. The desktop draws its ads
// as plainly marked placeholders.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/ad_client.h"

namespace eng {

struct SimAdState {
    std::string banner_unit;  // empty: none
    bool banner_visible = false;
    bool banner_loaded = false;
    std::string inter_unit;
    bool inter_loaded = false;
    bool inter_showing = false;
    int inter_shown = 0;
    // "ads banner=UNIT|none banner_visible=0|1 ..." as the simulator prints it.
    std::string describe() const;
};

class SimAdService : public AdClient {
public:
    using Reporter = std::function<void(const std::string&)>;
    SimAdService(double latency_seconds, bool fail_every_load, Reporter report);
    ~SimAdService() override;

    void initialize(const std::string& app_id) override;
    std::shared_ptr<BannerAd> create_banner(const std::string& unit, AdSize size, AdPosition position) override;
    std::shared_ptr<InterstitialAd> create_interstitial(const std::string& unit) override;
    void set_ios_app_pause_on_background(bool pause) override;
    int shown_banner_height(const Screen& screen) const override;
    void advance(double real_seconds) override;

    const SimAdState& state() const { return state_; }
    // The owner closes a shown interstitial (the desktop's close button).
    void close_interstitial();

private:
    struct SimAd;
    class Banner;
    class Interstitial;

    double latency_;
    bool fail_;
    Reporter report_;
    SimAdState state_;
    std::weak_ptr<Banner> banner_;
    std::weak_ptr<Interstitial> inter_;
};

}  // namespace eng
