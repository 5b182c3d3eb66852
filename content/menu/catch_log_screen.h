#pragma once
// The catch log's screen on the info panel: its pages, built on the panel's content beside the
// panel's own page, which it shows instead while the owner looks at the log.
#include "engine/core/node.h"

class CatchLog_screen;

namespace content {

// `info_page` is the panel's own page, `back_key` the menu's back key.
CatchLog_screen& catch_log_screen(eng::Node& content, eng::Node& info_page, eng::Node& back_key);

}  // namespace content
