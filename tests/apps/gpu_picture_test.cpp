// The GPU renderer against the software one: each scene drawn by both at 1080x1920 in an OpenGL
// ES context (Mesa under Xvfb in CI) must agree on nearly every pixel, and drawn again with every
// mesh in a flat colour of its own, show the same objects. Skipped where no GL context starts.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "apps/pounce/product_game.h"
#include "content/content.h"
#include "engine/backend/desktop/font.h"
#include "engine/backend/gl/gl_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_writer.h"
#include "engine/ui/ui_root.h"
#include "tests/apps/shipped_sim.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// A hidden window's OpenGL ES 2 context and a 1080x1920 target to draw into and read back.
class GlTarget {
public:
    // A step that fails puts its reason in problem_ and returns early. The later handles then keep
    // their null or zero values, which is how the destructor knows what to free. A test has to
    // read problem() and skip before it draws.
    GlTarget() {
        if (!std::getenv("DISPLAY")) {
            problem_ = "no display (run under Xvfb)";
            return;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            problem_ = std::string("no video: ") + SDL_GetError();
            return;
        }
        // Set only after SDL's video has started, so that the destructor's quit pairs with a start
        // that succeeded.
        video_ = true;
        // SDL reads these attributes when it creates the window and the context, so they have to
        // be set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        // The window is there only to carry a context; its 64x64 size does not limit the pictures,
        // which go into the texture below.
        window_ = SDL_CreateWindow("gpu picture", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (!context_) {
            problem_ = std::string("no OpenGL ES 2 context: ") + SDL_GetError();
            return;
        }
        glGenTextures(1, &colour_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default filter expects mipmaps, and this texture has a single level.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        const bool deep = extensions && std::strstr(extensions, "GL_OES_depth24");
        // GL_DEPTH_COMPONENT24_OES where offered, as the window's own depth buffer has.
        glRenderbufferStorage(GL_RENDERBUFFER, deep ? 0x81A6 : GL_DEPTH_COMPONENT16, kWidth, kHeight);
        glGenFramebuffers(1, &target_);
        glBindFramebuffer(GL_FRAMEBUFFER, target_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) problem_ = "no framebuffer";
    }
    // Frees in the reverse order of making: the GL names need the living context, and the context
    // goes before its window. An incomplete framebuffer also sets problem_, yet its context
    // exists, so its objects are still deleted here.
    ~GlTarget() {
        if (context_) {
            glDeleteFramebuffers(1, &target_);
            glDeleteRenderbuffers(1, &depth_);
            glDeleteTextures(1, &colour_);
            SDL_GL_DeleteContext(context_);
        }
        if (window_) SDL_DestroyWindow(window_);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Empty when drawing works.
    const std::string& problem() const { return problem_; }

    // Draws the world into the target and returns it with the top row first. The read comes after
    // the draw in the same context, so GL finishes the picture before handing it over.
    eng::Image draw(eng::GlRenderer& gl, const eng::World& world) const {
        glBindFramebuffer(GL_FRAMEBUFFER, target_);
        gl.draw(world, 0, 0);
        eng::Image out(kWidth, kHeight);
        // A row is 1080 * 4 = 4320 bytes, a multiple of 4, so this alignment adds no padding and
        // the rows lie tightly packed in the vector.
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        // GL's rows go up from the bottom.
        std::vector<eng::Rgba8> rows(static_cast<std::size_t>(kWidth) * kHeight);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        // Picture row 0 comes from read row 1919, and picture row 1919 from read row 0.
        for (int y = 0; y < kHeight; ++y)
            std::copy_n(rows.data() + static_cast<std::size_t>(kHeight - 1 - y) * kWidth, kWidth, out.row(y));
        return out;
    }

private:
    std::string problem_;
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLuint colour_ = 0, depth_ = 0, target_ = 0;
};

// One picture to compare: the script that leads to it and, where the script has to hit something,
// the words that prove it did.
struct Scene {
    const char* name;
    const char* script;
    const char* expected;  // in the trace, or empty
};

// GoogleTest finds this by the type's namespace and prints the name instead of the struct's raw
// bytes.
void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

// The names become test names and parts of file names, so they must be unique and keep to letters,
// digits and underscores.
const Scene kScenes[] = {
    {"menu", "seconds 1\n", ""},
    {"like_panel_sliding", "scene main_ios\nframes 2\npress btn_like\nframes 8\n", ""},
    {"options_panel", "scene main_ios\nframes 2\npress btn_like\nseconds 1\npress btn_like_options\nseconds 1\n", ""},
    {"chase_hit",
     "set target_obj_set_info Ladybugs\nset max_obj 5\nscene GamePlay_ios\nseconds 6\n"
     "touch 304 1108 816 398\nframes 4\nrelease\nframes 26\ntouch 698 492\nframes 4\nrelease\nframes 26\n"
     "touch 746 418 669 739\nframes 4\nrelease\nframes 26\ntouch 238 1188\nframes 2\n",
     "hited!!!"},
    {"chase_butterflies", "set target_obj_set_info Butterflies\nset max_obj 5\nscene GamePlay_ios\nseconds 4\n", ""},
    {"scare", "set hate_MODE ZOMIBE\nscene HatePlay\nseconds 3\npress btn_tap_scare\nframes 6\n", ""},
    {"bird", "scene BirdPlay\nseconds 3.5\n", ""},
};

// The share, from 0 to 1, of pixels whose red, green and blue each differ by at most `levels`;
// alpha is not compared. With 16 levels, a red of 10 against 26 is close and against 27 is not.
// Both images must have the same size, as `b` is read at the coordinates of `a`.
double within(const eng::Image& a, const eng::Image& b, int levels) {
    long close = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const eng::Rgba8 p = a.at(x, y), q = b.at(x, y);
            close += std::abs(p.r - q.r) <= levels && std::abs(p.g - q.g) <= levels && std::abs(p.b - q.b) <= levels;
        }
    return static_cast<double>(close) / (static_cast<double>(a.width()) * a.height());
}

// Object masks: every mesh in an unlit colour of its own, the UI hidden.
constexpr int kStep = 16;
// Writes the id in base 15, one digit to a channel with red the lowest, and spaces the digits 16
// levels apart. Id 17 has the digits 2, 1, 0 and becomes (40, 24, 8).
eng::Rgba8 mask_colour(int id) {
    return {static_cast<std::uint8_t>(8 + kStep * (id % 15)), static_cast<std::uint8_t>(8 + kStep * (id / 15 % 15)),
            static_cast<std::uint8_t>(8 + kStep * (id / 225 % 15)), 255};
}
// The way back from mask_colour, allowing 3 levels of rounding in each channel. A level of 43 is
// read as digit 2, whose exact level is 40; 45 is 5 away and gives -1, so a colour blended at an
// edge is seldom taken for an object.
int mask_id(eng::Rgba8 p) {
    const auto level = [](int v) {
        const int k = (v - 8 + kStep / 2) / kStep;
        return std::abs(v - (8 + kStep * k)) <= 3 ? k : -1;
    };
    const int r = level(p.r), g = level(p.g), b = level(p.b);
    return r < 0 || g < 0 || b < 0 ? -1 : r + 15 * g + 225 * b;
}

// Numbers the meshes from 1 in tree order and leaves the highest id in `next`. Both renderers then
// draw this same painted world, so an id means the same mesh in both pictures. The materials are
// replaced for good, so any comparison of the real picture has to come first.
void paint_masks(eng::Node& node, int& next) {
    for (const auto& c : node.components()) {
        if (c->as<eng::UIRoot>()) node.set_active(false);
        if (auto* m = c->as<eng::MeshRenderer>()) {
            auto flat = std::make_shared<eng::Material>(eng::find_shader("Unlit"));
            const eng::Rgba8 k = mask_colour(++next);
            flat->set_color("_Color", {k.r / 255.0f, k.g / 255.0f, k.b / 255.0f, 1.0f});
            m->set_shared_material(flat);
        }
    }
    for (const auto& child : node.children()) paint_masks(*child, next);
}

// Pixels for each id, with those that match no mask colour gathered under -1.
std::map<int, long> mask_counts(const eng::Image& img) {
    std::map<int, long> n;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ++n[mask_id(img.at(x, y))];
    return n;
}

class GpuPicture : public test::ShippedSim<Scene> {};
using GpuPictureSlide = test::ShippedSimTest;

// Compares the real picture first and the masks second. The share of close pixels alone could hide
// a small creature missing from one picture, since 2 % of the screen is over 41,000 pixels; the
// masks count each object by itself.
TEST_P(GpuPicture, MatchesTheSoftwareRenderer) {
    GlTarget target;
    if (!target.problem().empty()) GTEST_SKIP() << target.problem();
    const Scene& scene = GetParam();
    pounce::SimRunner& sim = start(kWidth, kHeight);
    ASSERT_EQ(sim.run(scene.script), 0);
    // Without this, touches that missed would leave a scene that still matches but no longer shows
    // the hit.
    if (*scene.expected) {
        ASSERT_NE(out.str().find(scene.expected), std::string::npos) << out.str();
    }
    eng::World& world = sim.world();
    // Both renderers use this font and the same textures, so a difference comes from the drawing.
    // The font is passed by address and has to outlive them.
    eng::Font font;
    const auto textures = pounce::product_game().textures(world);
    eng::FrameRenderer cpu(&font, textures, 1);
    eng::GlRenderer gl(&font, textures);

    const eng::Image soft = cpu.render(world);
    const eng::Image hard = target.draw(gl, world);
    EXPECT_TRUE(gl.up_to_date(world)) << "an unchanged frame is not drawn again";
    const double share = within(soft, hard, 16);
    // Setting the variable writes both pictures even when they agree, for a look by eye.
    if (share < 0.98 || std::getenv("POUNCE_GPU_PICTURES")) {
        eng::write_png(soft, "/tmp/gpu_" + std::string(scene.name) + "_cpu.png");
        eng::write_png(hard, "/tmp/gpu_" + std::string(scene.name) + "_gl.png");
    }
    EXPECT_GE(share, 0.98) << "pixels within 16 levels";
    RecordProperty("within_16_levels", std::to_string(share));

    int objects = 0;
    for (const auto& root : world.roots()) paint_masks(*root, objects);
    // A scene without meshes has no masks to compare.
    if (objects == 0) return;
    EXPECT_FALSE(gl.up_to_date(world)) << "new materials are drawn";
    // Three base 15 digits give 3375 colours; id 3375 would wrap round to the colour of id 0.
    ASSERT_LT(objects, 15 * 15 * 15);
    const auto soft_masks = mask_counts(cpu.render(world));
    const auto hard_masks = mask_counts(target.draw(gl, world));
    // An object of a few pixels is an edge's rounding; anything larger shows on both.
    constexpr long kSeen = 40;
    // An object is skipped only if it is small in both pictures. Otherwise each count must reach
    // half of the other: with 100 pixels in software, 50 on the GPU pass and 49 fail. An id absent
    // from a map counts as 0.
    for (int id = 1; id <= objects; ++id) {
        const long a = soft_masks.count(id) ? soft_masks.at(id) : 0, b = hard_masks.count(id) ? hard_masks.at(id) : 0;
        if (a < kSeen && b < kSeen) continue;
        EXPECT_GE(b, a / 2) << "object " << id << " missing on the GPU";
        EXPECT_GE(a, b / 2) << "object " << id << " extra on the GPU";
    }
}

// A panel sliding in moves as a picture: each frame of the slide matches the software renderer's,
// and after the slide's first frame next to nothing goes up to the GPU again.
TEST_F(GpuPictureSlide, APanelSlidesAsAMovingPicture) {
    GlTarget target;
    if (!target.problem().empty()) GTEST_SKIP() << target.problem();
    pounce::SimRunner& sim = start(kWidth, kHeight);
    ASSERT_EQ(sim.run("scene main_ios\nframes 2\npress btn_like\nframes 1\n"), 0);
    eng::World& world = sim.world();
    eng::Font font;
    const auto textures = pounce::product_game().textures(world);
    eng::FrameRenderer cpu(&font, textures, 1);
    eng::GlRenderer gl(&font, textures);
    // The panel's first upload happens here, before the counting starts.
    target.draw(gl, world);
    std::uint64_t before = 0;
    for (int frame = 0; frame < 6; ++frame) {
        ASSERT_EQ(sim.run("frames 1\n"), 0);
        // Read before this frame's draw, so the uploads of frames 1 to 5 count and those of frame
        // 0 do not.
        if (frame == 1) before = gl.uploaded_rows();
        const eng::Image hard = target.draw(gl, world);
        EXPECT_GE(within(cpu.render(world), hard, 16), 0.98) << "frame " << frame << " of the slide";
    }
    // Fewer than 480 rows for the five frames together, not for each.
    EXPECT_LT(gl.uploaded_rows() - before, static_cast<std::uint64_t>(kHeight) / 4);
}

// The frame kept on the GPU and drawn again only where it changed shows, frame after frame, what
// a renderer drawing every frame whole shows, and redraws far less than all of it.
struct Keeping {
    // Also the middle part of the picture files' names, written when the two renderers disagree.
    const char* name;
    const char* setup;
    const char* step;  // between two frames
    int frames;
};

void PrintTo(const Keeping& k, std::ostream* os) { *os << k.name; }

const Keeping kKeeping[] = {
    {"chase", "set target_obj_set_info Ladybugs\nset max_obj 5\nscene GamePlay_ios\nseconds 5\n", "frames 1\n", 24},
    {"chase_touched", "set max_obj 5\nscene GamePlay_ios\nseconds 5\ntouch 540 960\n", "frames 1\n", 12},
    {"scare", "set hate_MODE ZOMIBE\nscene HatePlay\nseconds 3\npress btn_tap_scare\n", "frames 1\n", 12},
    {"menu_to_panel", "scene main_ios\nframes 2\n", "press btn_like\nframes 3\n", 6},
};

class GpuKeptFrame : public test::ShippedSim<Keeping> {};

// Two renderers draw the same world at each step, one keeping its frame and one starting afresh,
// and their pictures must be equal. Unlike the comparison with the software renderer this allows
// no tolerance, as both take the same GL path.
TEST_P(GpuKeptFrame, ShowsWhatAWholeRedrawShows) {
    GlTarget target;
    if (!target.problem().empty()) GTEST_SKIP() << target.problem();
    const Keeping& k = GetParam();
    pounce::SimRunner& sim = start(kWidth, kHeight);
    ASSERT_EQ(sim.run(k.setup), 0);
    eng::World& world = sim.world();
    eng::Font font;
    const auto textures = pounce::product_game().textures(world);
    eng::GlRenderer kept(&font, textures), whole_each(&font, textures);
    whole_each.set_keep_frame(false);
    target.draw(kept, world);
    target.draw(whole_each, world);
    // The first draw has nothing kept to build on, so it must count all 1080 * 1920 = 2,073,600
    // pixels. That makes it the measure of one whole frame below.
    const std::uint64_t whole = kept.redrawn_pixels();
    ASSERT_EQ(whole, static_cast<std::uint64_t>(kWidth) * kHeight);
    for (int frame = 0; frame < k.frames; ++frame) {
        ASSERT_EQ(sim.run(k.step), 0);
        const eng::Image shown = target.draw(kept, world);
        const eng::Image drawn = target.draw(whole_each, world);
        // Counts rows with at least one differing pixel, not pixels; alpha is left out.
        long differ = 0;
        for (int y = 0; y < kHeight; ++y)
            differ += !std::equal(shown.row(y), shown.row(y) + kWidth, drawn.row(y),
                                  [](eng::Rgba8 a, eng::Rgba8 b) { return a.r == b.r && a.g == b.g && a.b == b.b; });
        if (differ > 0) {
            eng::write_png(shown, "/tmp/gpu_kept_" + std::string(k.name) + ".png");
            eng::write_png(drawn, "/tmp/gpu_whole_" + std::string(k.name) + ".png");
        }
        ASSERT_EQ(differ, 0) << "rows that differ, frame " << frame;
    }
    // The first, whole draw is taken off, leaving the steps' own redrawing.
    const std::uint64_t redrawn = kept.redrawn_pixels() - whole;
    RecordProperty("redrawn_share",
                   std::to_string(static_cast<double>(redrawn) / static_cast<double>(whole * k.frames)));
    // Matches names that begin with "chase", so the touched chase is held to the limit too. Over
    // 24 frames the limit is the pixels of 6 whole ones.
    if (std::string(k.name).rfind("chase", 0) == 0) {
        EXPECT_LT(redrawn, whole * k.frames / 4) << "a chase frame draws again where creatures were and are";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, GpuKeptFrame, ::testing::ValuesIn(kKeeping),
                         [](const ::testing::TestParamInfo<Keeping>& k) { return std::string(k.param.name); });

INSTANTIATE_TEST_SUITE_P(Scenes, GpuPicture, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& s) { return std::string(s.param.name); });

}  // namespace
