#pragma once
// One record per scare set: its looks, sound, menu button and texts, read by the scare scene, the
// menu and the gallery. scare_set_gaps names what a record still lacks.
#include <string>
#include <vector>

#include "content/scare/scare_settings.h"
#include "game/core/Statics.h"
#include "game/scare/SceneManager_HATE.h"

namespace content {

class Canvas;

struct ScareSetRecord {
    HATE_MODE mode;                                                                // what its button chooses
    std::vector<eng::Node*> (*looks)(eng::Node& stage, const std::string& sound);  // as templates
    SceneManager_HATE::ObjSet SceneManager_HATE::*slot;                            // where the play keeps them
    std::string sound;                                                             // looped while one walks
    std::string button;                                                            // its menu button's node,
    std::string handler;                                                           // the menu's handler it calls,
    std::string icon;                                                              // its picture,
    void (*draw_icon)(Canvas&);                                                    // drawn by this,
    std::string caption;                                                           // and its caption's code
    std::string gallery;          // its picture in the gallery, from the repository root
    const ScareSetting* setting;  // where it plays
};

// In the menu's order.
const std::vector<ScareSetRecord>& scare_set_records();

// The record of that mode; none for a mode no record has.
const ScareSetRecord* scare_set_record(HATE_MODE mode);

// What the record lacks, a line each naming the set and the piece; empty when it is whole.
std::vector<std::string> scare_set_gaps(const ScareSetRecord& record);

}  // namespace content
