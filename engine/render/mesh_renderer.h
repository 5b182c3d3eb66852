#pragma once
// Draws a primitive mesh with a shared material, in the node's space.
#include "engine/core/node.h"
#include "engine/render/material.h"

namespace eng {

// plane: 10 x 10 in x-z facing +y; box: unit cube; sphere: diameter 1; quad: 1 x 1 in x-y facing -z.
enum class Mesh { plane, box, sphere, quad, cylinder };

class MeshRenderer : public Behaviour<MeshRenderer> {
public:
    static constexpr std::string_view kType = "MeshRenderer";
    Mesh mesh() const { return mesh_; }
    void set_mesh(Mesh m) { set_shown(mesh_, m); }
    // Shared: changes to the material itself are counted by the material.
    const MaterialRef& shared_material() const { return shared_material_; }
    void set_shared_material(MaterialRef m) { set_shown(shared_material_, std::move(m)); }

private:
    Mesh mesh_ = Mesh::box;
    MaterialRef shared_material_ = std::make_shared<Material>();
};

}  // namespace eng
