/*
 * Shows a card's skills as a row of icons, each with an optional button and tooltip. The row
 * collects its icons on first use, asks a finder for the skill at each place and hands every icon
 * an id, where an id below 1 hides it. Clicks pass from an icon's button to the listener together
 * with the icon, which can then show its tooltip.
 */
#include "outgame/collection/cards/card_skill.h"

#include "core/tables/db_card_skill.h"
#include "engine/scene/node.h"
#include "outgame/collection/lists/skill_tooltip.h"
#include "player/card.h"
#include "player/card_stat_calc.h"

namespace Ostrevan::Outgame {

void CardSkill::Set(int skillId) {
    _skillId = skillId;
    if (skillId >= 1) {
        const DbCardSkill* table = DbCardSkill::instance();
        if (button) {
            table->SetStrButton(button, skillId, DbCardSkill_Str::icon, true, false, false);
        } else {
            table->SetStrSprite(icon, skillId, DbCardSkill_Str::icon);
        }
    }
    // Hides the icon's node where there is one, else the component's own. The id is stored either
    // way, so a hidden icon reports the -1 it was given.
    Node* shown = icon ? icon->node() : node();
    shown->SetActive(skillId >= 1);
}

void CardSkill::ShowTooltip(bool toLeft) {
    if (!_tooltip || !_tooltipAnchor) return;
    // The position is set before the tooltip is shown, so it doesn't appear at its former place.
    _tooltip->SetPos(_tooltipAnchor->Position(), toLeft);
    _tooltip->Show(false);
}

void CardSkill::HideTooltip() {
    if (_tooltip) _tooltip->Hide();
}

// The flag, not the list's size, marks the work as done, so a row without icons isn't searched
// again. Icons added under the node later are not picked up.
void CardSkillSet::GatherSkills() {
    if (_gathered) return;
    _gathered = true;
    for (CardSkill* skill : node()->GetComponentsInChildren<CardSkill>(true)) _skills.emplace_back(skill);
}

bool CardSkillSet::SetCard(const Card* card, int cardDotCardId) {
    GatherSkills();
    if (_skills.empty()) return false;
    if (!card && cardDotCardId < 1) {
        HideSkillIcons();
        return false;
    }
    // A card takes precedence; the bare id serves only when there is none.
    const CardSkillIconFinder finder = card ? CardSkillIconFinder(card) : CardSkillIconFinder(cardDotCardId);
    const int count = static_cast<int>(_skills.size());
    bool shown = false;
    if (!_alignTheEndFirst) {
        for (int k = count - 1; k >= 0; --k) {
            int skillId = 0;
            const bool has = k < CardSkillIconFinder::MaxSkillCount && finder.TryGetSkillId(k, skillId);
            if (_skills[k]) _skills[k]->Set(has ? skillId : -1);
            shown |= has && _skills[k];
        }
    } else {
        // Packed at the end: the last icon takes the highest skill found, and so on down.
        int position = count - 1;
        // With four icons and skills at places 0 and 2, icon 3 takes skill 2, icon 2 takes skill
        // 0, and icons 1 and 0 are hidden once position drops below 0.
        for (int k = count - 1; k >= 0; --k) {
            if (!_skills[k]) continue;
            int skillId = 0;
            while (position >= 0 && !finder.TryGetSkillId(position, skillId)) --position;
            if (position < 0) {
                for (int before = k; before >= 0; --before) {
                    if (_skills[before]) _skills[before]->Set(-1);
                }
                break;
            }
            _skills[k]->Set(skillId);
            shown = true;
            --position;
        }
    }
    if (shown && _grid) _grid->Reposition();
    return shown;
}

void CardSkillSet::HideSkillIcons() {
    GatherSkills();
    for (CardSkill* skill : _skills) {
        if (skill) skill->Set(-1);
    }
}

void CardSkillSet::SetClickHandler(const Object* mono, std::function<void(CardSkill*)> onClick) {
    GatherSkills();
    if (!onClick) return;
    for (CardSkill* skill : _skills) {
        if (!skill || !skill->button) continue;
        Handle<CardSkill> target = skill;
        // The listener holds a Handle and tests it at the click, so onClick isn't called with a
        // null icon.
        skill->button->onClick.Add(mono, [onClick, target] {
            if (target) onClick(target);
        });
    }
}

void CardSkillSet::HideTooltips() {
    for (CardSkill* skill : _skills) {
        if (skill) skill->HideTooltip();
    }
}

void CardSpecialty::Set(int id) {
    node()->SetActive(id > 0);
}

}  // namespace Ostrevan::Outgame
