#pragma once
// Tall-screen correction for landscape scenes: the aspect is width over height.
#include <string_view>

#include "game/screen/FHD_corrector_base.h"

class FHD_corrector_xs_landscape : public eng::Behaviour<FHD_corrector_xs_landscape, FHD_corrector_base> {
public:
    static constexpr std::string_view kType = "FHD_corrector_xs_landscape";
    static constexpr double kThreshold = 1.33333333;

protected:
    float aspect(const eng::Screen& s) const override {
        return static_cast<float>(s.width) / static_cast<float>(s.height);
    }
    double threshold() const override { return kThreshold; }
};
