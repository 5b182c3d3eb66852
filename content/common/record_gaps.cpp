/*
 * Joins all gaps with "; " into one exception, so a single failure names them all.
 */
#include "content/common/record_gaps.h"

#include <stdexcept>

namespace content {

void refuse_gaps(const std::vector<std::string>& gaps) {
    if (gaps.empty()) return;
    std::string all;
    for (const std::string& gap : gaps) all += (all.empty() ? "" : "; ") + gap;
    throw std::logic_error(all);
}

}  // namespace content
