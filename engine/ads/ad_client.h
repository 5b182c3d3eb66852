#pragma once
// The advertising client the game talks to: initialisation, banner and interstitial ads, ad
// requests and the five events of each ad. A real mobile binding or the simulated service sits
// behind it.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/screen.h"

namespace eng {

// The height in pixels of a standard banner across a screen of this width: 50 units on a phone
// about 360 units wide.
int standard_banner_height(const Screen& screen);

struct AdRequest {
    bool child_directed = false;
    std::vector<std::pair<std::string, std::string>> extras;
    // "child=false color_bg=9B30FF": how traces and logs show a request.
    std::string describe() const;
};

class AdRequestBuilder {
public:
    AdRequestBuilder& tag_for_child_directed_treatment(bool on) {
        request_.child_directed = on;
        return *this;
    }
    AdRequestBuilder& add_extra(std::string key, std::string value) {
        request_.extras.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    AdRequest build() const { return request_; }

private:
    AdRequest request_;
};

enum class AdEvent { loaded, failed_to_load, opening, closed, leaving_application };
enum class AdSize { standard };
enum class AdPosition { bottom };
using AdListener = std::function<void(AdEvent)>;

class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void on_event(AdListener listener) = 0;
    // A loaded banner shows by itself unless it was hidden.
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void on_event(AdListener listener) = 0;
    virtual void load(const AdRequest& request) = 0;
    virtual bool is_loaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
};

class AdClient {
public:
    virtual ~AdClient() = default;
    virtual void initialize(const std::string& app_id) = 0;
    virtual std::shared_ptr<BannerAd> create_banner(const std::string& unit, AdSize size, AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> create_interstitial(const std::string& unit) = 0;
    virtual void set_ios_app_pause_on_background(bool pause) = 0;
    // The pixels at the bottom of the screen that a shown banner covers; 0 while none shows.
    virtual int shown_banner_height(const Screen& screen) const = 0;
    // Called once a frame with the real time passed; loads finish and events fire from here.
    virtual void advance(double real_seconds) = 0;
};

}  // namespace eng
