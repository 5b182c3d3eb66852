#include "content/content.h"

#include "engine/core/world.h"

namespace content {

void register_all(eng::World&) {}

const char* start_scene() { return ""; }

}  // namespace content
