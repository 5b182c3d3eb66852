#pragma once
// Moves and scales its node from the layout authored for a 4:3 screen toward targets authored
// for a long reference screen (aspect 4:3 + 0.832), in proportion to how far the screen's aspect
// exceeds 4:3. Not clamped: longer screens go past the targets. The two correctors differ only
// in how they measure the aspect.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/device/screen.h"

class FHD_corrector_base : public eng::Kind<FHD_corrector_base> {
public:
    // Keep correcting every 0.25 s of scaled time; read once, when the component starts.
    bool is_update = false;
    bool is_using_pos = false;
    eng::Vec3 fhd_pos{0.0f};  // x and y used
    bool is_using_scale = false;
    eng::Vec3 fhd_scale{1.0f};  // x and y used

    void start() override;
    // A new screen size puts the authored layout back and corrects it for the new size, as the
    // start did: the layout follows a resized window at once.
    void update() override;
    void operate_correction();

protected:
    // The aspect as a single-precision quotient of the screen's sides.
    virtual float aspect(const eng::Screen& screen) const = 0;
    // Just below 4/3.
    virtual double threshold() const = 0;

private:
    eng::Routine IEnum_correct();
    void correct_for_screen();

    eng::Screen corrected_for_;
    eng::Vec3 authored_pos_{0.0f};
    eng::Vec3 authored_scale_{1.0f};
    bool twice_ = false;
};
