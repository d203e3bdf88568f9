#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace Ostrevan::Ingame::Model {
class IModelHandler;
class ModelHandlerImpl;
}

namespace Ostrevan::Driving {

class Driver;
class Orders;

struct FightOptions {
    float seconds = 600;
    // Without the bot, the player stands by and does nothing.
    bool withBot = true;
    // Called at the end of each model step, inside the frame: it may look at the model, but not run frames or draw.
    std::function<void(Ingame::Model::ModelHandlerImpl&)> afterStep;
    // Asked after each frame; the fight stops, still running, once it answers true.
    std::function<bool()> until;
    // Called after each frame.
    std::function<void(Ingame::Model::ModelHandlerImpl&)> afterFrame;
    // Gives the orders of a step in place of the bot, from the step after the explorer closes.
    std::function<void(Ingame::Model::ModelHandlerImpl&, Orders&)> player;
    // Hears each order that is given, with its step.
    std::function<void(int step, std::string_view order)> onOrder;
};

struct FightReport {
    std::optional<bool> win;  // Empty while the battle goes on.
    int steps = 0;
    uint64_t hash = 0;  // Of every unit's place and HP in every step.
};

// Where a running hash begins.
inline constexpr uint64_t kHashStart = 14695981039346656037u;

// Folds every unit's place and HP into a running hash; HashOf starts one.
void AddToHash(uint64_t& hash, const Ingame::Model::IModelHandler& model);
uint64_t HashOf(const Ingame::Model::IModelHandler& model);

// The running battle's model; null outside a battle, and while one is being built.
Ingame::Model::ModelHandlerImpl* FindBattle();
// Runs frames until a battle that was asked for is under way, past its explorer. Fails the command when none comes.
Ingame::Model::ModelHandlerImpl& AwaitBattle(Driver& driver);
// Plays until the battle is won or lost, or the time is up.
FightReport Fight(Driver& driver, const FightOptions& options);
// Sets the bot to play on through the frames that the commands after it run (`wait`, `every`), until the battle ends
// or another fight begins: the same fight as `fight` plays, step for step, with pictures and checks taken on the way.
void PlayOn(Driver& driver);

}  // namespace Ostrevan::Driving
