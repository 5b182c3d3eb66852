/*
 * Reads the advertising identifiers from configuration text and picks the unit for a platform.
 * parse_ad_ids starts from the test units, overwrites a field only with a value of the right form
 * and reports what it refuses; banner_unit and interstitial_unit then choose from the result.
 */
#include "game/ads/ad_ids.h"

#include <algorithm>
#include <cctype>

namespace {

bool digits(std::string_view s, std::size_t n) {
    if (s.size() != n) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool id_of_form(std::string_view id, char separator) {
    constexpr std::string_view prefix = "ca-app-pub-";
    if (id.substr(0, prefix.size()) != prefix) return false;
    id.remove_prefix(prefix.size());
    // 27 is 16 digits, the separator and 10 digits. Testing the length first keeps id[16] and
    // substr(17) in range.
    return id.size() == 27 && digits(id.substr(0, 16), 16) && id[16] == separator && digits(id.substr(17), 10);
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

bool is_app_id(std::string_view id) { return id_of_form(id, '~'); }
bool is_ad_unit(std::string_view id) { return id_of_form(id, '/'); }

AdIds parse_ad_ids(std::string_view text, std::vector<std::string>& problems) {
    AdIds ids{"", kTestBannerAndroid, kTestBannerIos, kTestInterstitialAndroid, kTestInterstitialIos};
    // Ties a key in the text to the field it fills; `unit` selects the '/' form over the '~' form.
    struct Key {
        const char* name;
        std::string* value;
        bool unit;
    };
    const Key keys[] = {{"app_id", &ids.app_id, false},
                        {"banner_android", &ids.banner_android, true},
                        {"banner_ios", &ids.banner_ios, true},
                        {"interstitial_android", &ids.interstitial_android, true},
                        {"interstitial_ios", &ids.interstitial_ios, true}};
    // Lines split by hand: a string stream would bring the C++ streams into the web page's download.
    int line_no = 0;
    for (std::size_t at = 0; at < text.size();) {
        // On a last line without a newline, find returns npos and min turns it into the text's
        // length; `at` then passes the end and the loop stops.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Counted before blank and '#' lines are skipped, so messages give the line's true place
        // in the text.
        ++line_no;
        const std::string_view l = trim(line);
        if (l.empty() || l.front() == '#') continue;
        const auto eq = l.find('=');
        // A line without '=' is all key with an empty value, so a bare "banner_ios" is refused as
        // an invalid unit, not as an unknown key.
        const std::string_view key = trim(l.substr(0, eq == std::string_view::npos ? l.size() : eq));
        const std::string_view value = eq == std::string_view::npos ? std::string_view{} : trim(l.substr(eq + 1));
        const Key* k = nullptr;
        for (const Key& candidate : keys)
            if (key == candidate.name) k = &candidate;
        if (!k) {
            problems.push_back("ad identifiers, line " + std::to_string(line_no) + ": unknown key '" +
                               std::string(key) + "'");
            continue;
        }
        // A key may come more than once; the last valid value wins.
        if (k->unit ? is_ad_unit(value) : is_app_id(value)) {
            *k->value = std::string(value);
            continue;
        }
        problems.push_back("ad identifiers, line " + std::to_string(line_no) + ": '" + std::string(value) +
                           "' is not a valid " + (k->unit ? "ad unit" : "application") + " identifier for " + k->name +
                           (k->unit ? "; the test unit is used" : ""));
    }
    // Covers both a missing and a refused app_id, so a refused one yields two messages.
    if (ids.app_id.empty()) problems.push_back("ad identifiers: no valid app_id; ads stay uninitialised");
    return ids;
}

// The test switch outranks the configured units.
std::string banner_unit(const AdIds& ids, bool test, bool android) {
    if (test) return android ? kTestBannerAndroid : kTestBannerIos;
    return android ? ids.banner_android : ids.banner_ios;
}

std::string interstitial_unit(const AdIds& ids, bool test, bool android) {
    if (test) return android ? kTestInterstitialAndroid : kTestInterstitialIos;
    return android ? ids.interstitial_android : ids.interstitial_ios;
}
