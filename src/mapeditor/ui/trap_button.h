#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {
class Button;
class Label;
class Sprite;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::Setting {
struct UnitData;
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

// One palette button: a placeable piece with its icon, cost, count placed of the allowed, level, level-up mark,
// picture of its no-more-trap range and the new-trap mark. A tap selects the piece for placing; a held press opens
// its tooltip. The panel's current-piece indicator is a copy of the selected button.
class TrapButton : public Component {
public:
    static constexpr const char* CostBgOnSpriteName = "trapcost_on";
    static constexpr const char* CostBgOffSpriteName = "manacost_off";

    int GetTrapId() const { return _trapId; }
    int GetBtnId() const { return _btnId; }
    void SetBtnId(int id) { _btnId = id; }
    bool HasTrapTooltip() const;

    void SetIcon(const std::string& spriteName);
    void SetCost(int value);
    void CostOnOff(bool onOff);
    void SetStack(int curStack, int maxStack);
    void SetLevel(int levelNum);
    void SetLevelUp(bool possible);
    void SetLevel(int level, bool canLevelUp);
    void LevelOnOff(bool onOff);
    void SetRangeSpriteName(const std::string& name);
    void SetNew(bool onOff);
    void Set(int trapId, const Setting::UseMapUnitData* useMapUnitData, const Setting::UnitData* unitData);
    void Set(const TrapButton* src);
    void Show(bool onOff, bool grey, bool hidden);

    void ClickButton();
    void OnTooltip(bool state);

    Handle<Button> button;
    Handle<Label> cost;
    Handle<Sprite> costBg;
    Handle<Label> stack;
    Handle<Label> level;
    Handle<Sprite> range;
    Handle<Node> newFx;
    Handle<Node> levelUpFx;

    OSV_FIELDS(Optional(button), Optional(cost), Optional(costBg), Optional(stack), Optional(level), Optional(range),
               Optional(newFx), Optional(levelUpFx))
    OSV_METHODS(ClickButton, OnTooltip)

protected:
    void OnCreate() override;

private:
    // The node that the palette grid lays out: the holder made around the button, else the button's own.
    Node* HolderNode() const;
    std::string SpriteOf(bool grey) const;

    int _trapId = 0;
    int _btnId = 0;
    std::string _rangeSpriteName;
    const Setting::UseMapUnitData* _useMapUnitData = nullptr;
    const Setting::UnitData* _unitData = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
