#pragma once

#include "battle/model/model_handler_impl.h"
#include "battle/model/summon/summon_to_input.h"
#include "drive/bot/orders.h"

namespace Ostrevan::Driving {

// The enemy nearest the castle, where the fight is; none when no enemy stands.
const Ingame::Model::Unit* FindForemostEnemy(const Ingame::Model::ModelHandlerImpl& model, const Vec3& castlePos);

// The closed gold box nearest the castle; none when every box is open.
const Ingame::Model::Unit* FindClosedGoldBox(const Ingame::Model::ModelHandlerImpl& model, const Vec3& castlePos);

// Plays a defence battle: it builds all it may on the castle's threatened side, casts each spell on the foremost
// enemy, and sends its squads to meet that enemy, or between waves to open the gold boxes.
class DefenseBot {
public:
    DefenseBot(Ingame::Model::ModelHandlerImpl& model, Node& stage, Orders& orders);

    // Once a model step.
    void Play();

private:
    using Category = Ingame::Model::SummonCategory;

    // Uses the first entry of the category that is ready, on the nearest block that takes it.
    bool Place(Category category, const Vec3& near);
    bool IsBuiltOn(const Vec3& blockCenter) const;
    void FetchGoldBox(const Vec3& home);

    Ingame::Model::ModelHandlerImpl& _model;
    Orders& _orders;
    Ingame::Model::SummonToInput& _input;
    Ingame::Setting::MapSetting& _map;
    int _turn = 0;
};

}  // namespace Ostrevan::Driving
