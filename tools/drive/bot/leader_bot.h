#pragma once

#include <optional>
#include <vector>

#include "battle/model/model_handler_impl.h"
#include "battle/model/units/unit_cache.h"
#include "drive/bot/orders.h"
#include "drive/bot/route_map.h"

namespace Ostrevan::Driving {

// Plays a leader with the stick and the buttons, as a steady but unimaginative player would.
//
// It fights what attacks it, then takes the nearest enemy or lever, then the boss, and when it sees nothing to do it
// walks to the places where a stage keeps its triggers. A goal that it makes no headway with is set aside for a while.
// It dodges only bosses and brutes, by keeping clear of the nearest whenever that strikes.
class LeaderBot {
public:
    LeaderBot(Ingame::Model::ModelHandlerImpl& model, Node& stage, Orders& orders)
        : _model(model), _stage(stage), _orders(orders) {}

    // Once a model step.
    void Play();
    void LetGo();

private:
    using Unit = Ingame::Model::Unit;

    // In order of urgency.
    enum class Rank { Threat, WayToBoss, Errand, Boss, Landmark };

    struct Goal {
        Rank rank = Rank::Landmark;
        const void* key = nullptr;  // A unit's life, or a landmark.
        Ingame::Model::UnitCache unit;
        Vec3 pos{};
        RouteMap::Route route;
    };

    struct Rest {
        const void* key;
        int untilStep;
    };

    void PlayCards(Unit& leader);
    void Plan(Unit& leader);
    void ConsiderUnit(Unit& leader, Unit& unit);
    void ConsiderLandmarks(Unit& leader);
    void Consider(Goal goal, float reach);
    std::vector<RouteMap::Portal> OpenPortals() const;
    void ConsiderBrute(Unit& leader, Unit& unit);
    bool Dodge(Unit& leader);
    void Pursue(Unit& leader);
    Vec3 ClearWay(Unit& leader, const Vec3& wanted) const;
    const Unit* TrapAt(const Vec3& pos, float bodyRadius) const;
    bool IsAtGoal(Unit& leader) const;
    void WatchHeadway();
    void SetAside(const void* key, float seconds);
    void Steer(const Vec3& dir);

    Ingame::Model::ModelHandlerImpl& _model;
    Node& _stage;
    Orders& _orders;
    RouteMap _routes;
    std::optional<Goal> _goal;
    int _nextPlanStep = 0;
    std::vector<Rest> _setAside;
    Ingame::Model::UnitCache _brute;
    Vec3 _stoodAt{};  // When the brute last wound up.
    bool _waveBaseSeen = false;
    bool _waveBaseFallen = false;
    bool _moving = false;
    // A pinned leader's way round what holds him.
    Vec3 _lastPos{};
    int _stillSteps = 0;
    Vec3 _sidestep{};
    int _sidestepUntil = 0;
    int _nextCard = 1;

    // The best that has been reached with the present goal.
    const void* _watchedKey = nullptr;
    float _leastCost = 0;
    float _leastHp = 0;
    int _headwayStep = 0;
};

}  // namespace Ostrevan::Driving
