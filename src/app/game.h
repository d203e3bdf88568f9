#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/scene/world.h"
#include "server/game_server.h"

namespace Ostrevan {

struct GameOptions {
    // Empty for a fresh folder that is removed afterwards.
    Path dataFolder;
    // "KIND:ID" opens that battle by itself.
    std::string stage;
    // The scene to begin with.
    std::string scene = "title";
    // A column of the text table, such as "french"; empty for the player's choice or the system's language.
    std::string language;
    // "KEY=VALUE" each, laid over the settings as the player's own copy would be.
    std::vector<std::string> settings;
    uint64_t seed = 1;
};

// The whole game without its window: what the program, the drive tool and the tests have in common. Whoever owns it
// runs the world's frames.
class Game {
public:
    ~Game();

    // Opens the player's files and the first scene. On failure, one sentence for the player.
    std::optional<std::string> Start(const GameOptions& options);

    World& world() { return _world; }

private:
    void StartOwnServer();

    std::optional<Server::GameServer> _server;
    World _world;
};

// Where a player's files are kept unless --data-dir says otherwise.
Path DefaultDataFolder();

}  // namespace Ostrevan
