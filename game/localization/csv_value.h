#pragma once
// A translation table cell after typing, and a table row keyed by column name.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

using CSVValue = std::variant<std::int32_t, float, std::string>;
using CSVRow = std::map<std::string, CSVValue, std::less<>>;
