#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ostrevan {

class DataMngr;
class SceneMngr;
class User;

// The battle that --stage names, which opens without the title or the lobby.
struct StageOption {
    enum class Kind { Stage, Tower, Sprint, Tutorial, Racing, Test };

    // None unless the text is "KIND:ID".
    static std::optional<StageOption> Parse(std::string_view text);

    // Needs the root scene. Runs frames until the profile is loaded, then asks for the battle. On failure, one sentence
    // for the player.
    std::optional<std::string> Open() const;

    // A profile without a wave base gets one at level 1, with every trap of the editor's palette at level 1.
    static void GiveEditorTraps(User& user);

    Kind kind = Kind::Stage;
    int id = 0;

private:
    bool Exists() const;
    void StartStage(DataMngr& data) const;
    void Request(SceneMngr& scenes) const;
};

}  // namespace Ostrevan
