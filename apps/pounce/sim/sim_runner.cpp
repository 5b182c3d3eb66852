/*
 * Builds a simulated platform with a game world on it and plays a script against them. run()
 * parses the script and hands its commands one by one to execute(). Input commands only fill
 * pending or held state, which run_frames() passes to the world when a frame runs, so they do
 * nothing until a later command runs frames. The read-out commands print the world as it stands
 * between frames. Output goes through trace_, stamped with a frame number that run_frames() keeps
 * up to date.
 */
#include "apps/pounce/sim/sim_runner.h"

#include <cmath>
#include <exception>
#include <variant>

#include "apps/pounce/language_option.h"
#include "apps/pounce/printable.h"
#include "engine/ads/sim_ad_service.h"
#include "engine/backend/desktop/sqlite_prefs.h"
#include "engine/backend/sim/trace_mixer.h"
#include "engine/core/camera.h"
#include "engine/core/format.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/render/ad_overlay.h"
#include "engine/render/png_writer.h"
#include "engine/render/surface_picture.h"
#include "engine/ui/button_message.h"
#include "engine/ui/label.h"
#include "engine/ui/text.h"

namespace pounce {

namespace {

// Joins several lambdas into one object with an overloaded call operator, so std::visit picks the
// lambda by the type of the command.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};

// One trace line per text: line breaks print as \n.
std::string on_one_line(std::string text) {
    // The replacement is two characters, a backslash and an n, so the search goes on 2 further.
    for (std::size_t p = 0; (p = text.find('\n', p)) != std::string::npos; p += 2) text.replace(p, 1, "\\n");
    return text;
}

}  // namespace

// The order matters: the screen comes from the fit, the language lookup and the stored prefs are
// given the log, and the world is made only once the platform holds all its services.
SimRunner::SimRunner(const SimOptions& options, std::ostream& out, SimGame game)
    : options_(options), game_(std::move(game)), trace_(out) {
    fit_.set_surface({options.width, options.height});
    platform_.screen = fit_.screen();
    platform_.random.seed_with(options.seed);
    auto log = std::make_unique<eng::TraceLog>(trace_);
    // log_, device_ and ads_ do not own anything: each is taken before the move and points into an
    // object that platform_ keeps.
    log_ = log.get();
    platform_.log = std::move(log);
    const std::string language = device_language(options.language, *platform_.log);
    auto device = std::make_unique<eng::SimDevice>(trace_, options.platform, language);
    device_ = device.get();
    platform_.device = std::move(device);
    if (options.prefs_file.empty())
        platform_.prefs = std::make_unique<eng::MemoryPrefs>();
    else
        platform_.prefs = std::make_unique<eng::SqlitePrefs>(options.prefs_file, *platform_.log);
    platform_.mixer = std::make_unique<eng::TraceMixer>(trace_);
    auto ads = std::make_unique<eng::SimAdService>(options.ads_latency, options.ads_fail,
                                                   [this](const std::string& call) { trace_.line("ad", call); });
    ads_ = ads.get();
    platform_.ads = std::move(ads);
    world_ = std::make_unique<eng::World>(platform_);
    world_->set_scene_hook([this](const std::string& name) { trace_.line("scene", name); });
    world_->set_input_hook([this] {
        // The exchange empties the list, so each press is delivered once. Names are looked up here
        // and not when the command is read, so a button may appear in between. A missing one gives
        // a warning and the script goes on.
        for (const auto& name : std::exchange(pending_presses_, {})) {
            eng::Node* n = world_->find(name);
            auto* button = n ? n->get<eng::ButtonMessage>() : nullptr;
            if (!button)
                platform_.log->warn("press: no active button named " + printable(name));
            else
                button->click();
        }
        router_.route(*world_);
    });
    if (game_.setup) game_.setup(*world_);
}

// Members die in reverse order of declaration, so router_ and pending_presses_, which the input
// hook uses, would go before world_. Resetting it here ends the world while they are all alive.
SimRunner::~SimRunner() { world_.reset(); }

int SimRunner::run(const std::string& script_text) {
    const Script script = parse_script(script_text);
    // The whole script is parsed before its first command runs, so a malformed last line means
    // that nothing is played.
    if (script.error) {
        trace_.line("error", "script line " + std::to_string(script.error->line) + ": " + script.error->message);
        return 2;
    }
    for (const Command& c : script.commands) {
        if (!execute(c)) return 2;
        // A quit by the game is a normal end: the remaining commands are dropped, but leave()
        // still runs and the status is 0.
        if (device_->quit_requested()) break;
    }
    // The script's end is the game closing.
    leave();
    return 0;
}

void SimRunner::leave() {
    if (game_.leaving) game_.leaving(*world_);
}

void SimRunner::run_frames(std::uint64_t n) {
    // Game time moves by a fixed step, however long a frame really takes: about 0.0167 s at 60
    // fps.
    const float dt = 1.0f / static_cast<float>(options_.fps);
    for (std::uint64_t i = 0; i < n && !device_->quit_requested(); ++i) {
        eng::Input& in = platform_.input;
        in.begin_frame();
        in.touches = held_touches_;
        // The click is used up by this frame, while mouse_at_ keeps its place for the frames after
        // it. Of two clicks with no frame between them the last one wins, whereas keys and presses
        // add up.
        if (pending_click_) {
            in.mouse_down = true;
            mouse_at_ = *pending_click_;
            pending_click_.reset();
        }
        in.mouse_position = mouse_at_;
        in.keys_down = std::exchange(pending_keys_, {});
        // Scripts give positions in surface pixels, so the mapping must come after both the
        // touches and the mouse are filled in.
        fit_.map(in);
        platform_.clock.frame = frames_run_;
        trace_.set_frame(frames_run_);
        platform_.clock.advance(dt);
        ads_->advance(dt);
        world_->frame();
        ++frames_run_;
        // Output between frames carries the number of the next frame: after the first 10 frames,
        // numbered 0 to 9, a read-out is stamped 10.
        trace_.set_frame(frames_run_);
    }
}

bool SimRunner::execute(const Command& c) {
    // Handlers return nothing; they report trouble by setting this text through fail(), and it is
    // traced once after the visit.
    std::optional<std::string> failure;
    auto fail = [&](std::string why) { failure = std::move(why); };
    // One handler per kind of command and no catch-all: a kind left out does not compile.
    std::visit(
        Overloaded{
            [&](const cmd::Scene& s) {
                if (!world_->has_scene(s.name)) return fail("no scene named " + printable(s.name));
                world_->load_scene(s.name);
            },
            [&](const cmd::Frames& f) { run_frames(f.count); },
            [&](const cmd::Seconds& s) {
                // A part of a frame counts as a whole one: 1.01 s at 60 fps is 60.6, so 61 frames.
                // The small subtraction absorbs rounding: 1.1 s at 100 fps may come out a hair
                // above 110, and a plain ceil would then run 111.
                run_frames(static_cast<std::uint64_t>(std::ceil(s.seconds * options_.fps - 1e-9)));
            },
            [&](const cmd::TimeScale& t) { platform_.clock.time_scale = t.scale; },
            [&](const cmd::Touch& t) {
                // A new touch command replaces all fingers, which then stay down in every frame
                // until a release. The size is read before each push, so they are numbered 0, 1, 2
                // in script order.
                held_touches_.clear();
                for (const cmd::Point& p : t.points)
                    held_touches_.push_back({static_cast<int>(held_touches_.size()), {p.x, p.y}});
            },
            [&](const cmd::Release&) { held_touches_.clear(); },
            [&](const cmd::Click& k) { pending_click_ = eng::Vec2(k.at.x, k.at.y); },
            [&](const cmd::Key& k) { pending_keys_.push_back(k.key); },
            [&](const cmd::Press& p) { pending_presses_.push_back(p.node); },
            [&](const cmd::Buttons&) { buttons(); },
            [&](const cmd::Dump& d) { dump(d.node); },
            [&](const cmd::Count& n) {
                out("count " + n.tag + " " + std::to_string(world_->find_all_with_tag(n.tag).size()));
            },
            [&](const cmd::Labels&) { labels(); },
            [&](const cmd::Statics&) {
                if (game_.statics)
                    for (const auto& line : game_.statics(*world_)) out("Statics." + line);
            },
            [&](const cmd::Set& s) {
                if (!game_.set_static) return fail("this build has no game state to set");
                if (auto err = game_.set_static(*world_, s.field, s.value)) return fail(*err);
            },
            [&](const cmd::Prefs&) {
                for (const auto& e : platform_.prefs->entries())
                    out("pref " + e.key + "=" + (e.is_int ? std::to_string(e.number) + " int" : e.text + " text"));
            },
            [&](const cmd::Ads&) { out(ads_->state().describe()); },
            [&](const cmd::Screenshot& s) {
                // An exception while drawing becomes an error on this script line instead of
                // ending the program.
                try {
                    if (!eng::write_png(render(), s.file)) return fail("cannot write " + printable(s.file, 200));
                } catch (const std::exception& e) {
                    return fail("screenshot: " + printable(e.what(), 200));
                }
            },
            [&](const cmd::Report&) {
                if (game_.report)
                    for (const auto& line : game_.report(*world_)) out(line);
            },
            [&](const cmd::Seed& s) { platform_.random.seed_with(s.seed); },
            [&](const cmd::Texts&) { texts(); },
            [&](const cmd::Hide&) { leave(); },
        },
        c.action);
    // The game's messages quote what the script wrote.
    if (failure)
        trace_.line("error", "script line " + std::to_string(c.line) + ": " + printable(*failure, failure->size()));
    return !failure;
}

const eng::Image& SimRunner::draw_frame() {
    // renderer_ stands for all three objects: they are made together, so overlay_ exists once this
    // has returned. Both `screenshot` and `texts` come through here.
    if (!renderer_) {
        font_ = std::make_unique<eng::Font>();
        renderer_ = std::make_unique<eng::FrameRenderer>(
            font_.get(), game_.textures ? game_.textures(*world_) : eng::FrameRenderer::TextureLookup{});
        overlay_ = std::make_unique<eng::AdOverlay>(*ads_, font_.get(), ad_texts(game_.text));
    }
    return renderer_->render(*world_);
}

const eng::Image& SimRunner::render() {
    // A copy, so that the ad layers are not painted into the renderer's own picture. The layers go
    // on in game-screen pixels, before the frame is set into the surface.
    eng::Image frame = draw_frame();
    eng::draw_layers(frame, overlay_->layers(platform_.screen));
    shot_ = eng::surface_picture(frame, fit_);
    return shot_;
}

void SimRunner::dump(const std::string& name) {
    // Nodes may share a name, and each match gets its own line.
    for (eng::Node* n : world_->find_all(name)) {
        std::string line = "node " + n->name() + " active=" + (n->active_in_hierarchy() ? "1" : "0") +
                           " tag=" + n->tag() + " pos=" + eng::format_vec(n->position()) +
                           " local=" + eng::format_vec(n->local_position()) + " euler=" + eng::format_vec(n->euler()) +
                           " scale=" + eng::format_vec(n->local_scale()) +
                           " parent=" + (n->parent() ? n->parent()->name() : "-");
        if (const eng::Camera* cam = eng::Camera::main(*world_)) {
            // In the pixels that touches and clicks use.
            const eng::Vec3 s = cam->world_to_screen(n->position(), platform_.screen.width, platform_.screen.height);
            line += " screen=" + eng::format_vec(fit_.to_surface({s.x, s.y}));
        }
        out(line);
    }
}

void SimRunner::buttons() {
    world_->visit_active([&](eng::Node& n) {
        if (auto* b = n.get<eng::ButtonMessage>()) {
            std::string line = "button " + n.name() + " " + std::string(b->handler_owner()) + "." +
                               (b->function_name.empty() ? "none" : b->function_name);
            if (game_.button_extra) line += game_.button_extra(n);
            out(line);
        }
    });
}

void SimRunner::labels() {
    world_->visit_active([&](eng::Node& n) {
        const auto* label = n.get<eng::Label>();
        const auto* element = n.get<eng::Text>();
        // A node with both components gives one line, and the Label's text wins.
        if (label || element) {
            out("label " + n.name() + " " + on_one_line(label ? label->text() : element->text()));
        }
    });
}

void SimRunner::texts() {
    // The list of drawn texts comes from rendering, so a frame is drawn first even though no
    // picture is kept.
    draw_frame();
    // In the surface's pixels, as screenshots and clicks are: the frame sits in the fit's area.
    const float left = static_cast<float>(fit_.area().x);
    // x is moved by the area's left edge: with the area at 420, a text at 100 in the frame prints
    // as 520.
    for (const eng::DrawnText& t : renderer_->drawn_texts()) {
        const auto* label = t.element->as<eng::Label>();
        const std::string& text = label ? label->text() : t.element->as<eng::Text>()->text();
        out("text " + t.element->node().name() + " " + eng::format_number(left + t.x) + " " + eng::format_number(t.y) +
            " " + eng::format_number(t.width) + " " + eng::format_number(t.height) + " " +
            std::to_string(t.pixel_size) + " " + on_one_line(text));
    }
}

}  // namespace pounce
