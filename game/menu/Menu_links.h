#pragma once
// Menu buttons that lead to scenes no other menu handler reaches: the bird's visit.
#include <string_view>

#include "engine/core/node.h"

class Menu_links : public eng::Behaviour<Menu_links> {
public:
    static constexpr std::string_view kType = "Menu_links";

    void onClick_goBird();
    const eng::HandlerTable& handlers() const override;
};
