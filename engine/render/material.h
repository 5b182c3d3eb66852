#pragma once
// Materials are shared: every renderer holding the same material sees every change to it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace eng {

struct Shader {
    std::string name;
};

// The shaders the frame renderer knows; lookup by name gives none for others.
const Shader* find_shader(const std::string& name);

class Material {
public:
    explicit Material(const Shader* shader = find_shader("Standard")) : shader_(shader) {}

    const Shader* shader() const { return shader_; }
    void set_shader(const Shader* s) {
        if (s != shader_) ++changes_;
        shader_ = s;
    }
    void set_color(const std::string& name, Vec4 c) { set(colors_, name, c); }
    Vec4 color(const std::string& name, Vec4 fallback = Vec4(1.0f)) const;
    void set_float(const std::string& name, float v) { set(floats_, name, v); }
    float get_float(const std::string& name, float fallback = 0.0f) const;
    bool has(const std::string& name) const { return colors_.count(name) || floats_.count(name); }
    // Grows with every change to what the material looks like.
    std::uint64_t changes() const { return changes_; }

    // Texture of the material, by resource name; empty for none.
    const std::string& texture() const { return texture_; }
    void set_texture(std::string name) {
        if (name != texture_) ++changes_;
        texture_ = std::move(name);
    }
    // Made at run time: hidden from tools and never saved with a scene.
    bool transient = false;

private:
    template <class T>
    void set(std::map<std::string, T>& values, const std::string& name, T v) {
        auto [it, added] = values.try_emplace(name, v);
        if (added || bits_differ(it->second, v)) ++changes_;
        it->second = v;
    }

    const Shader* shader_;
    std::string texture_;
    std::map<std::string, Vec4> colors_;
    std::map<std::string, float> floats_;
    std::uint64_t changes_ = 0;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace eng
