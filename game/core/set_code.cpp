/*
 * Uppercases the name byte by byte behind a fixed prefix.
 */
#include "game/core/set_code.h"

#include <cctype>

std::string set_code(std::string_view set) {
    std::string code = "SET_";
    // The cast to unsigned char is needed because toupper is undefined for other negative values.
    for (char c : set) code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}
