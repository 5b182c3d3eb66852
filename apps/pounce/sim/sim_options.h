#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/device.h"

namespace pounce {

struct SimOptions {
    std::uint64_t seed = 1;
    int width = 1080;
    int height = 1920;
    eng::PlatformKind platform = eng::PlatformKind::android;
    std::string language = "English";
    int fps = 60;
    std::string prefs_file;
    double ads_latency = 0.5;
    bool ads_fail = false;
    std::string script = "-";
};

// Parses the arguments after "sim"; on failure returns nullopt and sets `error`.
std::optional<SimOptions> parse_sim_options(const std::vector<std::string>& args, std::string& error);

}  // namespace pounce
