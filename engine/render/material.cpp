/*
 * Looks up shaders in a fixed table and material values in maps keyed by name, where a name that
 * was never set yields the caller's fallback.
 */
#include "engine/render/material.h"

#include <array>

namespace eng {

const Shader* find_shader(const std::string& name) {
    // Never resized after construction, so returned pointers stay valid.
    static const std::array<Shader, 4> kShaders{{{"Standard"}, {"Unlit"}, {"Sprite"}, {"UI/Unlit/Detail"}}};
    for (const auto& s : kShaders)
        if (s.name == name) return &s;
    return nullptr;
}

Vec4 Material::color(const std::string& name, Vec4 fallback) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

float Material::get_float(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

}  // namespace eng
