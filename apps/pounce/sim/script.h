#pragma once
// The simulator's script: one command a line, `#` starts a comment. Parsing checks every line
// before anything runs, so a malformed script runs nothing. Each line becomes one typed command;
// the runner handles every kind, and the compiler says when one is missing.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/input.h"

namespace pounce {

namespace cmd {

struct Point {
    float x = 0;
    float y = 0;
};

// clang-format off
struct Scene { std::string name; };
struct Frames { std::uint64_t count = 0; };
struct Seconds { double seconds = 0; };
struct TimeScale { float scale = 1; };
struct Touch { std::vector<Point> points; };
struct Release {};
struct Click { Point at; };
struct Key { eng::Key key = eng::Key::back; };
struct Press { std::string node; };
struct Buttons {};
struct Dump { std::string node; };
struct Count { std::string tag; };
struct Labels {};
struct Texts {};
struct Statics {};
struct Set {
    std::string field;
    std::string value;
};
struct Prefs {};
struct Ads {};
struct Screenshot { std::string file; };
struct Report {};
struct Seed { std::uint64_t seed = 1; };
struct Hide {};
// clang-format on

}  // namespace cmd

using Action =
    std::variant<cmd::Scene, cmd::Frames, cmd::Seconds, cmd::TimeScale, cmd::Touch, cmd::Release, cmd::Click, cmd::Key,
                 cmd::Press, cmd::Buttons, cmd::Dump, cmd::Count, cmd::Labels, cmd::Statics, cmd::Set, cmd::Prefs,
                 cmd::Ads, cmd::Screenshot, cmd::Report, cmd::Seed, cmd::Texts, cmd::Hide>;

struct Command {
    int line = 0;
    Action action;
};

struct ParseError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<Command> commands;
    std::optional<ParseError> error;
};

// A phone tracks ten fingers or so; a line holding more is a mistake, and each extra touch costs
// every creature in every frame.
inline constexpr std::size_t kMaxTouches = 10;
// Far beyond any useful fast-forward, and small enough that a frame's step stays a number.
inline constexpr int kMaxTimeScale = 100;

Script parse_script(const std::string& text);

// One line per command: the verb, its arguments and what it does, for a usage message.
std::string script_help();

}  // namespace pounce
