/*
 * Splits a key count into whole boxes and a remainder, and shows both on whichever of the button's
 * widgets exist.
 */
#include "outgame/shop/box/box_button.h"

#include <fmt/format.h>

#include "engine/scene/node.h"

namespace Ostrevan::Outgame {

void BoxButton::Set(BoxType type, int key) {
    const int cost = DbBox::GetKeyCost(type);
    // Returning here also keeps a cost of zero out of the divisions below.
    if (cost < 1) {
        node()->SetActive(false);
        return;
    }
    // With 7 keys at 3 a box there are 2 boxes, a gauge at one third and the label 1/3; with 2
    // keys the box count is hidden.
    const int boxes = key / cost;
    const int rest = key % cost;
    const bool on = key >= cost;
    if (boxNum) {
        boxNum->node()->SetActive(on);
        boxNum->SetText(fmt::format("{}", boxes));
    }
    if (keyGauge) {
        keyGauge->SetValue(static_cast<float>(rest) / static_cast<float>(cost));
        SetSprite(keyGauge->background.get(), on, keyGaugeBgOn, keyGaugeBgOff);
        SetSprite(keyGauge->foreground.get(), on, keyGaugeFgOn, keyGaugeFgOff);
    }
    if (keyLabel) keyLabel->SetText(fmt::format("{}/{}", rest, cost));
    SetSprite(background.get(), on, backgroundOn, backgroundOff);
}

void BoxButton::SetSprite(Sprite* sprite, bool onOff, const std::string& onSpriteName,
                          const std::string& offSpriteName) {
    if (!sprite) return;
    const std::string& name = onOff ? onSpriteName : offSpriteName;
    // An empty name keeps the current sprite, which is still resized.
    if (!name.empty()) sprite->SetSpriteName(name);
    sprite->MakePixelPerfect();
}

}  // namespace Ostrevan::Outgame
