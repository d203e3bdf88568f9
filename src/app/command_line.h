// The options that the game and the drive tool share. Only their main files include this.
#pragma once

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/base/format.h"

namespace Ostrevan {

// The sides of the picture, in pixels.
inline constexpr int kSmallestSide = 240;
inline constexpr int kLargestSide = 8192;

// The values are filled in when the command line is parsed, not here, so options, width and height
// must outlive the parse.
inline void AddGameOptions(CLI::App& command, GameOptions& options, int& width, int& height) {
    const auto readSize = [&](const std::string& text) {
        const std::vector<std::string_view> sides = Split(text, 'x');
        // Text that is no number becomes 0, which is below kSmallestSide and so is refused with
        // the same message.
        width = ParseNumber<int>(sides.front()).value_or(0);
        height = ParseNumber<int>(sides.back()).value_or(0);
        // The count of sides matters: "1920" alone is both front and back and would otherwise pass
        // as 1920 by 1920. Both numbers are already stored when a size is refused.
        if (sides.size() == 2 && std::min(width, height) >= kSmallestSide && std::max(width, height) <= kLargestSide)
            return;
        throw CLI::ValidationError(
            "--size", FormatText("write it as 1920x1080, each side from {0} to {1}", kSmallestSide, kLargestSide));
    };
    command.add_option("--data-dir", options.dataFolder, "The folder of the player's files")->type_name("DIR");
    command.add_option_function<std::string>("--size", readSize, "The size of the picture")->type_name("WxH");
    command.add_option("--stage", options.stage, "Open one battle: stage, tower, sprint, tutorial, racing or test")
        ->type_name("KIND:ID");
    command.add_option("--scene", options.scene, "Begin with this scene of content/scenes")->type_name("NAME");
}

}  // namespace Ostrevan
