#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "battle/model/summon/summon_info.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {
class ModelHandlerImpl;
}

namespace Ostrevan::Driving {

// The player's commands to a battle, as the bots give them. Each is given to the model at once and, when someone
// listens, also written out as a line that Run gives again: so a fight can be kept as data and played back.
class Orders {
public:
    using Category = Ingame::Model::SummonCategory;

    explicit Orders(Ingame::Model::ModelHandlerImpl& model) : _model(model) {}

    // Hears each order as a line, as it is given.
    std::function<void(std::string_view)> onOrder;

    void Attack();
    void AttackEnd();
    void MoveStart();
    void Move(const Vec3& dir);
    void MoveEnd();
    void Summon(int button);
    // In a defence battle: the entry of a category on a block, and every squad sent to a place.
    void Place(Category category, int entry, int blockX, int blockZ);
    void SendSquads(const Vec3& pos);

    // Gives the order that a line heard from onOrder describes. Throws DriveError for a line that is none.
    void Run(std::string_view line);

private:
    void Hear(std::string line) const;

    Ingame::Model::ModelHandlerImpl& _model;
};

}  // namespace Ostrevan::Driving
