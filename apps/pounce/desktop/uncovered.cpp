/*
 * Clips the covered rectangle to the area and returns the strips left around it.
 */
#include "apps/pounce/desktop/uncovered.h"

namespace pounce {

std::vector<SDL_Rect> uncovered(int width, int height, const SDL_Rect& covered) {
    const SDL_Rect area{0, 0, width, height};
    SDL_Rect c;
    if (!SDL_IntersectRect(&area, &covered, &c))
        return width > 0 && height > 0 ? std::vector{area} : std::vector<SDL_Rect>{};
    // A 1000x960 area covered by {230, 0, 540, 960} gives no strip above or below, and 230 columns
    // on each side.
    const SDL_Rect parts[] = {
        {0, 0, width, c.y},                           // above
        {0, c.y + c.h, width, height - (c.y + c.h)},  // below
        {0, c.y, c.x, c.h},                           // left
        {c.x + c.w, c.y, width - (c.x + c.w), c.h},   // right
    };
    std::vector<SDL_Rect> out;
    for (const SDL_Rect& r : parts)
        if (r.w > 0 && r.h > 0) out.push_back(r);
    return out;
}

}  // namespace pounce
