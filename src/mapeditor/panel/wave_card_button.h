#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace Ostrevan {
class Card;
}  // namespace Ostrevan

namespace Ostrevan::inline Engine {
class Button;
class ButtonScale;
class Label;
class Sprite;
class Tween;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Outgame {
class CardSkillSet;
}  // namespace Ostrevan::Outgame

namespace Ostrevan::Ingame::UseMap {

// A card of the wave-base card selection: one of the deck's slots, or one of the owned cards in the list below them.
class WaveCardButton : public Component {
public:
    void Set(const std::shared_ptr<Card>& card);
    // The same card as `src`, as long as the player still owns it.
    void Set(const WaveCardButton* src);
    // An empty slot: the button stays shown.
    void Hide();
    // A list button that is not used.
    void Off();
    void Rocking(bool onOff);
    void SetInWave(int index) {
        _inWave = true;
        _inWaveIndex = index;
    }
    void ClearInWave() {
        _inWave = false;
        _inWaveIndex = -1;
    }
    // Exchanges the cards of the two buttons.
    static void Swap(WaveCardButton* a, WaveCardButton* b);
    void ShowSelected(bool onOff);
    void ShowEject(bool onOff);
    void StopButtonScale();

    bool IsInWave() const { return _inWave; }
    int GetInWaveIndex() const { return _inWaveIndex; }
    bool HasCard() const { return _hasCard; }

    Handle<Button> button;
    Handle<Sprite> icon;
    Handle<Label> level;
    Handle<Label> sp;
    Handle<Node> selected;
    Handle<Button> infoButton;
    Handle<Node> ejectRoot;
    Handle<Button> ejectButton;
    Handle<Tween> rocking;
    Handle<Node> iconBg;
    Handle<Outgame::CardSkillSet> skills;

    int cardId = -1;  // The owned card's instance id.
    int spCost = 0;

    OSV_FIELDS(Optional(button), Optional(icon), Optional(level), Optional(sp), Optional(selected),
               Optional(infoButton), Optional(ejectRoot), Optional(ejectButton), Optional(rocking), Optional(iconBg),
               Optional(skills))

protected:
    void OnCreate() override;

private:
    Handle<ButtonScale> _buttonScale;
    bool _inWave = false;
    int _inWaveIndex = -1;
    bool _hasCard = false;
};

}  // namespace Ostrevan::Ingame::UseMap
