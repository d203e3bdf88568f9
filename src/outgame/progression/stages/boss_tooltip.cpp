/*
 * Lists the bosses of the card table in a scrolling grid and opens a skill's tooltip when its icon
 * is touched. Each time the list is enabled it is filled again: a row takes its picture and skill
 * icons from the tables and keeps the skill id behind each icon. A touch reaches the row as a
 * button index, is turned into a skill id there, and goes on with the icon's node to the list,
 * which places the tooltip. OnCreate has to have made the grid control first, as filling does
 * nothing without it.
 */
#include "outgame/progression/stages/boss_tooltip.h"

#include <set>

#include "core/tables/db_card.h"
#include "core/tables/db_card_skill.h"
#include "outgame/collection/lists/skill_tooltip.h"

namespace Ostrevan::Outgame {

namespace {

constexpr int kBossCardType = 3;
constexpr float kSkillTooltipOffsetY = -65;

// The button's target wins over a sprite on the handler's own node. The result can be null, so
// callers must allow for it.
Sprite* IconOf(const ButtonHandler* skill) {
    if (!skill) return nullptr;
    if (skill->button)
        if (auto* sprite = dynamic_cast<Sprite*>(skill->button->target())) return sprite;
    return skill->node()->GetComponent<Sprite>();
}

}  // namespace

void BossTooltipItem::Set(int card_id, const SkillTypeToId* skillTypeToIdDic) {
    if (_boss) DbCard::instance()->SetSprite(_boss.get(), card_id, CardSpriteType::BossType, 0);
    SetSkills(card_id, skillTypeToIdDic);
}

void BossTooltipItem::SetSkills(int card_id, const SkillTypeToId* skillTypeToIdDic) {
    if (!_skills) ReadSkills();
    const std::vector<Handle<ButtonHandler>>& skills = *_skills;
    if (skills.empty()) return;

    size_t next = 0;
    if (skillTypeToIdDic) {
        const DbCard_Record* card = DbCard::instance()->GetRecord(card_id);
        // A skill type missing from the dictionary still takes up a button, with id 0 and a blank
        // icon. With types 4 and 9 and only 4 -> 120 in the dictionary, the first two ids become
        // 120 and 0.
        for (const int skillType : card ? card->GetSkillTypes() : std::vector<int>{}) {
            if (next >= skills.size()) break;
            const auto found = skillTypeToIdDic->find(skillType);
            const int skillId = found != skillTypeToIdDic->end() ? found->second : 0;
            Sprite* icon = IconOf(skills[next].get());
            _skillIds[next] = skillId > 0 ? skillId : 0;
            if (skillId > 0)
                DbCardSkill::instance()->SetStrSprite(icon, skillId, DbCardSkill_Str::icon);
            else if (icon)
                icon->SetSpriteName("");
            SetActive(skills[next].get(), true);
            ++next;
        }
    }
    // Without a dictionary or a card record `next` is still 0 here, so every button is hidden.
    for (size_t index = next; index < skills.size(); ++index) SetActive(skills[index].get(), false);
    if (_skillGrid) _skillGrid->Reposition();
}

// Children without a ButtonHandler are skipped, so an index counts handlers, not children.
// `_skillIds` is sized to match, since both lists share that index.
void BossTooltipItem::ReadSkills() {
    std::vector<Handle<ButtonHandler>>& skills = _skills.emplace();
    if (_skillGrid) {
        for (Node* child : _skillGrid->node()->Children()) {
            if (ButtonHandler* skill = child ? child->GetComponent<ButtonHandler>() : nullptr)
                skills.emplace_back(skill);
        }
    }
    _skillIds.assign(skills.size(), 0);
    const Handle<BossTooltipItem> self = this;
    for (int index = 0; index < std::ssize(skills); ++index) {
        skills[index]->SetClickHandler(index, [self](int clicked) {
            if (self) self->OnClickSkill(clicked);
        });
    }
}

void BossTooltipItem::OnClickSkill(int index) {
    // An icon with id 0 stays visible but ignores touches.
    if (!_skills || index < 0 || index >= std::ssize(_skillIds) || _skillIds[index] <= 0) return;
    ButtonHandler* skill = (*_skills)[index].get();
    // The handler is copied first, so it stays alive even if the call replaces
    // `_skillClickHandler`.
    if (const SkillClickHandler handler = _skillClickHandler; handler && skill)
        handler(_skillIds[index], skill->node());
}

int BossTooltipItem::GetSkillId(int index) const {
    return index >= 0 && index < std::ssize(_skillIds) ? _skillIds[index] : 0;
}

void BossTooltip::OnCreate() {
    if (_bossGrid && _bossPrefab)
        _gridCtrl = std::make_unique<GridCtrl<BossTooltipItem>>(_bossGrid.get(), _bossPrefab.get());
    if (ScrollView* scroll = _gridCtrl ? _gridCtrl->GetScroll() : nullptr) {
        const Handle<BossTooltip> self = this;
        const auto hide = [self] {
            if (self) self->OnScrollStart();
        };
        // The tooltip is placed from the icon's position at the moment of the touch, so a drag or
        // a glide closes it instead of leaving it behind.
        scroll->onDragStarted.Add(this, hide);
        scroll->onMomentumMove.Add(this, hide);
    }
}

void BossTooltip::OnEnable() {
    HideSkillTooltip();
    UpdateBossList();
    if (_gridCtrl) _gridCtrl->ResetScrollPosition();
}

void BossTooltip::OnDisable() {
    SetActive(_skillTooltip, false);
}

void BossTooltip::ShowSkillTooltip(int skillId, Node* iconTr) {
    if (!_skillTooltip) return;
    // A second touch on the same icon closes its tooltip. IsOn is checked too, because OnDisable
    // hides the tooltip but leaves the caller set.
    if (_tooltipCaller && _tooltipCaller.get() == iconTr && _skillTooltip->IsOn()) return HideSkillTooltip();
    _tooltipCaller = iconTr;
    _skillTooltip->Set(skillId, true);
    if (iconTr) _skillTooltip->SetPos(iconTr->Position(), false, true, false, kSkillTooltipOffsetY);
    _skillTooltip->Show(false);
}

void BossTooltip::HideSkillTooltip() {
    SetActive(_skillTooltip, false);
    _tooltipCaller = nullptr;
}

// One row for each boss look, in the card table's order. A look without a picture of its own is left out.
void BossTooltip::UpdateBossList() {
    if (!_gridCtrl || !_bossGrid || !_bossPrefab) return;
    const DbCard* cards = DbCard::instance();
    const BossTooltipItem::SkillTypeToId& skillTypeToIdDic = DbCardSkill::instance()->GetSkillTypeToIdDic();
    std::set<std::string> looks;
    int count = 0;
    for (const int card_id : cards->GetKeys()) {
        const DbCard_Record* card = cards->GetRecord(card_id);
        if (!card || card->GetInt(DbCard_Int::type) != kBossCardType) continue;
        Asset<Atlas> atlas;
        const std::string look = card->GetRecordSpriteName(CardSpriteType::BossType, atlas);
        // The insert comes last, so only a look that has a sprite is recorded, and the first card
        // with it gets the row. Looks a, b, a give two rows.
        if (look.empty() || !Atlas::HasSprite(look) || !looks.insert(look).second) continue;

        BossTooltipItem* item = _gridCtrl->GetItem(count);
        if (item) {
            // Moving each reused row behind its siblings, to index 3 of 4 for example, leaves the
            // rows in the order of this loop.
            item->node()->SetSiblingIndex(item->node()->Parent() ? item->node()->Parent()->ChildCount() - 1 : 0);
        } else {
            item = _gridCtrl->MakeItem(nullptr);
            if (!item) break;
            const Handle<BossTooltip> self = this;
            // Set only when a row is made; a reused row keeps its handler.
            item->SetSkillClickHandler([self](int skillId, Node* iconTr) {
                if (self) self->ShowSkillTooltip(skillId, iconTr);
            });
        }
        item->Set(card_id, &skillTypeToIdDic);
        item->node()->SetActive(true);
        ++count;
    }
    _shownCount = count;
    _gridCtrl->ApplyToItems([this](BossTooltipItem* item) { HideBossTooltipItem(item); }, count);
    _gridCtrl->RepositionGrid();
}

// The row is hidden and not destroyed, so a later UpdateBossList can fill it again.
void BossTooltip::HideBossTooltipItem(BossTooltipItem* item) {
    if (item) item->node()->SetActive(false);
}

}  // namespace Ostrevan::Outgame
