#pragma once

#include "battle/ui/panels/screen_parts.h"
#include "battle/view/hud/defense_hud.h"

namespace Ostrevan::Ingame::UI {

// The shade that covers a summon button for what is left of its cool-down.
class DefenseCool : public Component {
public:
    void Reset();
    void Set(float ratio);

    OSV_FIELDS(Optional(_cool))

private:
    Handle<Sprite> _cool;
};

// How many buildings of a kind stand, and how many may.
class DefenseCounter : public Component, public View::IDefenseCounter {
public:
    void Reset() override;
    void Set(int count, int maxCount) override;

    OSV_FIELDS(Optional(_label))

private:
    Handle<Label> _label;
};

// Offers one tower, unit factory, spell or hero of a defence battle.
class DefenseSummonButton : public Component {
public:
    using Info = View::DefenseButtonInfo;

    static constexpr float FloatToler = 0.0001f;

    void SetClickHandler(Parts::Action onClicked);
    // The record is the model's, and is read until the button is given another or is hidden.
    void Set(Info* info);
    void ShowEmpty();
    void Hide();
    virtual void OnClicked();

    void SetCool(float ratio);
    void ClearCool() { SetCool(0); }
    void UpdateCool(bool forced);

    OSV_FIELDS(Optional(_buttonHandler), Optional(_icon), Optional(_cool))

protected:
    Info* _info = nullptr;
    Parts::Action _onClicked;

private:
    void BindClick();

    Handle<Outgame::ButtonHandler> _buttonHandler;
    Handle<Sprite> _icon;
    Handle<DefenseCool> _cool;
};

// Shows the summon or unit that is selected. A tap lets go of it.
class DefenseUnitMode : public DefenseSummonButton {
public:
    using DefenseSummonButton::Hide;

    void OnClicked() override { Parts::Call(_onClicked); }
    // Only when it shows this very record.
    bool Hide(const Info* info);
};

}  // namespace Ostrevan::Ingame::UI
