#pragma once
// The catch log as one picture to keep or send: what its screen shows, on one page 1080 pixels
// wide, every text at least 32 px tall: the favourite, a bar per set with its name beside it, the
// table per set, and the last play over where its paws landed (or a kind word where none did).
#include "engine/render/image.h"
#include "engine/render/text_renderer.h"
#include "game/catch_log/report.h"
#include "game/catch_log/report_text.h"

eng::Image draw_catch_log_page(const CatchLog_report& report, const CatchLog_translate& translate,
                               eng::TextRenderer& font);
