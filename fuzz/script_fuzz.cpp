// The simulator's script parser and option parser on arbitrary bytes. The input is parsed as a
// script, and again as command-line arguments, one argument a line. A script that parses must
// hold only what the runner can carry out: finite numbers, floats where it keeps floats, frame
// counts it can count.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "apps/pounce/sim/script.h"
#include "apps/pounce/sim/sim_options.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void check_point(pounce::cmd::Point p) { check(std::isfinite(p.x) && std::isfinite(p.y)); }

void check_command(const pounce::Command& c) {
    check(c.line > 0);
    if (const auto* f = std::get_if<pounce::cmd::Frames>(&c.action)) check(f->count <= 1'000'000'000);
    // The runner counts up to 1000 frames a second.
    if (const auto* s = std::get_if<pounce::cmd::Seconds>(&c.action))
        check(std::isfinite(s->seconds) && s->seconds >= 0 && s->seconds * 1000.0 <= 1e9);
    if (const auto* t = std::get_if<pounce::cmd::TimeScale>(&c.action))
        check(t->scale >= 0 && t->scale <= pounce::kMaxTimeScale);
    if (const auto* t = std::get_if<pounce::cmd::Touch>(&c.action)) {
        check(!t->points.empty() && t->points.size() <= pounce::kMaxTouches);
        for (auto p : t->points) check_point(p);
    }
    if (const auto* k = std::get_if<pounce::cmd::Click>(&c.action)) check_point(k->at);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const pounce::Script script = pounce::parse_script(text);
    if (script.error)
        check(script.error->line > 0 && !script.error->message.empty());
    else
        for (const pounce::Command& c : script.commands) check_command(c);

    std::vector<std::string> args;
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        args.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    std::string error;
    if (const auto o = pounce::parse_sim_options(args, error)) {
        check(o->width >= 1 && o->height >= 1 && o->width <= 16384 && o->height <= 16384);
        check(o->fps >= 1 && o->fps <= 1000);
        check(std::isfinite(o->ads_latency) && o->ads_latency >= 0);
    } else {
        check(!error.empty());
    }
    return 0;
}
