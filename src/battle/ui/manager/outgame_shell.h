#pragma once

#include <functional>

#include "engine/scene/handle.h"

namespace Ostrevan::Ingame::UI {

// What the UI manager asks of the outgame's hub, which stands on a higher floor. A battle runs without one.
class IOutgameShell {
public:
    using Action = std::function<void()>;

    // Set by the hub when it is created.
    static inline Handle<IOutgameShell> instance;

    // The title is over: the outgame takes charge.
    virtual void Init() = 0;
    virtual void ShowLoading(bool onOff) = 0;
    virtual void ShowLoading(float progress, bool titleOn) = 0;
    virtual void ShowSetting(bool onOff) = 0;
    virtual void ShowOutgame(bool onOff) = 0;
    virtual void UpdateUser(bool showLevelUpPopup) = 0;
    virtual void ShowStartTab() {}
    virtual void ResetBack() {}

    virtual void ShowTowerExit(int level, Action yes, Action no) = 0;
    virtual void ShowSprintExit(Action yes, Action no) = 0;
    virtual void ShowSeasonEnd(Action callback) = 0;
    virtual void ShowNetworkFailRetry(Action yes, Action no) = 0;

protected:
    ~IOutgameShell() = default;
};

// The sequence that hands over the day's login rewards when the title ends; set by it when it is created.
class ILoginReward {
public:
    static inline Handle<ILoginReward> instance;

    virtual void StartLoginReward() = 0;

protected:
    ~ILoginReward() = default;
};

// The title scene, for as long as it is loaded.
class ITitle {
public:
    static inline Handle<ITitle> instance;

    // Unloads it.
    virtual void Destroy() = 0;

protected:
    ~ITitle() = default;
};

}  // namespace Ostrevan::Ingame::UI
