#pragma once
// The creature sets' names from their records, so that a set-by-set test covers a new set too.
#include <vector>

#include "content/chase/set_records.h"

namespace test {

inline std::vector<const char*> creature_set_names() {
    std::vector<const char*> names;
    for (const content::CreatureSetRecord& r : content::creature_set_records()) names.push_back(r.name.c_str());
    return names;
}

}  // namespace test
