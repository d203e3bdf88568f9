/*
 * Declares a pop-up that serves two kinds of source through one display. Its owner opens it with
 * Set and learns of the outcome through two callbacks: _onUpgraded after each successful answer,
 * and _onClosed when the component is disabled. One opening can therefore report several upgrades
 * before it reports closing.
 */
#pragma once

#include "core/sound_control.h"
#include "core/tooltip.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "outgame/collection/legacy/gem_rpoint_switch.h"
#include "outgame/collection/legacy/rune_button.h"
#include "outgame/collection/legacy/rune_of_card.h"
#include "outgame/shell/widgets/popup.h"

namespace Ostrevan::Outgame::Legacy {

// The upgrade pop-up of one rune, from the inventory or from a card's slot: what the next grade costs in rune points
// against the balance, and the button that pays it.
class RuneUpgrade : public Component {
public:
    void SetHandlers(Callback onClosed, Callback onUpgraded);

    // The overloads take different pointer types, so a bare nullptr is ambiguous; pass a typed
    // pointer.
    void Set(RuneButton* runeButton);
    void Set(RuneOfCard* runeOfCard);
    // Leaves the recorded source alone, which lets UpgradeResponse redraw without losing it. Null
    // hides the pop-up.
    void Set(const Rune* rune);
    void Upgrade();
    void OnClickCancel();
    void OnClickInfo();
    void OnClickBackground();
    void UpgradeResponse(bool success);
    void Show();
    void Hide();

    // True after a press on cancel or an accepted press on upgrade, until the answer arrives or
    // the pop-up is enabled again.
    bool IsClicked() const { return _clicked; }

    Handle<Popup> popup;
    Handle<Label> title;
    // Text ids looked up in DbLocal: the first is the title on each enabling, the second replaces
    // it after a successful upgrade.
    int titleDefaultLocalId = 178;
    int titleUpgradeLocalId = 185;
    Handle<Label> nameLabel;
    Handle<Sprite> gradeSprite, statSprite;
    Handle<Label> gradeLabel, statLabel;
    Handle<Sprite> nextGradeSprite, nextStatSprite;
    Handle<Label> nextGradeLabel, nextStatLabel;
    Handle<ProgressBar> runePointGauge;
    Handle<Label> runePointLabel;
    Handle<Button> upgradeButton, cancelButton, infoButton;
    Handle<Node> upgradableFx, upgradedFx;

    Callback _onClosed;
    Callback _onUpgraded;

    OSV_FIELDS(Optional(popup), Optional(title), titleDefaultLocalId, titleUpgradeLocalId, Optional(nameLabel),
               Optional(gradeSprite), Optional(statSprite), Optional(gradeLabel), Optional(statLabel),
               Optional(nextGradeSprite), Optional(nextStatSprite), Optional(nextGradeLabel), Optional(nextStatLabel),
               Optional(runePointGauge), Optional(runePointLabel), Optional(upgradeButton), Optional(cancelButton),
               Optional(infoButton), Optional(upgradableFx), Optional(upgradedFx), Optional(_upgradeSound),
               Optional(runePointTooltip), Optional(_gemRpointSwitch))
    OSV_METHODS(OnClickCancel, OnClickInfo, OnClickBackground)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SwitchRunePoint(bool on);

    Handle<SoundControl> _upgradeSound;

public:
    Handle<Tooltip> runePointTooltip;

private:
    Handle<GemRpointSwitch> _gemRpointSwitch;
    // At most one of these two is set, by the Set overload last used; UpgradeResponse reads the
    // slot first.
    Handle<RuneOfCard> _runeOfCard;
    Handle<RuneButton> _runeButton;
    bool _clicked = false;
};

}  // namespace Ostrevan::Outgame::Legacy
