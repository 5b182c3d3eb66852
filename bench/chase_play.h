#pragma once
// The shipped chase play (ladybugs, or another set) on a test platform, for benchmarks.
#include <sstream>
#include <string>

#include "content/content.h"
#include "engine/backend/sim/trace_mixer.h"
#include "engine/core/world.h"
#include "game/core/Obj_set_manager.h"
#include "game/core/Statics.h"
#include "tests/support/test_world.h"

namespace bench {

struct ChasePlay {
    explicit ChasePlay(int max_obj, const std::string& set = "Ladybugs") {
        Statics::reset();
        Statics::max_obj = max_obj;
        tw.platform.mixer = std::make_unique<eng::TraceMixer>(trace);
        content::register_all(*tw.world);
        Statics::target_obj_set_info = tw.platform.resources.template_at("ObjectSets/" + set)->get<Obj_set_manager>();
        tw.world->load_scene("GamePlay_ios");
        tw.step();
        // The play caps its field for owners; a benchmark crowd goes past the cap on purpose.
        Statics::target_objs_count = max_obj;
    }
    ~ChasePlay() { Statics::reset(); }
    // A held touch leaves a trail of click effects; one on a creature adds a hit effect.
    void touch_for(int frames, eng::Vec2 at) {
        tw.platform.input.touches = {{0, at}};
        tw.steps(frames);
        tw.platform.input.touches.clear();
    }
    std::ostringstream sink;
    eng::Trace trace{sink};
    test::TestWorld tw;
};

}  // namespace bench
