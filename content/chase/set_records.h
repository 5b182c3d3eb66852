#pragma once
// One record per creature set: all that the play, the menu, the catch log and the gallery know of
// a set. A new set is one more record, with its looks, ground, sounds and icon drawn elsewhere;
// creature_set_gaps names what a record still lacks.
#include <string>
#include <vector>

namespace eng {
class Node;
class World;
}  // namespace eng

namespace content {

class Canvas;

struct CreatureSetRecord {
    std::string name;                                   // its template's, scripts' and catch log's name
    std::vector<eng::Node*> (*creatures)(eng::World&);  // its looks, as templates
    std::string ground;                                 // the ground's picture
    std::string background;                             // the sound under its play
    std::string hit;                                    // the sound of a paw's hit
    std::string voice;                                  // what each creature sounds while it moves
    std::string icon;                                   // the picture on its menu button,
    void (*draw_icon)(Canvas&);                         // drawn by this
    std::string gallery;                                // its picture in the gallery, from the repository root
};

// In the menu's and the mixed mode's order.
const std::vector<CreatureSetRecord>& creature_set_records();

// What the record lacks, a line each naming the set and the piece; empty when it is whole.
std::vector<std::string> creature_set_gaps(const CreatureSetRecord& record);

// The set's translation code, the caption of its button and its name in the catch log.
std::string text_code(const CreatureSetRecord& record);

}  // namespace content
