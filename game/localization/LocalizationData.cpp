/*
 * Loads one language's table when constructed and answers lookups from it. Init can run again to
 * reload after `language` changes; GetValueByCode then reads whatever table is in place.
 */
#include "game/localization/LocalizationData.h"

#include <utility>
#include <variant>

#include "engine/core/format.h"
#include "engine/core/platform.h"
#include "game/localization/CSVReader.h"

namespace {

// Turns a cell back into text, since the reader may have stored it as a number. Once text and
// int32 are ruled out, only float is left for std::get.
std::string text_form(const CSVValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::to_string(*integer);
    return eng::format_number(std::get<float>(value));
}

}  // namespace

LocalizationData::LocalizationData(std::string language_, eng::Platform& platform)
    : language(std::move(language_)), platform_(&platform) {
    Init();
}

std::string LocalizationData::resource_path(std::string_view language) {
    return "Localization/" + std::string(language) + "/translation";
}

void LocalizationData::Init() {
    const std::string path = resource_path(language);
    const std::optional<std::string> text = platform_->resources.text(path);
    if (!text) {
        platform_->log->warn("There is no localization table at " + path + "; " + language +
                             " texts fall back to their defaults");
        // Drops rows from an earlier load, so a failed reload cannot leave another language's
        // texts behind.
        csv = CSVObject();
        return;
    }
    csv = CSVReader::Read(*text);
}

std::string LocalizationData::GetValueByCode(std::string_view code, std::string_view defaultString,
                                             std::string_view columnName) const {
    if (const CSVRow* row = csv.GetDataByCode(code)) {
        const auto cell = row->find(columnName);
        // A cell holding empty text counts as found and returns without a warning. An unknown code
        // and a row without this column both fall through to the default.
        if (cell != row->end()) return text_form(cell->second);
    }
    platform_->log->warn(std::string(kErrorLine) + std::string(code));
    return std::string(defaultString);
}
