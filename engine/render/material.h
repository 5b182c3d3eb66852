#pragma once
// Materials are shared: every renderer holding the same material sees every change to it.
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
    void set_shader(const Shader* s) { shader_ = s; }
    void set_color(const std::string& name, Vec4 c) { colors_[name] = c; }
    Vec4 color(const std::string& name, Vec4 fallback = Vec4(1.0f)) const;
    void set_float(const std::string& name, float v) { floats_[name] = v; }
    float get_float(const std::string& name, float fallback = 0.0f) const;
    bool has(const std::string& name) const { return colors_.count(name) || floats_.count(name); }

    // Texture of the material, by resource name; empty for none.
    std::string texture;
    // Made at run time: hidden from tools and never saved with a scene.
    bool transient = false;

private:
    const Shader* shader_;
    std::map<std::string, Vec4> colors_;
    std::map<std::string, float> floats_;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace eng
