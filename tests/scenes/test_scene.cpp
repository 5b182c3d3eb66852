/*
 * Registers a builder for "TestScene" that makes two nodes, one with a counting behaviour and a
 * label, the other with a button aimed at the first. A coroutine begun in start() logs and
 * relabels every half second, while a click reaches the behaviour through its handler table and
 * vibrates the device.
 */
#include "tests/scenes/test_scene.h"

#include "engine/core/format.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/ui/button_message.h"
#include "engine/ui/label.h"

namespace test {

namespace {

class Ticker : public eng::Behaviour<Ticker> {
public:
    static constexpr std::string_view kType = "Ticker";
    int ticks = 0;

    void start() override {
        world().platform().device->set_orientation(eng::Orientation::portrait);
        start_routine(tick());
    }
    eng::Routine tick() {
        for (;;) {
            // Waiting comes first, so the label keeps its initial "ticks 0" until 0.5 s have
            // passed and the first log line says tick 1.
            co_await eng::wait_seconds(0.5);
            ++ticks;
            world().log().log("tick " + std::to_string(ticks) + " draw " +
                              eng::format_number(world().platform().random.range(0.0f, 1.0f)));
            if (auto* l = node().get<eng::Label>()) l->set_text("ticks " + std::to_string(ticks));
        }
    }
    void onClick_vibrate() { world().platform().device->vibrate(); }
    const eng::HandlerTable& handlers() const override {
        // The key must equal the function_name string given to the button below.
        static const eng::HandlerTable t = eng::HandlerTable().on("onClick_vibrate", &Ticker::onClick_vibrate);
        return t;
    }
};

}  // namespace

void register_test_scene(eng::World& world) {
    world.register_scene("TestScene", [](eng::World& w) {
        eng::Node& ticker = w.create("ticker");
        ticker.set_tag("object");
        ticker.add<Ticker>();
        ticker.add<eng::Label>().set_text("ticks 0");
        eng::Node& button = w.create("btn_vibrate");
        auto& b = button.add<eng::ButtonMessage>();
        b.target = &ticker;
        b.function_name = "onClick_vibrate";
    });
}

}  // namespace test
