#pragma once

#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace Ostrevan::Outgame {

// One kind's panel inside a reward slot: a name, a count and up to two icons. Kinds whose name is fixed (gems, gold,
// keys) carry that name's text id on the panel itself.
class RewardBox : public Component {
public:
    void Show();
    void Hide();
    void SetName(std::string_view text) { SetToLabel(nameLabel.get(), text); }
    void SetCount(std::string_view text) { SetToLabel(countLabel.get(), text); }
    void SetIcon1(const Asset<Atlas>& atlas, const std::string& spriteName) {
        SetToSprite(icon1.get(), atlas, spriteName);
    }
    void SetIcon2(const Asset<Atlas>& atlas, const std::string& spriteName) {
        SetToSprite(icon2.get(), atlas, spriteName);
    }
    // The panel's own name, when it has one.
    void SetLocalIdToName();
    static void SetToLabel(Label* label, std::string_view text);
    static void SetToSprite(Sprite* sprite, const Asset<Atlas>& atlas, const std::string& spriteName);

    int localDbId = 0;  // 0 or less: the name comes from the reward.
    Handle<Label> nameLabel, countLabel;
    Handle<Sprite> icon1, icon2;

    OSV_FIELDS(localDbId, Optional(nameLabel), Optional(countLabel), Optional(icon1), Optional(icon2))
};

}  // namespace Ostrevan::Outgame
