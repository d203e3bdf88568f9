#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "app/command_line.h"
#include "drive/clock_option.h"
#include "drive/driver.h"
#include "drive/picture_commands.h"
#include "engine/render/watch.h"

using namespace Ostrevan::Driving;

namespace {

// Whether a script, or one that it includes, takes a picture, judges one, or counts what is drawn. Only such a run does
// the work that shows on screen alone.
bool Draws(const std::filesystem::path& file, int depth = 0) {
    constexpr int kDeepestInclude = 16;
    std::ifstream script(file);
    for (std::string line; std::getline(script, line);) {
        if (TakesPictures(line)) return true;
        std::istringstream words(line);
        std::string name;
        words >> name;
        std::string included;
        if (name == "include" && depth < kDeepestInclude && words >> std::quoted(included) &&
            Draws(file.parent_path() / included, depth + 1))
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    DriveOptions options;
    std::string script;

    CLI::App command("Plays the game from a script, without a window and on virtual time.");
    Ostrevan::AddGameOptions(command, options.game, options.width, options.height);
    command.add_option("--seed", options.game.seed, "The seed of the random source");
    AddClockOption(command, options.clock);
    command.add_option("--language", options.game.language, "The language to play in")->type_name("NAME");
    command.add_option("--setting", options.game.settings, "Lays a value over a setting, as the player's own would")
        ->type_name("KEY=VALUE");
    command
        .add_option_function<std::string>(
            "--fps",
            [&](const std::string& text) {
                const std::optional<FrameRate> fps = FrameRate::Parse(text);
                if (!fps)
                    throw CLI::ValidationError("--fps", "write a rate such as 60, or uneven rates such as 20-240");
                options.fps = *fps;
            },
            "Frames a second, or a range for uneven frames drawn from the seed")
        ->type_name("N|MIN-MAX");
    command.add_option("script", script, "A file of commands, or - for standard input")->required();
    CLI11_PARSE(command, argc, argv);

    // Lines from standard input are not known ahead: such a run starts the work for the eye at the first line that
    // takes a picture.
    Ostrevan::Watch::Set(script != "-" && Draws(script));
    try {
        Driver driver(options, std::cout);
        if (script == "-") {
            driver.RunScript(std::cin, "input");
        } else {
            driver.RunFile(script);
        }
        driver.Finish();
    } catch (const DriveError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
