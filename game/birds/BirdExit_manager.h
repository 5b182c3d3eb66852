#pragma once
// The way back from the bird scene to the menu: its close button and the back key.
#include <string_view>

#include "engine/core/component.h"

class BirdExit_manager : public eng::Behaviour<BirdExit_manager> {
public:
    static constexpr std::string_view kType = "BirdExit_manager";

    void update() override;
    const eng::HandlerTable& handlers() const override;
    void onClick_close();
};
