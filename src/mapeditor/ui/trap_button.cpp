/*
 * Fills one palette button from a trap's records and passes its presses on to the map setting
 * handler. Setting it from records stores the ids and pointers and resets the visible parts to a
 * starting state, while setting it from another button copies what that button shows at the
 * moment. Showing it then picks the normal or grey pictures, switches the holder node and settles
 * the new mark. The records are kept as plain pointers and read again on later presses and
 * showings, so they must outlive their use here.
 */
#include "mapeditor/ui/trap_button.h"

#include "battle/setup/records/use_map_unit_data.h"
#include "core/data_store.h"
#include "core/tables/db_trap.h"
#include "core/text/level_text.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "mapeditor/handler/i_use_map_setting_handler.h"
#include "mapeditor/handler/use_map_setting_handler.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UseMap {

void TrapButton::OnCreate() {
    // Without a button there is nothing to press, so neither taps nor tooltips are wired.
    if (!button) return;
    button->onClick.Add(this, [this] { ClickButton(); });
    // The toolkit tells a held press to the receivers on the pressed node; a trigger there hands it on.
    auto* trigger = button->node()->GetOrAddComponent<EventTrigger>();
    trigger->onTooltipShow.Add(this, [this] { OnTooltip(true); });
    trigger->onTooltipHide.Add(this, [this] { OnTooltip(false); });
}

bool TrapButton::HasTrapTooltip() const {
    return _useMapUnitData && _useMapUnitData->HasTrapTooltip();
}

void TrapButton::SetIcon(const std::string& spriteName) {
    if (button) button->SetNormalSprite(spriteName);
}

void TrapButton::SetCost(int value) {
    if (cost) cost->SetText(std::to_string(value));
}

void TrapButton::CostOnOff(bool onOff) {
    SetActive(cost.get(), onOff);
}

// A piece without a limit (a negative maximum) shows only how many stand; "13 / -1" would read as nonsense.
void TrapButton::SetStack(int curStack, int maxStack) {
    if (!stack) return;
    if (maxStack < 0) return stack->SetText(std::to_string(curStack));
    stack->SetText(std::to_string(curStack) + " / " + std::to_string(maxStack));
}

void TrapButton::SetLevel(int levelNum) {
    if (level) level->SetText(FormatLevel(LevelForms::Dotted, levelNum));
}

void TrapButton::SetLevelUp(bool possible) {
    SetActive(levelUpFx.get(), possible);
}

void TrapButton::SetLevel(int levelNum, bool canLevelUp) {
    SetLevel(levelNum);
    SetLevelUp(canLevelUp);
}

void TrapButton::LevelOnOff(bool onOff) {
    SetActive(level.get(), onOff);
}

// A new picture restarts its animation; the same one again leaves it running.
void TrapButton::SetRangeSpriteName(const std::string& name) {
    if (range) {
        // An empty name only disables the sprite; the old picture stays set on it but is not
        // drawn.
        if (name.empty()) {
            range->SetEnabled(false);
        } else {
            range->SetSpriteName(name);
            range->SetEnabled(true);
            if (name != _rangeSpriteName) {
                // Switching the node off and on again is what restarts the animation, so both
                // calls are needed, in this order.
                range->node()->SetActive(false);
                range->node()->SetActive(true);
            }
        }
    }
    // Kept even when there is no range sprite, because a copy of this button takes the name from
    // here and not from the sprite.
    _rangeSpriteName = name;
}

void TrapButton::SetNew(bool onOff) {
    SetActive(newFx.get(), onOff);
}

// The count starts at 0 of the maximum and the level at 1 with no level-up mark, so real values
// have to be set after this call. A null useMapUnitData blanks the button. The button id is left
// as it was.
void TrapButton::Set(int trapId, const Setting::UseMapUnitData* useMapUnitData, const Setting::UnitData* unitData) {
    _trapId = trapId;
    _useMapUnitData = useMapUnitData;
    _unitData = unitData;
    if (useMapUnitData) {
        SetIcon(useMapUnitData->GetIconOn());
        SetCost(useMapUnitData->GetCost());
        CostOnOff(useMapUnitData->IsCostOn());
        SetStack(0, useMapUnitData->GetMaxCount());
        LevelOnOff(useMapUnitData->IsLevelOn());
        SetRangeSpriteName(useMapUnitData->GetRangeSpriteName());
    } else {
        SetIcon(std::string());
        SetCost(0);
        CostOnOff(false);
        SetStack(0, 0);
        LevelOnOff(false);
        SetRangeSpriteName(std::string());
    }
    SetLevel(1, false);
    SetNew(false);
}

// Copies the texts as shown instead of working them out again, so a count or level set after the
// records were stored comes along. The icon is the source's present one, grey if that button is
// grey. The new mark is never copied.
void TrapButton::Set(const TrapButton* src) {
    if (!src) return;
    _trapId = src->_trapId;
    _btnId = src->_btnId;
    _useMapUnitData = src->_useMapUnitData;
    _unitData = src->_unitData;
    SetIcon(src->button ? src->button->normalSprite() : std::string());
    if (cost && src->cost) cost->SetText(src->cost->text());
    CostOnOff(src->cost && src->cost->node()->IsActive());
    if (stack && src->stack) stack->SetText(src->stack->text());
    if (level && src->level) level->SetText(src->level->text());
    LevelOnOff(src->level && src->level->node()->IsActive());
    SetLevelUp(src->levelUpFx && src->levelUpFx->IsActive());
    SetRangeSpriteName(src->_rangeSpriteName);
    SetNew(false);
}

Node* TrapButton::HolderNode() const {
    Node* parent = node()->Parent();
    return parent ? parent : node();
}

std::string TrapButton::SpriteOf(bool grey) const {
    if (!_useMapUnitData) return std::string();
    return grey ? _useMapUnitData->GetIconOff() : _useMapUnitData->GetIconOn();
}

// Switching off leaves the pictures alone. The hidden flag affects only the holder node: pictures
// and new mark are still brought up to date.
void TrapButton::Show(bool onOff, bool grey, bool hidden) {
    if (onOff) {
        SetIcon(SpriteOf(grey));
        if (costBg) costBg->SetSpriteName(grey ? CostBgOffSpriteName : CostBgOnSpriteName);
    }
    HolderNode()->SetActive(onOff && !hidden);

    const DbTrap* table = DbTrap::instance();
    if (!onOff || !table || !table->IsTrapInShop(_trapId)) return SetNew(false);
    DataMngr* dataMngr = DataMngr::instance();
    DataStore<int>* seen = dataMngr ? dataMngr->cachedTraps.get() : nullptr;
    // With no store to remember seen traps, a shop trap is marked new on each showing.
    if (!seen) return SetNew(true);
    if (seen->Contains(_trapId)) return SetNew(false);
    // Saving comes with the first showing: for trap 7 the first call stores 7 and turns the mark
    // on, and the next call finds 7 and turns it off.
    seen->Save(_trapId);
    SetNew(true);
}

void TrapButton::ClickButton() {
    if (IUseMapSettingHandler* handler = UseMapSettingHandler::instance()) {
        handler->ClickTrapButton(_btnId, _trapId, _useMapUnitData, _unitData);
    }
}

void TrapButton::OnTooltip(bool state) {
    // Only the start of a held press is handed on; its end does nothing here.
    if (!state || !HasTrapTooltip()) return;
    if (IUseMapSettingHandler* handler = UseMapSettingHandler::instance()) {
        handler->Tooltip(_trapId, _useMapUnitData, _unitData);
    }
}

}  // namespace Ostrevan::Ingame::UseMap
