/*
 * Draws one skill entry, either an ability with its level, as the detail panel does, or a plain
 * card skill by id. Both Set overloads store the id and then bring icon, level text, lock and
 * toggle in line with it, so one view can be filled again and again. The ability form
 * distinguishes locked, highest level and in between. Clicks go out through two optional buttons
 * that share one index.
 */
#include "outgame/collection/cards/card_skill_view_v2.h"

#include "core/tables/db_ability.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_lv_ability.h"
#include "core/text/level_text.h"
#include "engine/scene/node.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

void CardSkillViewV2::SetClickHandler(int index, std::function<void(int)> clickHandler,
                                      std::function<void(int)> levelDetailClickHandler) {
    // A handler for a button that the view lacks is dropped.
    if (_buttonHandler) _buttonHandler->SetClickHandler(index, std::move(clickHandler));
    if (_levelUpButtonHandler) _levelUpButtonHandler->SetClickHandler(index, std::move(levelDetailClickHandler));
}

void CardSkillViewV2::SetLevelText(const std::string& text, const Color* color) {
    if (!_level) return;
    // The label's own color is saved before the first change. Without it the color for the highest
    // level would stay when the view is reused for a lower one.
    if (!_hasLevelTextColor) {
        _levelTextColor = _level->color();
        _hasLevelTextColor = true;
    }
    _level->SetText(text);
    _level->SetColor(color ? *color : _levelTextColor);
}

void CardSkillViewV2::Set(int abilNumber, int abilId, int abilLevel, bool /*showLevelUpButton*/, bool canLevelUp) {
    _skill_id = abilId;
    const DbAbility* table = DbAbility::instance();
    const DbAbility::Row row = table->GetRecord(abilId);
    const int maxLevel = DbLvAbility::instance()->GetMaxLevel();
    const bool locked = DbLvAbility::IsLocked(abilLevel);
    // Locked wins over the highest level, so exactly one of the three texts below applies. Level 3
    // of 10 reads 3/10.
    const bool atMax = !locked && abilLevel >= maxLevel;

    table->SetStrSprite(_icon, row, locked ? DbAbility_Str::icon_off : DbAbility_Str::icon);
    if (locked) {
        SetLevelText(FormatLevel(LevelForms::Wide, DbLvAbility::GetAbilOpenLevel(abilNumber)) + "\r\n" +
                         FormatLevel(LevelForms::Open),
                     nullptr);
    } else if (atMax) {
        SetLevelText(FormatLevel(LevelForms::MaxLevel), &_maxLevelTextColor);
    } else {
        SetLevelText(std::to_string(abilLevel) + "/" + std::to_string(maxLevel), nullptr);
    }
    SetActive(_lock, locked);

    // A locked ability has no level of its own to show, so its name and description are those of
    // level 1.
    const int shownLevel = locked ? 1 : abilLevel;
    SetText(_name, FormatLevel(LevelForms::NameWide, table->GetLocalStr(row, DbAbility_Local::name), shownLevel));
    table->SetDescription(_info, row, shownLevel);

    if (_levelUpButtonHandler) _levelUpButtonHandler->EnableButton(!locked && !atMax);
    // Undoes the disabled toggle that the other overload leaves after an id below 1.
    if (_buttonHandler) _buttonHandler->EnableToggle(true);
    // Filling the view switches the level-up effect off, so a caller that wants it must call
    // ShowLevelUpFx after Set.
    ShowLevelUpFx(false);
    ShowCanLevelUpFx(canLevelUp);
}

void CardSkillViewV2::Set(int skill_id) {
    _skill_id = skill_id;
    // No skill: the lock stands in for icon and level, and the toggle is disabled and cleared so
    // that the entry can't remain selected.
    if (skill_id < 1) {
        Outgame::SetEnabled(_icon, false);
        Outgame::SetEnabled(_level, false);
        SetActive(_lock, true);
        Outgame::SetEnabled(_lock, true);
        if (_buttonHandler) _buttonHandler->EnableToggle(false);
        SetSelected(false);
        return;
    }
    const DbCardSkill* table = DbCardSkill::instance();
    const DbCardSkill::Row row = table->GetRecord(skill_id);
    // An id without a row changes only _skill_id; the widgets keep what they show.
    if (!row) return;
    Outgame::SetEnabled(_icon, true);
    Outgame::SetEnabled(_level, true);
    table->SetStrSprite(_icon, row, DbCardSkill_Str::icon);
    table->SetIntLabel(_level, row, DbCardSkill_Int::level);
    SetActive(_lock, false);
    table->SetLocalLabel(_name, row, DbCardSkill_Local::name);
    table->SetLocalLabel(_info, row, DbCardSkill_Local::info);
    if (_buttonHandler) _buttonHandler->EnableToggle(true);
}

void CardSkillViewV2::SetSelected(bool on) {
    if (_buttonHandler && _buttonHandler->toggle) _buttonHandler->toggle->SetValue(on);
}

void CardSkillViewV2::ResetToggle() {
    if (_buttonHandler && _buttonHandler->toggle) _buttonHandler->toggle->SetValue(false, false);
}

void CardSkillViewV2::ShowCanLevelUpFx(bool on) {
    SetActive(_canLevelUpFx, on);
}

void CardSkillViewV2::ShowLevelUpFx(bool on) {
    SetActive(_levelUpFx, on);
}

}  // namespace Ostrevan::Outgame
