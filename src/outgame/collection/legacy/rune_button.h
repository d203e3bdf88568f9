#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "player/rune.h"

namespace Ostrevan::Outgame::Legacy {

// One rune of the older rune inventory. Its object takes the rune's table id as its name, and it hides when it holds
// no rune.
class RuneButton : public Component {
public:
    void Set(int id);
    void SetSelected(bool onOff);
    void SetNew(bool onOff);
    Node* GetGroupTr() const { return _groupTr; }
    void SetGroupTr(Node* groupTr) { _groupTr = groupTr; }

    int id() const { return _id; }
    // The profile's rune of this instance id, or none.
    const Rune* rune() const;

    Handle<Sprite> background, statSprite, gradeSprite;
    Handle<Button> button, upgradeButton;
    Handle<Label> statLabel, gradeLabel, selectedLabel;
    Handle<Node> newFx, selected;
    OSV_FIELDS(Optional(background), Optional(statSprite), Optional(gradeSprite), Optional(button),
               Optional(upgradeButton), Optional(statLabel), Optional(gradeLabel), Optional(selectedLabel),
               Optional(newFx), Optional(selected))

private:
    Handle<Node> _groupTr;
    int _id = -1;
};

// The profile's rune of an instance id, or none.
const Rune* FindUserRune(int id);

}  // namespace Ostrevan::Outgame::Legacy
