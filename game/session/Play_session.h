#pragma once
// Ends a play after the session length the owner chose, on a catch: once the time is up no new
// creature or scare object comes, the creatures on the field slow down so the cat can finish the
// hunt, and when the last one is gone (or half a minute later) a calm end screen stays until the
// owner unlocks and closes the play. With an unlimited session it does nothing at all.
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/routine.h"
#include "engine/ui/label.h"
#include "game/core/Cat_options.h"

class CatchLog_recorder;
class Label_localized;
class SceneManager_game1;
class SceneManager_HATE;
class TouchEffect_manager;

// When a mixed play moves on to its next set the scene loads again; the session's start rides on
// the set rotation object, which survives those loads and goes when the menu starts.
class Session_clock : public eng::Behaviour<Session_clock> {
public:
    static constexpr std::string_view kType = "Session_clock";
    double started_at = 0.0;
};

class Play_session : public eng::Behaviour<Play_session> {
public:
    static constexpr std::string_view kType = "Play_session";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"session_end", &Play_session::session_end},
                          eng::RefField{"label_catches", &Play_session::label_catches},
                          eng::RefField{"label_words", &Play_session::label_words},
                          eng::RefField{"catch_log", &Play_session::catch_log},
                          eng::RefField{"chase", &Play_session::chase},
                          eng::RefField{"scare", &Play_session::scare},
                          eng::RefField{"touch", &Play_session::touch}};
    }

    eng::Ref<eng::Node> session_end;  // inactive until the session ends
    eng::Ref<eng::Label> label_catches;
    eng::Ref<Label_localized> label_words;  // what the count counts, or a kind word for none
    eng::Ref<CatchLog_recorder> catch_log;
    eng::Ref<SceneManager_game1> chase;  // one of these two
    eng::Ref<SceneManager_HATE> scare;
    eng::Ref<TouchEffect_manager> touch;
    Cat_options cat_options;

    static constexpr double kFinishSeconds = 30.0;
    // Creatures still about then run for the nearest edge; any not off by this time fade away.
    static constexpr double kLeaveSeconds = 4.0;
    static constexpr float kFinishPace = 0.5f;
    static constexpr double kMusicFadeSeconds = 2.0;
    static constexpr int kMusicFadeSteps = 10;

    void start() override;
    eng::Routine IEnum_run_session(double seconds);

private:
    double session_started_at();
    eng::Routine finish_hunt();
    eng::Routine clear_field(SceneManager_game1& game);
    eng::Routine fade_music();
    void show_end();
};
