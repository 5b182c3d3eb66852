/*
 * Works out a widget's drawn alpha by walking up from its own node, whose panel counts too.
 */
#include "engine/ui/widget.h"

namespace eng {

float Widget::final_alpha() const {
    float a = color_.a;
    for (const Node* n = &node(); n; n = n->parent())
        if (const auto* p = n->get<Panel>()) a *= p->alpha();
    return a;
}

}  // namespace eng
