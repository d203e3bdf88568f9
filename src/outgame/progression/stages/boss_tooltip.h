#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/tooltip.h"
#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/grid_ctrl.h"

namespace Ostrevan::Outgame {

class SkillTooltip;

// One boss of the boss tooltip: its look and the icons of its skills.
class BossTooltipItem : public Component {
public:
    using SkillClickHandler = std::function<void(int skillId, Node* iconTr)>;
    using SkillTypeToId = std::map<int, int>;

    void Set(int card_id, const SkillTypeToId* skillTypeToIdDic);
    void SetSkills(int card_id, const SkillTypeToId* skillTypeToIdDic);
    void ReadSkills();
    void OnClickSkill(int index);
    void SetSkillClickHandler(SkillClickHandler skillClickHandler) {
        _skillClickHandler = std::move(skillClickHandler);
    }
    int GetSkillId(int index) const;

    OSV_FIELDS(Optional(_boss), Optional(_skillGrid))

private:
    Handle<Sprite> _boss;
    Handle<Grid> _skillGrid;

    std::optional<std::vector<Handle<ButtonHandler>>> _skills;  // Read on first use.
    std::vector<int> _skillIds;                                 // 0 for none.
    SkillClickHandler _skillClickHandler;
};

// Every boss of the card table, one row for each look, with its skills; touching a skill opens its tooltip below it.
class BossTooltip : public Tooltip {
public:
    void ShowSkillTooltip(int skillId, Node* iconTr);
    void HideSkillTooltip();
    void OnClickBackground() { HideSkillTooltip(); }
    void OnScrollStart() { HideSkillTooltip(); }
    void UpdateBossList();
    void HideBossTooltipItem(BossTooltipItem* item);
    void UpdateLevel() {}
    int GetBossCount() const { return _shownCount; }

    OSV_DERIVED_FIELDS(Tooltip, Optional(_bossGrid), Optional(_bossPrefab), Optional(_skillTooltip))
    OSV_METHODS(Hide, Toggle, OnClickBackground)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<Grid> _bossGrid;
    Handle<BossTooltipItem> _bossPrefab;
    Handle<SkillTooltip> _skillTooltip;

    std::unique_ptr<GridCtrl<BossTooltipItem>> _gridCtrl;
    Handle<Node> _tooltipCaller;
    int _shownCount = 0;
};

}  // namespace Ostrevan::Outgame
