#pragma once

#include "engine/scene/object.h"

namespace Ostrevan::Ingame::View {

// The slot in which a unit keeps its one live HUD item of a kind. The item fills it when it is made and empties it
// when it is destroyed; it holds the slot by a handle, since it can outlive the unit.
template <class T>
class HudItemContainer : public Object {
public:
    T* GetHudItem() const { return _t; }
    void SetHudItem(T* item) { _t = item; }

private:
    T* _t = nullptr;
};

// A HUD widget that stands over a unit, as its unit sees it. The battle UI makes and pools them.
class IUnitHudItem {
public:
    // Leaves the container and goes back to the pool.
    virtual void Destroy() = 0;

protected:
    ~IUnitHudItem() = default;
};

class IHeadHpBar : public IUnitHudItem {
public:
    virtual void SetInfinityTimeToLive() = 0;
    virtual void SetLevel(int levelNum) = 0;
    virtual void ShowHP(float ratio) = 0;
};

class ITimerBar : public IUnitHudItem {
public:
    virtual void ShowTimer(float time) = 0;
    virtual void SetCount(int count, int maxCount) = 0;
    virtual void SetCount(int count) = 0;
    virtual void SetMaxCount(int maxCount) = 0;
};

class IFollow : public IUnitHudItem {
public:
    virtual void Show(bool isLeader, bool showNoLeaderRandom) = 0;
};

class IAttack : public IUnitHudItem {
public:
    virtual void Show(bool isLeader) = 0;
};

class ICombat : public IUnitHudItem {
public:
    virtual void Show() = 0;
};

class IIcon2dIn3d : public IUnitHudItem {
public:
    virtual void Show() = 0;
};

}  // namespace Ostrevan::Ingame::View
