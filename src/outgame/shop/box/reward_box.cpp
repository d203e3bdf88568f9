/*
 * Switches one reward panel on or off and fills its texts and icons; a label or sprite the panel
 * lacks is skipped, so callers may set any part without checking first.
 */
#include "outgame/shop/box/reward_box.h"

#include "core/text/db_local.h"
#include "engine/scene/node.h"

namespace Ostrevan::Outgame {

void RewardBox::Show() {
    node()->SetActive(true);
}

void RewardBox::Hide() {
    node()->SetActive(false);
}

void RewardBox::SetLocalIdToName() {
    if (!nameLabel || localDbId <= 0) return;
    // Without the text table the label keeps the text it had.
    if (const DbLocal* texts = DbLocal::instance()) nameLabel->SetText(texts->GetStr(localDbId));
}

void RewardBox::SetToLabel(Label* label, std::string_view text) {
    if (label) label->SetText(text);
}

void RewardBox::SetToSprite(Sprite* sprite, const Asset<Atlas>& atlas, const std::string& spriteName) {
    if (!sprite) return;
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(spriteName);
}

}  // namespace Ostrevan::Outgame
