#pragma once

#include <functional>
#include <memory>

#include "core/tooltip.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "outgame/collection/lists/skill_tooltip.h"
#include "outgame/shell/widgets/grid_ctrl.h"

namespace Ostrevan::Outgame {

// One icon of the Wyvel overview: a Wyvel card or one skill, which pops the skill up when tapped.
class WyvelTooltipSkill : public Component {
public:
    using SkillClickHandler = std::function<void(int skillId, Node* iconTr)>;

    int skillId() const { return _skillId; }
    void SetSkill(int skill_id);
    void SetCard(int card_id);
    void SetSkillClickHandler(SkillClickHandler handler) { _skillClickHandler = std::move(handler); }
    void OnClick();

    OSV_FIELDS(Optional(_button))

private:
    void OnCreate() override;

    Handle<Button> _button;  // Its normal sprite is the icon.
    int _skillId = 0;
    SkillClickHandler _skillClickHandler;
};

// The Wyvel overview that the shop opens: a row with every Wyvel card of the table, a row with the skills of the
// first, and a skill tooltip that pops up under a tapped icon.
class WyvelTooltip : public Tooltip {
public:
    void UpdateWyvelList();
    void UpdateSkillList(const std::vector<int>& skillTypes);
    void ShowSkillTooltip(int skillId, Node* iconTr);
    void HideSkillTooltip();
    void OnScrollStart() { HideSkillTooltip(); }
    void OnClickBackground() { HideSkillTooltip(); }
    static void HideWyvelTooltipSkill(WyvelTooltipSkill* btn);
    void UpdateLevel() {}

    OSV_DERIVED_FIELDS(Tooltip, Optional(_wyvelGrid), Optional(_wyvelTemplate), Optional(_skillGrid),
                       Optional(_skillTemplate), Optional(_wyvelLvLabel), Optional(_skillLvLabel),
                       Optional(_skillTooltip))
    OSV_DERIVED_METHODS(Tooltip, OnClickBackground, HideSkillTooltip)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Cell i of a row, reused or made; none when none can be made.
    WyvelTooltipSkill* CellAt(GridCtrl<WyvelTooltipSkill>& ctrl, Grid* grid, int index);

    Handle<Grid> _wyvelGrid;
    Handle<WyvelTooltipSkill> _wyvelTemplate;
    Handle<Grid> _skillGrid;
    Handle<WyvelTooltipSkill> _skillTemplate;
    Handle<Label> _wyvelLvLabel, _skillLvLabel;
    Handle<SkillTooltip> _skillTooltip;
    std::unique_ptr<GridCtrl<WyvelTooltipSkill>> _wyvelGridCtrl, _skillGridCtrl;
    Handle<Node> _tooltipCaller;
};

}  // namespace Ostrevan::Outgame
