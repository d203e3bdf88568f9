/*
 * Fills one set of labels in two ways, for a card skill or for a card ability. The skill form only
 * looks up a table row and copies its icon and texts. The ability form first sorts the level into
 * locked, maxed or open to level-up, and that state decides which button text shows and whether
 * the button can be pressed.
 */
#include "outgame/collection/lists/skill_tooltip.h"

#include "core/tables/db_ability.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_lv_ability.h"
#include "core/text/level_text.h"

namespace Ostrevan::Outgame {

void SkillTooltip::Set(int skillId, bool hideLevel) {
    const DbCardSkill& table = *DbCardSkill::instance();
    const DbCardSkill_Record* row = table.GetRecord(skillId);
    table.SetStrSprite(icon.get(), row, DbCardSkill_Str::icon);
    // A hidden level blanks the label and leaves its node as it is.
    if (lvLabel)
        lvLabel->SetText(hideLevel ? std::string() : std::to_string(table.GetInt(row, DbCardSkill_Int::level)));
    if (nameLabel) nameLabel->SetText(table.GetLocalStr(row, DbCardSkill_Local::name));
    if (infoLabel) infoLabel->SetText(table.GetLocalStr(row, DbCardSkill_Local::info));
}

void SkillTooltip::Set(int abilNumber, int abilId, int abilLevel, bool showLevelUpButton, bool showLevelUpText) {
    const bool locked = DbLvAbility::IsLocked(abilLevel);
    // A locked ability is never counted as maxed, so the branches below meet at most one of the
    // two states.
    const bool maxed = !locked && DbLvAbility::instance()->IsMaxLevel(abilLevel);
    // A locked ability is named and described as it would be at level 1.
    const int shownLevel = locked ? 1 : abilLevel;

    const DbAbility& abilities = *DbAbility::instance();
    const DbAbility_Record* row = abilities.GetRecord(abilId);
    if (nameLabel)
        nameLabel->SetText(
            FormatLevel(LevelForms::NameWide, abilities.GetLocalStr(row, DbAbility_Local::name), shownLevel));
    abilities.SetDescription(infoLabel.get(), row, shownLevel);

    if (showLevelUpButton) {
        if (levelUpButtonText) {
            // Shown in just the opposite case to maxLevelButtonText below, so the two texts do not
            // overlap on the button.
            levelUpButtonText->node()->SetActive(!locked && !maxed);
            levelUpButtonText->SetTextId(showLevelUpText ? _local_levelUp : _local_info);
        }
        if (maxLevelButtonText) {
            // Two lines: the level at which ability number abilNumber opens, then the open text.
            if (locked)
                maxLevelButtonText->SetText(FormatLevel(LevelForms::Wide, DbLvAbility::GetAbilOpenLevel(abilNumber)) +
                                            "\r\n" + FormatLevel(LevelForms::Open));
            else if (maxed)
                maxLevelButtonText->SetText(FormatLevel(LevelForms::MaxLevel));
            maxLevelButtonText->node()->SetActive(locked || maxed);
        }
        if (levelUpButton) levelUpButton->EnableButton(!locked && !maxed);
    }
    // Outside the block above, so that a tooltip reused without the button also hides it.
    if (levelUpButton) levelUpButton->node()->SetActive(showLevelUpButton);
}

void SkillTooltip::SetLevelDetailClickHandler(int index, std::function<void(int)> levelDetailClickHandler) {
    if (levelUpButton) levelUpButton->SetClickHandler(index, std::move(levelDetailClickHandler));
}

}  // namespace Ostrevan::Outgame
