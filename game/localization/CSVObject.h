#pragma once
// A parsed translation table: rows in file order, looked up by their "CODE" column.
#include <string_view>
#include <vector>

#include "game/localization/csv_value.h"

class CSVObject {
public:
    std::vector<CSVRow> dict;

    // The first row whose "CODE" is the text `code` (case-sensitive), or null. Rows without a "CODE"
    // entry are passed over; a code that was read as a number never matches.
    const CSVRow* GetDataByCode(std::string_view code) const;
    void SetDictionary(std::vector<CSVRow> rows);
};
