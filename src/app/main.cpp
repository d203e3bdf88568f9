/*
 * Runs the game in a window at up to 60 frames a second. The window and graphics come first, then
 * the Game starts, and RunFrames drives its world until the window closes or the world asks to
 * quit. If the window, the graphics or the game fails to start, the reason goes to stderr and the
 * exit code is 1.
 */
#include <chrono>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "app/command_line.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"

using namespace Ostrevan;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
// The blue of the title's sky, which the window shows from the moment that it opens: the game starts, and the first
// frame sends every picture of the title to the graphics, which takes a good second where drawing is done in software.
constexpr Color kFirstPicture = Color::FromRgb(0x4F7FE0);

int Refuse(std::string_view reason) {
    fmt::print(stderr, "{}\n", reason);
    return 1;
}

void RunFrames(World& world, Window& window, Graphics& graphics) {
    // Null when no device opens; the game then runs without sound.
    const std::unique_ptr<AudioDevice> audio = AudioDevice::Open();
    world.AddHook(FramePhase::Draw, [&] { graphics.Draw(); });

    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!window.isClosed() && !world.IsQuitRequested()) {
        // Lateness is carried over for one frame at most. If a frame due at 0 ms ends at 100 ms,
        // the next is due at 83.3 ms rather than 16.7 ms, so it runs at once and no long burst of
        // catch-up frames follows.
        due = std::max(due + kFrameTime, Clock::now() - kFrameTime);
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        // Measured before the minimized check, so the time spent minimized does not reach the
        // world as one huge step on return.
        const std::chrono::duration<float> elapsed = now - std::exchange(last, now);

        window.PumpEvents();
        world.SetPaused(window.isMinimized());
        if (audio) audio->SetSuspended(window.isMinimized());
        if (window.isMinimized()) continue;

        Input::BeginFrame();
        world.RunFrame(elapsed.count());
        if (audio) audio->Update();
        window.Present();
    }
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options{.dataFolder = DefaultDataFolder(), .seed = std::random_device()()};
    Window::Options windowOptions{.title = "Ostrevan"};

    CLI::App command("Ostrevan, an action and defence game.");
    AddGameOptions(command, options, windowOptions.width, windowOptions.height);
    command.add_flag("--fullscreen", windowOptions.fullscreen, "Fill the screen");
    CLI11_PARSE(command, argc, argv);

    std::string error;
    const std::unique_ptr<Window> window = Window::Open(windowOptions, error);
    if (!window) return Refuse(error);
    const std::unique_ptr<Graphics> graphics = Graphics::Create(Graphics::Quality::ForSpeed, error);
    if (!graphics) return Refuse(error);
    graphics->Fill(kFirstPicture);
    window->Present();

    // Declared after the window and graphics so that it is destroyed before them.
    Game game;
    if (const std::optional<std::string> failure = game.Start(options)) return Refuse(*failure);
    RunFrames(game.world(), *window, *graphics);
    return 0;
}
