// The simulator's script parser and option parser on arbitrary bytes. The input is parsed as a
// script, and again as command-line arguments, one argument a line. A script that parses must
// hold only what the runner can carry out: finite numbers, floats where it keeps floats, frame
// counts it can count.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "apps/pounce/sim/script.h"
#include "apps/pounce/sim/sim_options.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void check_command(const pounce::Command& c) {
    check(c.line > 0 && !c.verb.empty());
    for (double v : c.numbers) check(std::isfinite(v));
    if (c.verb == "touch" || c.verb == "click" || c.verb == "timescale")
        for (double v : c.numbers) check(std::abs(v) <= std::numeric_limits<float>::max());
    if (c.verb == "frames" || c.verb == "seconds") {
        check(c.numbers.size() == 1 && c.numbers[0] >= 0);
        // The runner counts up to 1000 frames a second.
        check(c.numbers[0] * (c.verb == "seconds" ? 1000.0 : 1.0) <= 1e9);
    }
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
