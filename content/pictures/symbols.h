#pragma once
// The symbols that pictures are made of, each drawn into the canvas's current box.
#include "content/pictures/canvas.h"

namespace content::symbols {

inline constexpr eng::Rgba8 kInk{40, 28, 60, 255};
inline constexpr eng::Rgba8 kWhite{255, 255, 255, 255};
inline constexpr eng::Rgba8 kBlack{25, 22, 30, 255};

void ladybug(Canvas& c);
void mouse(Canvas& c);
void beetle(Canvas& c);
void fish(Canvas& c);
void butterfly(Canvas& c);
void fly(Canvas& c);
void bird(Canvas& c);
void cat(Canvas& c);
void wolf(Canvas& c);
void zombie(Canvas& c);
void vacuum(Canvas& c);

void speaker(Canvas& c, bool on);
void vibration(Canvas& c, bool on);
void digit(Canvas& c, int n);
void back_arrow(Canvas& c);
void cross(Canvas& c);
void info(Canvas& c);
void power(Canvas& c);
void heart(Canvas& c);
void alarm(Canvas& c);
void gear(Canvas& c);
void globe(Canvas& c);
void padlock(Canvas& c, bool locked);
void resting_paw(Canvas& c, bool filtered);
// 0 minutes: no limit.
void session_clock(Canvas& c, int minutes);
// 1 small, 2 normal, 3 large.
void creature_size(Canvas& c, int size);
// The paw-proof lock: a padlock in the ring a held press fills, or a bare padlock.
void held_lock(Canvas& c, bool hold);
// Prey-like motion: a mouse darting off with streaks behind it, or a mouse alone.
void darting_mouse(Canvas& c, bool darting);
// The ring round the play screen's lock that fills while it is held: `share` of it from twelve
// o'clock, clockwise.
void hold_ring(Canvas& c, float share);
void more_dots(Canvas& c);
// The menu's title picture, across the whole canvas.
void title_art(Canvas& c);
// An arrow rising out of a tray: hand the picture on (keep it, send it).
void share_out(Canvas& c);

void ring_burst(Canvas& c);
void star(Canvas& c);
// The fill comes first, then the outline; the same colour for both gives a flat print, as on the
// menu backdrop.
void paw(Canvas& c, eng::Rgba8 colour, eng::Rgba8 line);
void splash(Canvas& c);

}  // namespace content::symbols
