// libFuzzer target: the translation table reader and its lookups on arbitrary bytes, in both
// number cultures. Beyond not crashing, every text code a row holds must find a row with that code.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "game/localization/CSVReader.h"

namespace {

void check(std::string_view text, const NumberCulture& culture) {
    const CSVObject table = CSVReader::Read(text, culture);
    for (const CSVRow& row : table.dict) {
        const auto code = row.find("CODE");
        if (code == row.end()) continue;
        const auto* text_code = std::get_if<std::string>(&code->second);
        if (!text_code) continue;
        const CSVRow* found = table.GetDataByCode(*text_code);
        if (found == nullptr || std::get<std::string>(found->at("CODE")) != *text_code) __builtin_trap();
    }
    table.GetDataByCode("");
    table.GetDataByCode(text.substr(0, 16));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(text, kPointDecimalCulture);
    check(text, kCommaDecimalCulture);
    return 0;
}
