#pragma once
// Owns the advertising client's banner and interstitial. Made by the first menu start, it lives
// for the rest of the run; scene controllers find it by its node's name, "Ad_manager".
#include <memory>
#include <optional>
#include <string_view>

#include "engine/ads/ad_client.h"
#include "engine/core/event_hook.h"
#include "engine/core/node.h"
#include "engine/core/routine.h"
#include "engine/device/device.h"
#include "game/ads/ad_ids.h"
#include "game/core/SceneObj_manager.h"

class GET_CURRENT_OS {
public:
    explicit GET_CURRENT_OS(const eng::Device* device = nullptr) : device_(device) {}
    bool is_this_android() const;

private:
    const eng::Device* device_;
};

class Ad_manager : public eng::Behaviour<Ad_manager> {
public:
    static constexpr std::string_view kType = "Ad_manager";

    std::shared_ptr<eng::BannerAd> banner_ad;
    std::shared_ptr<eng::InterstitialAd> interstitial_ad;
    eng::EventHook OnAdLoadedEvent;
    eng::EventHook OnAdFailedToLoadEvent;
    eng::EventHook OnAdOpeningEvent;
    eng::EventHook OnAdFailedToShowEvent;
    eng::EventHook OnUserEarnedRewardEvent;
    eng::EventHook OnAdClosedEvent;
    eng::EventHook OnAdLeavingApplicationEvent;
    bool is_banner_loaded = false;
    std::optional<SceneObj_manager> ugm;
    GET_CURRENT_OS get_currentOS;

    static constexpr double kStepSeconds = 0.18;

    void awake() override;
    void start() override;
    eng::Routine IEnum_operate_start();
    void request_banner();
    void request_interstitial();
    eng::AdRequest create_ad_request() const;
    void request_interAd_show();
    void hide_banner();
    void show_banner();
    eng::Routine IEnum_show_banner();

private:
    void on_ad_event(eng::AdEvent e);
    eng::AdClient& client();
    // Client errors are dropped: nothing is shown to the owner and nothing is retried.
    template <class F>
    void swallowing(F&& f) {
        try {
            f();
        } catch (const std::exception&) {
        }
    }
    AdIds ids_;
    // The last word from the scenes was "hide": a banner made or shown after it stays hidden.
    bool banner_hidden_ = false;
};
