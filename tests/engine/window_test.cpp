// Drives the real window on a virtual X display with real mouse and key events.
#include "engine/platform/window.h"

#include <csignal>
#include <cstdio>
#include <thread>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"

namespace Ostrevan::Testing {
namespace {

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        // The server picks a free display, and ends by itself should this program die.
        server = popen("echo $$; exec timeout 120 Xvfb -displayfd 1 -screen 0 1280x720x24 -noreset 2>/dev/null", "r");
        int display = 0;
        ASSERT_EQ(fscanf(server, "%d %d", &serverId, &display), 2) << "Xvfb did not start";
        setenv("DISPLAY", fmt::format(":{}", display).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");

        std::string error;
        window = Window::Open({"Under test", 640, 360}, error);
        ASSERT_TRUE(window) << error;
        graphics = Graphics::Create(Graphics::Quality::Full, error);
        ASSERT_TRUE(graphics) << error;
    }

    void TearDown() override {
        graphics.reset();
        window.reset();
        if (serverId > 0) kill(serverId, SIGTERM);
        pclose(server);
        Input::Reset();
        Screen::SetSize(1920, 1080);
    }

    // Gives xdotool the commands, in which %1 is the window, and runs frames until they have had their effect.
    bool Causes(std::string_view commands, const std::function<bool()>& effect) {
        if (std::system(fmt::format("xdotool search --sync --name 'Under test' {}", commands).c_str()) != 0)
            return false;
        for (int frame = 0; frame < 1000; ++frame) {
            window->PumpEvents();
            Input::BeginFrame();
            graphics->Draw();
            window->Present();
            if (effect()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    static bool MouseIs(TouchPhase phase, const Vec2& pixel) {
        const Touch* touch = Input::FindTouch(Input::kMouseFinger);
        return touch && touch->phase == phase && Distance(touch->position, pixel) < 1;
    }

    FILE* server = nullptr;
    int serverId = 0;
    std::unique_ptr<Window> window;
    std::unique_ptr<Graphics> graphics;
};

// What the window shows while the first frame is being drawn: the colour, in every corner, and never the black of a
// window that nothing has been drawn in.
TEST_F(WindowTest, ShowsAFillBeforeTheFirstFrame) {
    graphics->Fill(Color::FromRgb(0x4F7FE0, 0.5f));
    for (const auto& [x, y] : {std::pair{0, 0}, {639, 0}, {0, 359}, {639, 359}, {320, 180}}) {
        std::uint8_t pixel[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        EXPECT_EQ(std::vector<int>(pixel, pixel + 3), (std::vector<int>{0x4F, 0x7F, 0xE0})) << x << " " << y;
    }
}

TEST_F(WindowTest, TakesRealMouseKeysTextAndResizing) {
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_TRUE(Causes("windowfocus --sync %1 mousemove --window %1 100 60",
                       [] { return Input::pointer() && Distance(*Input::pointer(), Vec2(100, 300)) < 1; }));
    EXPECT_TRUE(Causes("windowraise %1 mousedown --window 0 1", [] { return MouseIs(TouchPhase::Began, {100, 300}); }));
    EXPECT_TRUE(Causes("mousemove --window %1 300 160", [] { return MouseIs(TouchPhase::Moved, {300, 200}); }));
    EXPECT_TRUE(Causes("mouseup --window 0 1", [] { return MouseIs(TouchPhase::Ended, {300, 200}); }));
    EXPECT_TRUE(Causes("click --window 0 4", [] { return Input::wheel() > 0; }));
    EXPECT_TRUE(Causes("mousedown --window 0 3", [] { return Input::GetRightButton(); }));
    EXPECT_TRUE(Causes("mousemove --window %1 340 160", [] { return Input::pointerDelta().x > 0; }));
    EXPECT_TRUE(Causes("mouseup --window 0 3", [] { return !Input::GetRightButton(); }));
    EXPECT_EQ(Input::FindTouch(Input::kMouseFinger), nullptr);  // the right button is no finger

    EXPECT_TRUE(Causes("key --window 0 Escape", [] { return Input::GetKeyDown(Key::Escape); }));
    EXPECT_TRUE(Causes("keydown --window 0 w", [] { return Input::GetKey(Key::W); }));
    EXPECT_TRUE(Causes("keyup --window 0 w", [] { return Input::GetKeyUp(Key::W); }));
    Input::SetTextEntry(true);
    EXPECT_TRUE(Causes("key --window 0 shift+q",
                       [] { return std::ranges::count(Input::textEvents(), "Q", &TextEvent::text) == 1; }));

    EXPECT_TRUE(Causes("windowsize %1 800 600", [] { return Screen::width() == 800 && Screen::height() == 600; }));
}

}  // namespace
}  // namespace Ostrevan::Testing
