#pragma once
// The catch log as one text document, a line per record:
//   catch_log 1
//   heat 12 20 CELL:COUNT ...                                       (the last session's touches)
//   total chase|scare SET SESSIONS MS TOUCHES CATCHES TAPS          (folded sessions, per set)
//   session chase|scare SCENE SET MS TOUCHES CATCHES TAPS           (oldest first)
// Names are percent-escaped so that a field never holds a space; counts are decimal, never negative.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/catch_log/history.h"

inline constexpr int kCatchLogFormat = 1;

std::string write_catch_log(const CatchLog_history& history);
// Nothing, with the reason in `problem`, for text of another format or with any line out of shape
// (an unknown record, a missing or extra field, a negative or non-decimal count, a cell off the grid).
// Given `dropped`, a line out of shape after the first costs only itself: it is left out and named there.
// A count beyond kCatchLogMostCount cannot be real: it is read as that bound, and `capped` says how many were.
std::optional<CatchLog_history> read_catch_log(std::string_view text, std::string& problem,
                                               std::size_t* capped = nullptr,
                                               std::vector<std::string>* dropped = nullptr);
