#pragma once
// Tall-screen correction for portrait scenes: the aspect is height over width.
#include <string_view>

#include "game/screen/FHD_corrector_base.h"

class FHD_corrector_xs : public eng::Behaviour<FHD_corrector_xs, FHD_corrector_base> {
public:
    static constexpr std::string_view kType = "FHD_corrector_xs";
    static constexpr double kThreshold = 1.3333333;

protected:
    float aspect(const eng::Screen& s) const override {
        return static_cast<float>(s.height) / static_cast<float>(s.width);
    }
    double threshold() const override { return kThreshold; }
};
