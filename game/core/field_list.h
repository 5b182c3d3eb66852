#pragma once
// The objects put into the chase field, in the order they came: a list of refs that counts its
// changes, so that whatever is derived from it can tell exactly when to derive it again.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/node.h"

class FieldList {
public:
    using Entries = std::vector<eng::Ref<eng::Node>>;

    FieldList() = default;
    FieldList(const FieldList&) = delete;
    FieldList& operator=(std::initializer_list<eng::Node*> nodes) {
        entries_.assign(nodes.begin(), nodes.end());
        ++changes_;
        return *this;
    }

    void emplace_back(eng::Node* node) {
        entries_.emplace_back(node);
        ++changes_;
    }
    void clear() {
        entries_.clear();
        ++changes_;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    Entries::const_iterator begin() const { return entries_.begin(); }
    Entries::const_iterator end() const { return entries_.end(); }
    const eng::Ref<eng::Node>& operator[](std::size_t i) const { return entries_[i]; }
    // Grows with every change of the list.
    std::uint64_t changes() const { return changes_; }

private:
    Entries entries_;
    std::uint64_t changes_ = 0;
};
