#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"

namespace Ostrevan::Ingame::UI {

// An icon with a lit and an unlit picture, under a radial fill.
class Cooldown : public Component {
public:
    void Set(const std::string& iconOn, const std::string& iconOff, const Asset<Atlas>& atlas);
    virtual void SetCool(float ratio);
    virtual void Set(bool onOff);

    Handle<Sprite> icon;
    Handle<Sprite> cool;
    OSV_FIELDS(Optional(icon), Optional(cool))

protected:
    std::string _iconOn, _iconOff;
};

// A card or the Wyvel's skill. It is lit while the leader can pay for it, and glows when it is ready as well. A locked
// one ignores everything until the next `Set`.
class SkillButton : public Cooldown {
public:
    void SetManaSpriteName(const std::string& onName, const std::string& offName);
    void Set(const std::string& iconOn, const std::string& iconOff, const Asset<Atlas>& atlas, int spCost, int uses);
    void Lock(const std::string& lockedIcon);
    bool IsLocked() const { return _locked; }
    void TurnOn();

    // A negative cost can never be paid.
    void SetCost(int spCost);
    void SetCount(int num);
    void ApplySp(int sp);
    void SetCool(bool onCool, float ratio, float restTime);
    void SetCoolForRespawn(bool onOff);
    // Why a tap on it may be refused: its price is above the SP, or it is still recharging (or its unit rising again).
    bool IsShortOfSp() const { return _sp < _cost; }
    bool IsRecharging() const { return _onCool || _forRespawn; }

    void SetCool(float ratio) override;
    void Set(bool onOff) override;
    void SetCostOnOff(bool onOff);
    void ShowFxEnabled(bool onOff);
    void UpdateFxEnabled();

    Handle<Button> button;
    Handle<Sprite> costIcon;
    Handle<Label> cost;
    Handle<Label> count;
    Handle<Node> deathSkullRoot;
    Handle<Label> respawnCool;
    Handle<Node> fxEnabled;
    OSV_DERIVED_FIELDS(Cooldown, Optional(button), Optional(costIcon), Optional(cost), Optional(count),
                       Optional(deathSkullRoot), Optional(respawnCool), Optional(fxEnabled))
    OSV_METHODS(TurnOn)

private:
    void OnCreate() override;
    void ShowSp();
    void ShowParts(bool onOff);

    std::vector<Handle<Tween>> _tweens;
    std::string _manaOnSpriteName, _manaOffSpriteName;
    int _cost = 0;
    int _sp = 0;
    bool _locked = false;
    bool _forRespawn = false;
    bool _hasEnoughSp = false;
    bool _onCool = false;
    bool _fxEnabledOn = false;
};

// Shows further nodes while a cool-down's fill is empty.
class SkillButtonFx : public Component {
public:
    void OnOffButtonOnFxRoots(bool onOff);

    std::vector<Handle<Node>> _buttonOnFxRoots;
    Handle<Sprite> _coolSprite;
    bool _noLoop = false;  // Watches only until the first use, and then calls `_whenOff`.
    Event _whenOff;
    OSV_FIELDS(_buttonOnFxRoots, Optional(_coolSprite), _noLoop, _whenOff)

private:
    void OnEnable() override;
    void OnDisable() override { OnOffButtonOnFxRoots(false); }
    void OnUpdate() override;

    bool _watching = false;
    bool _onOff = false;
    bool _bad = false;  // The nodes do not show `_onOff` yet.
};

}  // namespace Ostrevan::Ingame::UI
