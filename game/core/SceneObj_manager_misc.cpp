// The toolkit's geometry and arithmetic, resource loading, simple material and test line.
#include <cmath>
#include <limits>

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "game/core/SceneObj_manager.h"

bool SceneObj_manager::are_twoObjs_in_distance(const eng::Node& obj1, const eng::Node& obj2,
                                               float standard_dist) const {
    return glm::distance(obj1.position(), obj2.position()) <= standard_dist;
}

// Height is ignored: (0, 5, 0) and (3, 0, 4) are 3 + 4 = 7 apart.
float SceneObj_manager::get_manhattan_distance_usingXZ(const eng::Node& node1, const eng::Node& node2) const {
    const eng::Vec3 a = node1.position();
    const eng::Vec3 b = node2.position();
    return std::abs(a.x - b.x) + std::abs(a.z - b.z);
}

// An axis that is not chosen takes no draw, so the flags also decide how far the shared random
// sequence advances.
eng::Vec3 SceneObj_manager::make_position_randomError(eng::Vec3 pos, bool is_using_x, bool is_using_y, bool is_using_z,
                                                      float x_error_gap, float y_error_gap, float z_error_gap) {
    eng::Random& random = world_->platform().random;
    if (is_using_x) pos.x += random.range(-x_error_gap, x_error_gap);
    if (is_using_y) pos.y += random.range(-y_error_gap, y_error_gap);
    if (is_using_z) pos.z += random.range(-z_error_gap, z_error_gap);
    return pos;
}

// Gives the place of current_val in the range as a percentage: 15 between 10 and 20 gives 50, 25
// gives 150 and 5 gives -50. A reversed range works too: 15 from 20 to 10 is -5 / -10, again 50.
int SceneObj_manager::get_score_max100(float min_val, float max_val, float current_val) const {
    const float score = std::trunc((current_val - min_val) / (max_val - min_val) * 100.0f);
    // An empty range gives no number; converting one to int would be undefined.
    if (std::isnan(score)) return 0;
    // As a float this bound is 2147483648, so >= catches every value too large for an int. It also
    // catches the positive infinity from an empty range with current_val above it.
    if (score >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (score <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(score);
}

eng::Vec4 SceneObj_manager::make_color(int r, int g, int b, int a) const { return color_from_bytes(r, g, b, a); }

const eng::Texture* SceneObj_manager::get_img_in_ResourcesFolder(const std::string& path) const {
    return world_->platform().resources.texture_at(path);
}

NodeArray SceneObj_manager::resource_loadALL(const std::string& parentfolder, std::string_view exception_name) const {
    NodeArray out;
    for (eng::Node* n : world_->platform().resources.load_all(parentfolder)) {
        // Checked before the name is read, since a null entry has none.
        if (!n) eng::throw_missing(("an entry under '" + parentfolder + "' is not a node template").c_str());
        if (n->name() != exception_name) out.emplace_back(n);
    }
    return out;
}

eng::MaterialRef SceneObj_manager::MakeSimpleMaterial(TARGET_MAT, eng::Vec4 color) const {
    // Each call builds a new material, so recolouring one does not touch those made earlier.
    auto material = std::make_shared<eng::Material>(eng::find_shader("UI/Unlit/Detail"));
    material->transient = true;
    material->set_color("_Color", color);
    return material;
}

void SceneObj_manager::make_testLine_betweenObjs(const eng::Node& obj1, const eng::Node& obj2) {
    const std::string name = obj1.name() + "_line";
    const std::string other = obj2.name() + "_line";
    const eng::Vec3 from = obj1.position();
    const eng::Vec3 to = obj2.position();
    // Names and positions were copied above because a removal may hit an argument: if obj1 is "a"
    // and obj2 is "a_line", this destroys obj2.
    destroy_gameObj_byName_ifExist(name);
    destroy_gameObj_byName_ifExist(other);
    eng::Node& line = world_->create(name);
    // The points are fixed values, so the line does not follow the nodes when they move.
    line.add<eng::LineRenderer>().points = {from, to};
}
