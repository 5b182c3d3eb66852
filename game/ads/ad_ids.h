#pragma once
// The advertising identifiers: the published test units, and the production ones read from the
// shipped configuration text. Which column applies follows the test switch and the platform.
#include <string>
#include <string_view>
#include <vector>

struct AdIds {
    std::string app_id;
    std::string banner_android, banner_ios;
    std::string interstitial_android, interstitial_ios;
};

inline constexpr const char* kTestBannerAndroid = "ca-app-pub-3940256099942544/6300978111";
inline constexpr const char* kTestBannerIos = "ca-app-pub-3940256099942544/2934735716";
inline constexpr const char* kTestInterstitialAndroid = "ca-app-pub-3940256099942544/1033173712";
inline constexpr const char* kTestInterstitialIos = "ca-app-pub-3940256099942544/5135589807";

bool is_app_id(std::string_view id);
bool is_ad_unit(std::string_view id);

// Parses "key = value" lines; `problems` receives a clear message for every value refused. A
// refused or missing unit falls back to its test unit; without a valid application id app_id
// stays empty.
AdIds parse_ad_ids(std::string_view text, std::vector<std::string>& problems);

// The units in force: test units when `test`, else production; Android's column when `android`.
std::string banner_unit(const AdIds& ids, bool test, bool android);
std::string interstitial_unit(const AdIds& ids, bool test, bool android);
