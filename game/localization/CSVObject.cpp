/*
 * Holds the rows and finds one by a linear scan. The returned pointer leads into `dict`, so
 * replacing or resizing the rows invalidates it.
 */
#include "game/localization/CSVObject.h"

#include <utility>

const CSVRow* CSVObject::GetDataByCode(std::string_view code) const {
    for (const CSVRow& row : dict) {
        const auto it = row.find("CODE");
        if (it == row.end()) continue;
        const auto* text = std::get_if<std::string>(&it->second);
        if (text != nullptr && *text == code) return &row;
    }
    return nullptr;
}

void CSVObject::SetDictionary(std::vector<CSVRow> rows) { dict = std::move(rows); }
