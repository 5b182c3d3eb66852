#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace {

TEST(Event, ListenerMayDisconnectItselfWhileItRunsAndConnectionsMayOutliveTheEvent) {
    std::vector<std::string> calls;
    eng::Connection late;
    {
        eng::Event event;
        eng::Connection self;
        // The capture lives in the callable; it must stay intact while the listener removes itself.
        auto name = std::make_shared<std::string>("self");
        self = event.connect([&calls, &self, name] {
            self.disconnect();
            calls.push_back(*name);
        });
        eng::Connection other = event.connect([&] {
            calls.push_back("other");
            late = event.connect([&] { calls.push_back("late"); });
        });
        event.emit();
        EXPECT_EQ(calls, (std::vector<std::string>{"self", "other"}));
        EXPECT_EQ(event.listener_count(), 2u);  // "other" and "late"
    }
    late.disconnect();  // its event is gone
}

}  // namespace
