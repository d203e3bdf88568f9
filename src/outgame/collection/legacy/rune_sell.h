/*
 * Declares a component that its owner drives through calls. ShowRecycleBin and HideRecycleBin
 * follow the chosen rune, and SellRuneResponse takes the result of a sale and leads to
 * _onFinished, either directly or through AbsorbStarted.
 */
#pragma once

#include <functional>

#include "core/sound_control.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_animation.h"
#include "outgame/collection/legacy/gem_rpoint_switch.h"
#include "outgame/collection/legacy/rune_button.h"

namespace Ostrevan::Outgame::Legacy {

// The recycle bin that shows while an inventory rune is chosen: its sale price in rune points, and, once sold, the
// points flying into the counter.
class RuneSell : public Component {
public:
    using RuneButtonAction = std::function<void(RuneButton*)>;

    void SetHandlers(RuneButtonAction onStarted, Callback onFinished);

    void ShowRecycleBin(RuneButton* runeButton);
    void HideRecycleBin();
    void SellRune(RuneButton* runeButton);
    // runePointUp counts only on success; below 1 no particles fly.
    void SellRuneResponse(bool success, int runePointUp);
    void AbsorbStarted();

    // Null when the scene has no such button.
    Button* deleteButton() const { return _deleteButton; }

    RuneButtonAction _onStarted;
    Callback _onFinished;

    // All of these are optional, so the methods have to work with any of them unset. Without
    // _gemRpointSwitch, for instance, a sale skips the particles and finishes at once.
    OSV_FIELDS(Optional(_deleteAni), Optional(_deleteButton), Optional(_sellPriceIcon), Optional(_sellPrice),
               Optional(_sellSound), Optional(_runePointUpSound), Optional(_particleStart), Optional(_gemRpointSwitch))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SwitchRunePoint(bool on);

    Handle<SpriteAnimation> _deleteAni;
    Handle<Button> _deleteButton;
    Handle<Sprite> _sellPriceIcon;
    Handle<Label> _sellPrice;
    Handle<SoundControl> _sellSound;
    Handle<SoundControl> _runePointUpSound;
    Handle<Node> _particleStart;
    Handle<GemRpointSwitch> _gemRpointSwitch;
};

}  // namespace Ostrevan::Outgame::Legacy
