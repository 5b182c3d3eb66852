#pragma once
// What the menu's panels share: their buttons' tint, their titles' colour and the smallest text an
// owner reads on them, in UI units (about 34 px on a 1080-wide phone, 23 px on a 3:4 tablet).
#include "content/common/build.h"

namespace content {

inline const eng::Vec4 kMenuButton = rgb(255, 250, 240);
inline const eng::Vec4 kMenuTitle = rgb(255, 236, 200);
inline constexpr int kMenuText = 64;

}  // namespace content
