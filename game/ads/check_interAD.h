#pragma once
// The play scenes' interstitial timer: once a play scene has stayed loaded for 30 s of real time,
// the next menu start may show an interstitial. The routine belongs to the scene's controller
// and so dies with the scene.
#include "engine/core/routine.h"

inline constexpr double kInterAdRealSeconds = 30.0;

eng::Routine IEnum_check_interAD();
