#include "content/play_ui/session_end.h"

#include "content/common/build.h"
#include "content/common/ui_build.h"
#include "engine/core/world.h"
#include "game/localization/Label_localized.h"
#include "game/session/Play_session.h"

namespace content {

Play_session& add_session_end(eng::World& w, eng::Node& ui) {
    eng::Node& end = ui.add_child("session_end");
    // Below the play controls' buttons, which stay in use: the owner unlocks and closes as ever.
    picture(end, "fx_dim", 8000, 8000, rgb(12, 10, 28, 170), 5);
    eng::Node& paw = end.add_child("session_paw");
    paw.set_local_position({0, 300, 0});
    picture(paw, "fx_paw", 620, 620, rgb(255, 236, 200, 230), 6);
    auto& count = text(end, "label_session_catches", "0", {0, -250}, 320, 7, rgb(255, 236, 200));
    auto& words = localized(text(end, "label_session_caught", "", {0, -520}, 80, 7), "SESSION_CAUGHT");
    words.set_width(1500);
    end.set_active(false);

    auto& session = w.create("PlaySession").add<Play_session>();
    session.session_end = &end;
    session.label_catches = &count;
    session.label_words = words.node().get<Label_localized>();
    return session;
}

}  // namespace content
