#pragma once

#include <functional>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {
class Button;
class Label;
class ProgressBar;
class Sprite;
class Tween;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::inline Tool {
class SoundControl;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Outgame {
class CardGetShort;
class Popup;
}  // namespace Ostrevan::Outgame

namespace Ostrevan::Ingame::Setting {
struct UnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class LevelUpTrapStatSet;

// The part of the editor's trap tooltip that buys a trap the player lacks, or levels up one the player owns: name,
// icon, level, the stats of the next level, the tokens and gold it costs, and the buttons.
//
// It never changes the profile. It asks the data manager and waits for the answer; while a request is out its buy
// and level-up buttons are ignored, but the close button still works, so the panel can always be left.
class TrapLevelUp : public Component {
public:
    using SuccessCallback = std::function<void(bool success)>;
    using Callback = std::function<void()>;

    static constexpr int DefaultTrapSelectLocalId = 5014;
    static constexpr int DefaultCannotUpgradeLocalId = 192;

    int trapId() const { return _trapId; }
    void Set(int trapId, const Setting::UnitData* unitData, SuccessCallback onBuyComplete,
             SuccessCallback onLvUpComplete, Callback onClose);
    void Show();
    void Hide();
    void BuyTrap();
    void BuyResponse(bool success);
    void LevelUp_Yes();
    void LevelUpResponse(bool success);
    void TestLevelUp() { LevelUpResponse(true); }
    void LevelUp_No();
    void PlayLvUpTween(bool onOff);
    void UpdateView();

    Handle<Button> buttonBuy;
    Handle<Button> buttonYes;
    Handle<Button> buttonNo;

    OSV_FIELDS(Optional(_popup), Optional(buttonBuy), Optional(buttonYes), Optional(buttonNo), _canGoldColor,
               _cannotGoldColor, Optional(_nameLabel), Optional(_icon), Optional(_tokenGague), Optional(_tokenLabel),
               Optional(_levelUpFx), Optional(_trapSelectCount), Optional(_buyCost), Optional(_cost), Optional(_max),
               Optional(_stats), Optional(_statsWaveBase), Optional(_statsGoldBox), Optional(_celebrateSound),
               Optional(_needLeaderOrWaveBaseLvUpLabel), Optional(_lvIcon), _trapSelectLocalId,
               _needLeaderLvUpMsgPrefixLocalId, _needLeaderLvUpMsgPostfixLocalId, _needWaveBaseLvUpMsgPrefixLocalId,
               _needWaveBaseLvUpMsgPostfixLocalId, _cannotUpgrade, Optional(_cardGet), Optional(_lvUpTween),
               Optional(_lvUpFx))
    OSV_METHODS(BuyTrap, LevelUp_Yes, LevelUp_No, Show, Hide)

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    struct Shown;
    void ShowBuyView(const Shown& shown);
    void ShowWaveBaseView();
    void ShowLevelUpView(const Shown& shown);
    void ShowStats(const Shown& shown);

    Handle<Outgame::Popup> _popup;
    Color _canGoldColor{1, 1, 1, 1};
    Color _cannotGoldColor{1, 0.3f, 0.25f, 1};
    Handle<Label> _nameLabel;
    Handle<Sprite> _icon;
    Handle<ProgressBar> _tokenGague;
    Handle<Label> _tokenLabel;
    Handle<Node> _levelUpFx;
    Handle<Label> _trapSelectCount;
    Handle<Label> _buyCost;
    Handle<Label> _cost;
    Handle<Node> _max;
    Handle<LevelUpTrapStatSet> _stats;
    Handle<LevelUpTrapStatSet> _statsWaveBase;
    // The gold-box stat row; shown and hidden here, it reads its box itself.
    Handle<Node> _statsGoldBox;
    Handle<SoundControl> _celebrateSound;
    Handle<Label> _needLeaderOrWaveBaseLvUpLabel;
    Handle<Sprite> _lvIcon;
    int _trapSelectLocalId = DefaultTrapSelectLocalId;
    int _needLeaderLvUpMsgPrefixLocalId = 1520;
    int _needLeaderLvUpMsgPostfixLocalId = 1521;
    int _needWaveBaseLvUpMsgPrefixLocalId = 1522;
    int _needWaveBaseLvUpMsgPostfixLocalId = 1523;
    int _cannotUpgrade = DefaultCannotUpgradeLocalId;
    Handle<Outgame::CardGetShort> _cardGet;
    Handle<Tween> _lvUpTween;
    Handle<Node> _lvUpFx;
    int _trapId = 0;
    int _goldBoxIndex = -1;
    SuccessCallback _onBuyComplete;
    SuccessCallback _onLvUpComplete;
    Callback _onClose;
    bool _clicked = false;
    bool _lvUped = false;
};

}  // namespace Ostrevan::Ingame::UseMap
