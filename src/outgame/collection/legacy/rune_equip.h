#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/sound_control.h"
#include "engine/scene/task.h"
#include "engine/ui/sprite_animation.h"
#include "engine/ui/tween.h"
#include "outgame/collection/legacy/rune_button.h"
#include "outgame/collection/legacy/rune_of_card.h"
#include "outgame/shell/widgets/simple_dialogs.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/card.h"

namespace Ostrevan::Outgame::Legacy {

// Puts the chosen inventory rune into a card's slot. A slot that holds a rune asks first, since that rune breaks;
// the new rune then flies into the slot, after the old one's break.
class RuneEquip : public Component {
public:
    using RuneButtonAction = std::function<void(RuneButton*)>;

    void SetHandlers(RuneButtonAction onStarted, Callback onFinished);

    void TryEquipRune(const std::shared_ptr<Card>& card, int cardRuneIndex, RuneOfCard* cardRune,
                      RuneButton* runeButton);
    void EquipRune(const std::shared_ptr<Card>& card, int cardRuneIndex, RuneOfCard* cardRune, RuneButton* runeButton,
                   bool runeBreak);
    void EquipRuneResponse(bool success, RuneOfCard* cardRune, int runeId, bool runeBreak);
    void StartRuneEquipFx(const Vec3& pos, int equipId);
    void StartRuneBreakFx(RuneOfCard* cardRune);
    void EquipEffectOff();

    RuneButtonAction _onStarted;
    Callback _onFinished;

    OSV_FIELDS(Optional(_cardRuneBreakRoot), Optional(_cardRuneBreak), Optional(_cardRuneEquip),
               Optional(_runeEquipSound), Optional(_overrideWarning))
    OSV_METHODS(EquipEffectOff)

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Task RuneBreakFx(Handle<RuneOfCard> cardRune);

    Handle<Node> _cardRuneBreakRoot;
    Handle<SpriteAnimation> _cardRuneBreak;
    Handle<RuneOfCard> _cardRuneEquip;  // Flies into the slot.
    Handle<SoundControl> _runeEquipSound;
    Handle<DialogYesNo> _overrideWarning;
    std::vector<Handle<Tween>> _cardRuneEquipTweens;
    StepHandle _runeBreakFx;
};

}  // namespace Ostrevan::Outgame::Legacy
