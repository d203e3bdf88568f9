/*
 * Shows a row of Wyvel cards and a row of skills, both built from the same cell class, with one
 * shared skill tooltip. OnCreate makes a grid controller for each row, and every OnEnable refills
 * the rows and resets their scrolls. The skill row is filled from within the card row, at its
 * first card. A tap runs from the cell's button through its click handler to ShowSkillTooltip, and
 * _tooltipCaller remembers which icon opened the tooltip.
 */
#include "outgame/collection/lists/wyvel_tooltip.h"

#include "core/tables/db_card.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_unit.h"
#include "engine/ui/scroll_view.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

void WyvelTooltipSkill::OnCreate() {
    if (_button) _button->onClick.Add(this, [this] { OnClick(); });
}

void WyvelTooltipSkill::OnClick() {
    // An id of 0 marks a cell with no skill to show, and its taps are ignored.
    if (_skillId <= 0) return;
    // Calls a copy, so the running function stays alive even if the handler is replaced during the
    // call.
    if (const SkillClickHandler handler = _skillClickHandler) handler(_skillId, node());
}

void WyvelTooltipSkill::SetSkill(int skill_id) {
    if (!DataMngr::instance()) return node()->SetActive(false);
    DbCardSkill::instance()->SetStrButton(_button.get(), skill_id, DbCardSkill_Str::icon, true, false, false);
    _skillId = skill_id;
    node()->SetActive(true);
}

void WyvelTooltipSkill::SetCard(int card_id) {
    const DbCard& cards = *DbCard::instance();
    const DbCard_Record* row = cards.GetRecord(card_id);
    cards.SetStrButton(_button.get(), row, DbCard_Str::icon, true, false, false);
    // Cleared first, so that a reused cell does not keep its former skill when the card has no
    // unit or the unit has no row.
    _skillId = 0;
    const std::vector<int>& units = cards.GetIntArr(row, DbCard_IntArr::uIds);
    if (const DbUnit_Record* unit = units.empty() ? nullptr : DbUnit::instance()->GetRecord(units.front())) {
        const int second = unit->GetInt(DbUnit_Int::skill_2);
        // The first unit's second skill is preferred: with skill_2 at 0 and skill_1 at 31 the cell
        // opens 31.
        _skillId = second >= 1 ? second : unit->GetInt(DbUnit_Int::skill_1);
    }
    node()->SetActive(true);
}

void WyvelTooltip::OnCreate() {
    _wyvelGridCtrl = std::make_unique<GridCtrl<WyvelTooltipSkill>>(_wyvelGrid.get(), _wyvelTemplate.get(), false);
    _skillGridCtrl = std::make_unique<GridCtrl<WyvelTooltipSkill>>(_skillGrid.get(), _skillTemplate.get(), false);
    for (GridCtrl<WyvelTooltipSkill>* ctrl : {_wyvelGridCtrl.get(), _skillGridCtrl.get()}) {
        ScrollView* scroll = ctrl->GetScroll();
        if (!scroll) continue;
        // The tooltip is placed at the icon's position when it opens, so both a drag and the
        // momentum after it close the tooltip.
        scroll->onDragStarted.Set(this, [this] { OnScrollStart(); });
        scroll->onMomentumMove.Set(this, [this] { OnScrollStart(); });
    }
}

void WyvelTooltip::OnEnable() {
    if (_skillTooltip) _skillTooltip->node()->SetActive(false);
    _tooltipCaller = nullptr;
    UpdateWyvelList();
    if (_wyvelGridCtrl) _wyvelGridCtrl->ResetScroll();
    if (_skillGridCtrl) _skillGridCtrl->ResetScroll();
}

void WyvelTooltip::OnDisable() {
    if (_skillTooltip) _skillTooltip->node()->SetActive(false);
}

// Has to be called with rising indexes from 0. Each reused cell moves to the end of its siblings,
// so cells A, B, C become B, C, A, then C, A, B, then A, B, C again, and the order on screen
// follows the index.
WyvelTooltipSkill* WyvelTooltip::CellAt(GridCtrl<WyvelTooltipSkill>& ctrl, Grid* grid, int index) {
    if (WyvelTooltipSkill* cell = ctrl.GetItem(index)) {
        cell->node()->SetParent(grid->node(), false);
        cell->node()->SetSiblingIndex(grid->node()->ChildCount() - 1);
        return cell;
    }
    WyvelTooltipSkill* cell = ctrl.MakeItem(nullptr);
    // Set only when a cell is made; reused cells keep it.
    if (cell) cell->SetSkillClickHandler([this](int skillId, Node* iconTr) { ShowSkillTooltip(skillId, iconTr); });
    return cell;
}

void WyvelTooltip::UpdateWyvelList() {
    if (!_wyvelGridCtrl || !_wyvelGrid || !_wyvelTemplate) return;
    const DbCard& cards = *DbCard::instance();
    int count = 0;
    for (const int card_id : cards.GetKeys()) {
        if (cards.GetInt(card_id, DbCard_Int::type) != static_cast<int>(CardType::Wyvel)) continue;
        // Only the first Wyvel card sets the skill row. With no such card in the table the skill
        // row is left as it was.
        if (count == 0) UpdateSkillList(cards.GetSkillTypes(card_id));
        WyvelTooltipSkill* cell = CellAt(*_wyvelGridCtrl, _wyvelGrid.get(), count);
        if (!cell) break;
        cell->SetCard(card_id);
        ++count;
    }
    // count is the number of cells filled, so cells left from a longer earlier fill are hidden and
    // stay ready for reuse.
    _wyvelGridCtrl->ApplyToItems(HideWyvelTooltipSkill, count);
    _wyvelGridCtrl->RepositionGrid();
}

void WyvelTooltip::UpdateSkillList(const std::vector<int>& skillTypes) {
    if (!_skillGridCtrl || !_skillGrid || !_skillTemplate) return;
    const std::map<int, int>& typeToId = DbCardSkill::instance()->GetSkillTypeToIdDic();
    int count = 0;
    for (const int type : skillTypes) {
        const auto found = typeToId.find(type);
        WyvelTooltipSkill* cell = CellAt(*_skillGridCtrl, _skillGrid.get(), count);
        if (!cell) break;
        // A type without an id still takes its place in the row, but as skill 0, which does not
        // react to taps.
        cell->SetSkill(found == typeToId.end() ? 0 : found->second);
        ++count;
    }
    _skillGridCtrl->ApplyToItems(HideWyvelTooltipSkill, count);
    _skillGridCtrl->RepositionGrid();
}

void WyvelTooltip::ShowSkillTooltip(int skillId, Node* iconTr) {
    if (!_skillTooltip) return;
    // A second tap on the same icon closes the tooltip, while a tap on another icon refills and
    // moves it. IsOn is asked too, since the remembered icon alone does not prove that the tooltip
    // is still open.
    if (_skillTooltip->IsOn() && iconTr && _tooltipCaller.get() == iconTr) return HideSkillTooltip();
    _tooltipCaller = iconTr;
    _skillTooltip->Set(skillId, true);
    if (iconTr) _skillTooltip->SetPos(iconTr->Position(), false, true, false, -60);
    _skillTooltip->Show(false);
}

void WyvelTooltip::HideSkillTooltip() {
    if (_skillTooltip) _skillTooltip->Hide();
    _tooltipCaller = nullptr;
}

void WyvelTooltip::HideWyvelTooltipSkill(WyvelTooltipSkill* btn) {
    if (btn) btn->node()->SetActive(false);
}

}  // namespace Ostrevan::Outgame
