#include "engine/platform/Window.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/platform/Offscreen.h"
#include "support/basics/EngineTest.h"

#ifdef ORVELA_SANITIZE
/// The one leak that is excused: SDL tries the desktop's message bus, whose library keeps a buffer for good.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace engine {
namespace {

using Kind = InputEvent::Kind;

/// An X server of the test's own, named by DISPLAY while it lasts.
class VirtualDisplay {
public:
    VirtualDisplay() : output_(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 640x400x24 2>/dev/null", "r")) {
        int number = 0;
        running = std::fscanf(output_, "%d %d", &process_, &number) == 2;
        setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    }
    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        if (running) kill(process_, SIGTERM);
        pclose(output_);
    }

    bool running = false;

private:
    std::FILE* output_;
    int process_ = 0;
};

class WindowTest : public support::EngineTest {
protected:
    WindowTest() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
        Input::ResetStatics();
        // Keeps the graphics driver loaded. A closing window would unload it, and its globals would then count as
        // leaks.
        const Offscreen loadsTheDriver;
    }

    /// Has xdotool act on the window, and runs frames until `done`.
    bool Act(Window& window, const std::string& actions, const std::function<bool()>& done) {
        events.clear();
        if (std::system(("xdotool search --name WindowTest " + actions + " >/dev/null").c_str()) != 0) return false;
        for (int frame = 0; frame < 1000 && !done(); ++frame) {
            window.PumpEvents(engine);
            window.Draw();
            for (const InputEvent& event : Input::TakeEvents()) events.push_back(event);
        }
        return done();
    }
    const InputEvent* Got(Kind kind) const {
        const auto found =
            std::find_if(events.begin(), events.end(), [&](const auto& event) { return event.kind == kind; });
        return found == events.end() ? nullptr : &*found;
    }

    std::vector<InputEvent> events;
};

TEST_F(WindowTest, RefusesToRunUnseen) {
    EXPECT_THROW(Window("WindowTest", 600, 340), NoDisplayError);
}

TEST_F(WindowTest, PassesOnARealMouseKeyboardAndResize) {
    const VirtualDisplay display;
    ASSERT_TRUE(display.running) << "Xvfb did not start";
    Window window("WindowTest", 600, 340);
    EXPECT_EQ(Screen::Size(), Vec2(600, 340));

    ASSERT_TRUE(Act(
        window, "windowfocus --sync mousemove --window %1 100 40 mousedown 1 mousemove --window %1 150 300 mouseup 1",
        [&] { return Got(Kind::TouchUp); }));
    ASSERT_TRUE(Got(Kind::TouchDown) && Got(Kind::TouchMove));
    EXPECT_LT(glm::distance(Got(Kind::TouchDown)->position, Vec2(100, 300)), 1);
    EXPECT_LT(glm::distance(Got(Kind::TouchUp)->position, Vec2(150, 40)), 1);

    ASSERT_TRUE(Act(window, "click --window 0 4", [&] { return Got(Kind::Wheel); }));
    EXPECT_EQ(Got(Kind::Wheel)->wheelSteps, 1);

    Input::SetWantsText(true);
    window.PumpEvents(engine);
    ASSERT_TRUE(Act(window, "key --window 0 Left A", [&] { return Got(Kind::Text); }));
    EXPECT_EQ(Got(Kind::KeyDown)->key, Key::Left);
    EXPECT_EQ(Got(Kind::Text)->text, "A");

    EXPECT_TRUE(Act(window, "windowsize 620 380", [] { return Screen::Size() == Vec2(620, 380); }));
}

}  // namespace
}  // namespace engine
