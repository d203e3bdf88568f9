#pragma once

#include <functional>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Outgame {

// One ability of a card, or one card skill: icon, level, name and description, with a lock while closed.
class CardSkillViewV2 : public Component {
public:
    void SetClickHandler(int index, std::function<void(int)> clickHandler,
                         std::function<void(int)> levelDetailClickHandler);
    // `showLevelUpButton` has no effect.
    void Set(int abilNumber, int abilId, int abilLevel, bool showLevelUpButton, bool canLevelUp);
    // A card skill; ids below 1 show a locked, empty view.
    void Set(int skill_id);
    void SetSelected(bool on);
    // Off, telling no one.
    void ResetToggle();
    void ShowCanLevelUpFx(bool on);
    void ShowLevelUpFx(bool on);
    int skillId() const { return _skill_id; }

    OSV_FIELDS(Optional(_buttonHandler), Optional(_icon), Optional(_level), Optional(_lock), Optional(_canLevelUpFx),
               Optional(_levelUpFx), _maxLevelTextColor, Optional(_name), Optional(_info),
               Optional(_levelUpButtonHandler))

private:
    void SetLevelText(const std::string& text, const Color* color);

    Handle<ButtonHandler> _buttonHandler;  // Its toggle is the selection.
    Handle<Sprite> _icon;
    Handle<Label> _level;
    Handle<Sprite> _lock;
    Handle<Node> _canLevelUpFx, _levelUpFx;
    Color _maxLevelTextColor{1, 0.82f, 0.3f, 1};
    Handle<Label> _name, _info;
    Handle<ButtonHandler> _levelUpButtonHandler;
    int _skill_id = 0;
    Color _levelTextColor;
    bool _hasLevelTextColor = false;
};

}  // namespace Ostrevan::Outgame
