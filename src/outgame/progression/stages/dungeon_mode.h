#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_animation.h"
#include "engine/ui/tween.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Outgame {

// A dungeon of the dungeon picker: shown for a level of 1 or more, its label only while selected.
class DungeonButton : public SpriteAnimation {
public:
    void SetLevel(int level);
    void IsEnable(bool onOff);
    void IsSelected(bool onOff);
    int GetLevel() const { return _level; }
    bool IsEnabled() const { return _enable; }

    OSV_DERIVED_FIELDS(SpriteAnimation, pauseIndex, Optional(button), Optional(label))

    int pauseIndex = 0;
    Handle<Button> button;
    Handle<Label> label;

protected:
    void Advance() override;
    void ShowFrame(const std::string& spriteName) override;

private:
    int _level = -1;
    bool _enable = false;
    bool _isSelected = false;
};

// A kind of dungeon; off, it shows that it is not open yet.
class DungeonTypeButton : public Component {
public:
    void IsEnable(bool onOff);

    OSV_FIELDS(_typeId, Optional(button), _tweens, Optional(notYet))

    Handle<Button> button;
    std::vector<Handle<Tween>> _tweens;
    Handle<Node> notYet;

private:
    int _typeId = 0;
};

// The dungeons of one kind. No dungeon has content, so a kind shows no dungeon.
class DungeonSelectMode : public Component {
public:
    void Set(int typeId);
    int GetTypeId() const { return _typeId; }

    OSV_FIELDS(Optional(nameLabel), Optional(scroll), buttons)

    Handle<Label> nameLabel;
    Handle<ScrollView> scroll;
    std::vector<Handle<DungeonButton>> buttons;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void Select(DungeonButton* button);

    int _typeId = 0;
    int _reachedLevel = 0;
    Handle<DungeonButton> _selected;
};

// The kinds of dungeon. It lists none, and each showing closes the dungeons of a kind.
class DungeonMode : public Component {
public:
    static std::string GetDungeonTypeName(int typeId);
    static std::string GetProgressText(int typeId);

    OSV_FIELDS(Optional(typeGrid), Optional(selectMode))

    Handle<Node> typeGrid;
    Handle<DungeonSelectMode> selectMode;

private:
    void OnEnable() override;
};

}  // namespace Ostrevan::Outgame
