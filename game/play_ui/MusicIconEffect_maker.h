#pragma once
// Music notes over the scare object in play: while it stands at its start height, a note rises at
// its horizontal position four times a second, tilts, shrinks away and is removed.
#include <optional>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/routine.h"
#include "game/core/SceneObj_manager.h"

class MusicIconEffect_maker : public eng::Behaviour<MusicIconEffect_maker> {
public:
    static constexpr std::string_view kType = "MusicIconEffect_maker";
    // Named in a missing-object error.
    static constexpr auto ref_fields() {
        return std::tuple{eng::RefField{"musicIcon_prefab", &MusicIconEffect_maker::musicIcon_prefab}};
    }

    eng::Ref<eng::Node> musicIcon_prefab;
    std::optional<SceneObj_manager> ugm;

    // Scare objects are laid out in stage units; this many make one world unit at the notes.
    static constexpr float kStageUnitsPerWorldUnit = 77.26433f;
    static constexpr float kTemplateLocalY = -4.0f;
    static constexpr double kFirstWaitSeconds = 1.88;
    static constexpr double kNoteEverySeconds = 0.25;
    // How far below its start height the object may be and still get notes.
    static constexpr float kUpTolerance = 1.0f;
    static constexpr float kRiseSeconds = 3.0f;

    void awake() override;
    void start() override;

    float get_target_musicIcon_x(const eng::Node& targetObj) const;
    eng::Routine IEnum_make_oneEffect();

private:
    eng::Routine spawn_notes();
    // The scare object in play when it is up, else null.
    eng::Node* object_up() const;
};
