#pragma once

#include <optional>

#include "core/sound_control.h"
#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "outgame/shell/widgets/day_limit.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/popup.h"
#include "outgame/shell/widgets/sprite_particle_system.h"
#include "outgame/shell/widgets/time_labels.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// The gauge of one box of the gold chest.
class GoldChest : public Component {
public:
    // With no room the gauge is empty and the label blank.
    void Set(int current, int max);

    OSV_FIELDS(Optional(gague), Optional(label))

    Handle<ProgressBar> gague;
    Handle<Label> label;
};

// The gold chest: what the player's defence map makes each day in three boxes, less what attackers stole, taken with
// one button. Its figures change by the second, so it redraws every second while it is shown.
class GoldChestMode : public Component {
public:
    static constexpr int ChestCount = 3;

    // `onHide` runs each time the chest closes.
    void Show(Callback onHide);
    void Hide();
    void GetGoldInChest();
    void GetGoldInChestCallback(bool success, int goldUp);
    void UpdateGoldChest();
    static int GetGoldParticleCount(int gold) { return gold < 11 ? gold : gold / 10; }
    void AbsorbStarted(ResvKey goldUpKey);

    OSV_FIELDS(_type, Optional(_popup), goldChests, Optional(goldPerHour), Optional(getButton),
               Optional(goldPrefixCanGetLabel), Optional(goldPrefixCanNotGetLabel), Optional(goldLabel),
               Optional(getLabel), Optional(restTimeLabel), Optional(_goldUpSound), Optional(_particle), _particleParam)
    OSV_METHODS(Hide, GetGoldInChest)

    std::vector<Handle<GoldChest>> goldChests{ChestCount};
    Handle<Label> goldPerHour;
    Handle<Button> getButton;
    Handle<Label> goldPrefixCanGetLabel, goldPrefixCanNotGetLabel, goldLabel, getLabel;
    Handle<RestTimeLabel> restTimeLabel;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Task Updating();
    void ResetGoldChest();

    LeagueType _type = LeagueType::Racing;
    Handle<Popup> _popup;
    Handle<SoundControl> _goldUpSound;
    Handle<SpriteParticleSystem> _particle;
    std::optional<SpriteParticleSystem::ParticleParam> _particleParam;
    Callback _onHide;
    StepHandle _updating;
};

}  // namespace Ostrevan::Outgame
