/*
 * Keeps a base height and a running offset; each get_my_rootY() call advances the offset, so call
 * it once per creature placed.
 */
#pragma once
// Hands out flying heights: base + 0.5, + 1.0, ... + 2.5, + 0, then again.
#include <string_view>

#include "engine/core/node.h"

class HeightMap_for_flyingObj : public eng::Behaviour<HeightMap_for_flyingObj> {
public:
    static constexpr std::string_view kType = "HeightMap_for_flyingObj";
    float standard_rootY = 0.0f;
    float index_y = 0.0f;

    void start() override;
    float get_my_rootY();
    void set_my_rootY(eng::Node& obj, float rootY);
};
