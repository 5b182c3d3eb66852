#pragma once
// The simulator's script: one command a line, `#` starts a comment. Parsing checks every line
// before anything runs, so a malformed script runs nothing.
#include <optional>
#include <string>
#include <vector>

namespace pounce {

struct Command {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
    std::vector<double> numbers;
};

struct ParseError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<Command> commands;
    std::optional<ParseError> error;
};

Script parse_script(const std::string& text);

}  // namespace pounce
