#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "player/rune.h"

namespace Ostrevan::Outgame::Legacy {

// One rune slot of a card on the older rune screen. An empty slot shows the empty box, which lights up while a rune
// is chosen to go into it.
class RuneOfCard : public Component {
public:
    static constexpr std::string_view BlackEmptyIcon = "ico_rune_equipbox";
    static constexpr std::string_view WhiteEmptyIcon = "ico_rune_equipbox2";

    void Set(int id);
    void Rocking(bool onOff);

    int id() const { return _id; }
    bool HasRune() const { return _hasRune; }
    const Rune* rune() const;

    Handle<Button> button;
    Handle<Sprite> iconGrade, iconStat;
    Handle<Label> gradeLabel;
    Handle<Tween> rocking;
    OSV_FIELDS(Optional(button), Optional(iconGrade), Optional(iconStat), Optional(gradeLabel), Optional(rocking))

private:
    int _id = -1;
    bool _hasRune = false;
};

}  // namespace Ostrevan::Outgame::Legacy
