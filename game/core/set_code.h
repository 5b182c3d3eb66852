#pragma once
// A creature set's translation code, made from its name: "Ladybugs" -> "SET_LADYBUGS". The menu's
// buttons and the catch log both name a set by it.
#include <string>
#include <string_view>

std::string set_code(std::string_view set);
