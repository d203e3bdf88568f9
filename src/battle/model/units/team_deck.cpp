// A team's count of the units of each deck card, and the settings that it passes on to its data reader.

#include "battle/model/stats/unit_data_reader.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/model/units/unit_counter.h"
#include "battle/setup/records/deck.h"

namespace Ostrevan::Ingame::Model {

// An index outside the deck, such as the -1 that Unit::Init sets, gives null, and the callers then
// count nothing.
UnitCounter* Team::FindCounter(int cardIndex) const {
    return cardIndex >= 0 && cardIndex < GetSummonCardCount() ? _survivorCounter[cardIndex] : nullptr;
}

// Needs the counter manager to be set first; without one the deck keeps the size it had.
void Team::SetSummonCardCount(int count) {
    if (!_unitCounterMngr) return;
    // Cards that stay in the deck keep their counters, while slots added by growth start as null
    // and get one below. A smaller deck may drop cards that have living units, so the total is
    // counted afresh rather than adjusted.
    _survivorCounter.resize(count);
    _survivalCardCount = 0;
    for (int cardIndex = 0; cardIndex < count; ++cardIndex) {
        UnitCounter*& counter = _survivorCounter[cardIndex];
        if (!counter) counter = _unitCounterMngr->Make(cardIndex);
        counter->SetBadView();
        if (cardIndex != Setting::Deck::WyvelCardIndex && counter->GetCount() > 0) ++_survivalCardCount;
    }
}

void Team::IncSurvivorCount(int cardIndex) {
    UnitCounter* counter = FindCounter(cardIndex);
    if (!counter) return;
    counter->IncCount();
    OnSurvivorCountChanged(cardIndex, counter->GetCount() - 1, counter->GetCount());
}

void Team::DecSurvivorCount(int cardIndex) {
    UnitCounter* counter = FindCounter(cardIndex);
    if (!counter) return;
    counter->DecCount();
    // The earlier count is rebuilt as one more than the present one, which relies on DecCount
    // taking away exactly one.
    OnSurvivorCountChanged(cardIndex, counter->GetCount() + 1, counter->GetCount());
}

void Team::OnSurvivorCountChanged(int cardIndex, int oldCount, int newCount) {
    // Only a step between none and some moves the total: 0 to 1 adds 1, 2 to 1 adds 0, and 1 to 0
    // takes 1 away.
    if (cardIndex != Setting::Deck::WyvelCardIndex) _survivalCardCount += (newCount > 0) - (oldCount > 0);
    // The mount's count is passed on too, though the total leaves it out. Without a leader or boss
    // that has a skill controller, the change is counted but passed to no one.
    if (ISkillCtrl* skills = _leaderOrBoss ? _leaderOrBoss->GetSkillCtrl() : nullptr) {
        skills->SetSummonCoolUpCount(cardIndex, newCount);
    }
}

int Team::GetSurvivorCount(int cardIndex) const {
    const UnitCounter* counter = FindCounter(cardIndex);
    return counter ? counter->GetCount() : 0;
}

// Sets the total directly instead of going through OnSurvivorCountChanged, so the leader's skills
// are not told of the cleared counts.
void Team::ClearSurvivorCounts() {
    for (UnitCounter* counter : _survivorCounter) counter->ClearCount();
    _survivalCardCount = 0;
}

// The result has one entry for each card in deck order, so its index is the card index.
std::vector<int> Team::GetSummonCumCounts() const {
    std::vector<int> counts;
    for (const UnitCounter* counter : _survivorCounter) counts.push_back(counter->GetCumCount());
    return counts;
}

// The pointer is moved on, so the team itself keeps no share in the profile. The setters below
// likewise store nothing in the team; the reader receives it all.
void Team::SetProfile(std::shared_ptr<const ISideProfile> profile) {
    _dataReader->SetProfile(std::move(profile));
}

void Team::SetStageId(int stageId, int unitLevel) {
    _dataReader->SetStageId(stageId, unitLevel);
}

void Team::SetRacingId(int racingId) {
    _dataReader->SetRacingId(racingId);
}

void Team::SetTowerId(int towerId, int unitLevel, int levelAdd) {
    _dataReader->SetTowerId(towerId, unitLevel, levelAdd);
}

void Team::SetSprintId(int sprintId, int unitLevel) {
    _dataReader->SetSprintId(sprintId, unitLevel);
}

void Team::SetThemeId(int themeId) {
    _dataReader->SetThemeId(themeId);
}

void Team::AddDeckCardItems(const ProfileCard* card) {
    _dataReader->AddDeckCardItems(card);
}

void Team::SetSpUpInTower(int stageId) {
    _dataReader->SetSpUpInTower(stageId);
}

bool Team::TryGetMarbleSpUpRatio(float& value) const {
    return _dataReader->TryGetMarbleSpUpRatio(value);
}

void Team::RegisterWyvelOrBossCard(int cardDotId) {
    _dataReader->RegisterWyvelOrBossCard(cardDotId);
}

void Team::RegisterDefenseTraps(const Setting::DefenseSetting* defenseSetting) {
    _dataReader->RegisterDefenseTraps(defenseSetting);
}

int Team::GetDefaultUnitLevel() const {
    return _dataReader->GetDefaultUnitLevel();
}

void Team::SetUnitLvLimit(int lvLimit) {
    _dataReader->SetUnitLvLimit(lvLimit);
}

void Team::SetUnitLvFixed(int racingId) {
    _dataReader->SetUnitLvFixed(racingId);
}

void Team::SetTestLvForRacing(int racingId) {
    _dataReader->SetTestLvForRacing(racingId);
}

void Team::SetTestMaxLevel() {
    _dataReader->SetTestMaxLv();
}

}  // namespace Ostrevan::Ingame::Model
