#pragma once
// An animation controller's parameters: named bools and integers that content declares and
// game code sets. What the parameters show is up to the model that reads them.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace eng {

class Animator : public Behaviour<Animator> {
public:
    static constexpr std::string_view kType = "Animator";

    void add_bool(const std::string& name, bool value = false) { bools_[name] = value; }
    void add_integer(const std::string& name, int value = 0) { integers_[name] = value; }

    // A parameter that was never declared is not created: the call warns and does nothing,
    // and a read gives false or 0.
    void set_bool(std::string_view name, bool value);
    bool get_bool(std::string_view name) const;
    void set_integer(std::string_view name, int value);
    int get_integer(std::string_view name) const;

private:
    void warn_unknown(std::string_view kind, std::string_view name) const;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> integers_;
};

}  // namespace eng
