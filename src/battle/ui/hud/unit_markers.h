#pragma once

#include "battle/ui/hud/hud_item.h"
#include "engine/ui/sprite.h"

namespace Ostrevan::Ingame::UI {

// Marks a unit that is about to attack.
class Attack : public UnitHudItem<Attack, View::IAttack> {
public:
    void Show(bool isLeader) override;

    Handle<Sprite> icon;
    SpriteName leaderIcon;
    Vec2 leaderSize{0};
    Handle<Node> leaderOnly;
    SpriteName defaultIcon;
    Vec2 defaultSize{0};
    OSV_FIELDS(Optional(icon), leaderIcon, leaderSize, Optional(leaderOnly), defaultIcon, defaultSize)
};

// Marks, for a while, a unit that has joined the fight.
class Combat : public UnitHudItem<Combat, View::ICombat> {
public:
    void Show() override;

    Handle<Sprite> icon;
    OSV_FIELDS(Optional(icon), _duration)

private:
    void Follow2dPos(Vec3 pos, bool inFront) override;

    float _duration = 4;
    float _restTime = 0;
};

// Marks the leader and the units that follow it. Some followers also show `noLeaderRandom` once, a little later.
class Follow : public UnitHudItem<Follow, View::IFollow> {
public:
    void Show(bool isLeader, bool showNoLeaderRandom) override;
    void ShowObjs(bool onOff, bool forLeaderOnly);
    void ShowRandomObj(bool onOff) { SetActive(noLeaderRandom, onOff); }

    Handle<Node> leaderOnly;
    Handle<Node> noLeader;
    Handle<Node> noLeaderRandom;
    int countMin = 3;
    int countMax = 10;
    float startTimeMin = 0;
    float startTimeMax = 1;
    float duration = 1;
    OSV_FIELDS(Optional(leaderOnly), Optional(noLeader), Optional(noLeaderRandom), countMin, countMax, startTimeMin,
               startTimeMax, duration)

private:
    void Follow2dPos(Vec3 pos, bool inFront) override;
    void CountRandomObjTime();

    float _randomObjRestTime = 0;
    bool _hasRandomObjRestTime = false;
};

// Marks a gold box while the player looks round the map.
class Icon2dIn3d : public UnitHudItem<Icon2dIn3d, View::IIcon2dIn3d> {
public:
    void Show() override { node()->SetActive(true); }

    OSV_FIELDS(Optional(_icon))

private:
    Handle<Sprite> _icon;
};

}  // namespace Ostrevan::Ingame::UI
