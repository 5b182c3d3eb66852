#pragma once
// What a content record lacks, a line per piece naming the record; and the refusal to start with
// an incomplete one, which would otherwise play silently wrong (no sound, a blank ground).
#include <string>
#include <utility>
#include <vector>

namespace content {

class RecordGaps {
public:
    explicit RecordGaps(std::string record) : record_(std::move(record)) {}
    void lacks(bool missing, const std::string& piece) {
        if (missing) gaps_.push_back(record_ + ": " + piece);
    }
    std::vector<std::string> take() { return std::move(gaps_); }

private:
    std::string record_;
    std::vector<std::string> gaps_;
};

// Throws std::logic_error naming every gap of every record, when there is one.
void refuse_gaps(const std::vector<std::string>& gaps);

// The same over every record of a list, each looked over by `gaps_of`.
template <class Record>
void refuse_gaps(const std::vector<Record>& records, std::vector<std::string> (*gaps_of)(const Record&)) {
    std::vector<std::string> gaps;
    for (const Record& r : records)
        for (std::string& gap : gaps_of(r)) gaps.push_back(std::move(gap));
    refuse_gaps(gaps);
}

}  // namespace content
