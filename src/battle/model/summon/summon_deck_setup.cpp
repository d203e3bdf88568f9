/*
 * Loads and registers the units of a deck and works out its cards, so that SummonDeck can later
 * reserve them by index. InitAsync makes the cards first, then registers the leader, each card's
 * units and the Wyvel. _deckCards and _cardUnitModelIds both follow the order of the deck's
 * cardIds, with an empty entry for a card that was not found.
 */
#include "battle/model/common/model_handler.h"
#include "battle/model/summon/deck_sources.h"
#include "battle/model/summon/summon_deck.h"
#include "battle/model/units/team.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/tutorial_data.h"
#include "battle/setup/records/unit_model_id.h"
#include "battle/setup/records/unit_prefab.h"
#include "core/tables/db_card.h"
#include "core/tables/db_card_skill.h"
#include "core/work_slice.h"

// Turning the ids of a deck into cards and pooled units.
namespace Ostrevan::Ingame::Model {

using DeckSources::OwnedCard;
using Setting::Deck;

namespace {

constexpr int kLevelsPerWyvelGrade = 10;
// For a card that the table lacks.
constexpr int kUnknownCardSp = 100;
constexpr float kUnknownCardCool = 100;

// In server mode the id is looked up among the profile's cards and may not be found. Otherwise it
// is the table id itself, and the rest of OwnedCard keeps its defaults.
std::optional<OwnedCard> FindCard(const Deck& deck, int cardId) {
    return deck.isServerMode() ? DeckSources::FindProfileCard(cardId) : OwnedCard{.tableId = cardId};
}

}  // namespace

Task SummonDeck::InitAsync(const Deck* deck, int playerTeamId, std::vector<Handle<Setting::MapData>> mapDataArr,
                           const Setting::TutorialData* tutorialData, CoroutineTimer* timer) {
    _myTeamId = playerTeamId;
    // The old pointers are dropped before the first wait, so none of them is used while loading
    // goes on or when there is no deck.
    _deckCards.clear();
    _leaderModelId = nullptr;
    _cardUnitModelIds.clear();
    _firstMapData = mapDataArr.empty() ? nullptr : mapDataArr.front();
    if (!deck) co_return;
    // Copied before the first co_await, so that the later steps do not depend on the caller's
    // deck.
    _deck = *deck;

    WorkSlice slice(timer);
    co_await slice.Yield();
    Team* team = ModelHandler::instance()->GetTeam(playerTeamId);
    if (team && _deck.isServerMode()) {
        if (const auto leaderCard = DeckSources::FindProfileLeaderCard()) team->AddDeckCardItems(&*leaderCard);
    }
    _deckCards = MakeDeckCards(team, tutorialData);

    co_await slice.Yield();
    co_await RegisterUnits(std::vector<int>(1, _deck.leaderId), 1, _leaderModelId);

    // Sized once, before the loop: RegisterUnits holds a reference to a slot across its wait,
    // which a later resize could break.
    _cardUnitModelIds.resize(_deck.cardIds.size());
    for (size_t slot = 0; slot < _deck.cardIds.size(); ++slot) {
        co_await slice.Yield();
        const std::optional<OwnedCard> card = FindCard(_deck, _deck.cardIds[slot]);
        std::vector<int> unitIds;
        // A card that is not found or gives no unit ids leaves its slot null, and CardUnits skips
        // it.
        if (card && DbCard::instance()->TryGetIntArr(card->tableId, DbCard_IntArr::uIds, unitIds)) {
            co_await RegisterUnits(unitIds, InitCardUnitPoolSize, _cardUnitModelIds[slot]);
        }
    }

    co_await slice.Yield();
    if (!team) co_return;
    // InitSkills reads this count to walk the cards of a new leader.
    team->SetSummonCardCount(static_cast<int>(_deck.cardIds.size()));

    const std::optional<OwnedCard> wyvel = FindCard(_deck, _deck.wyvelId);
    if (!wyvel) co_return;
    if (wyvel->profileCard) team->RegisterWyvelOrBossCard(_deck.wyvelId);
    co_await MakeWyvelSpawner(wyvel->tableId, wyvel->level, team);
}

// The last argument is written after the wait, so it must refer to something that outlives the
// load: a member, or a local of the coroutine that awaits this one.
Task SummonDeck::RegisterUnits(std::vector<int> unitIds, int initPoolSize, Setting::UnitModelId*& modelId) {
    Setting::UnitPrefab units;
    co_await DeckSources::LoadUnits(std::move(unitIds), units);
    modelId = ModelHandler::instance()->RegisterUnitPrefabs(_myTeamId, &units, {}, {}, initPoolSize);
}

Task SummonDeck::MakeWyvelSpawner(int wyvelCardId, int wyvelLevel, Team* myTeam) {
    const std::vector<int> gradeUnits = DbCard::instance()->GetIntArr(wyvelCardId, DbCard_IntArr::gradeUnit);
    // An empty list is turned away first, because the upper bound below would be -1. With three
    // grade units, level 15 gives grade 1, and level 47 gives 4, which is held to 2.
    if (gradeUnits.empty()) co_return;
    // The level comes from a saved file and may be anything.
    const int grade = Clamp(wyvelLevel / kLevelsPerWyvelGrade, 0, static_cast<int>(gradeUnits.size()) - 1);

    Setting::UnitModelId* models = nullptr;
    co_await RegisterUnits(std::vector<int>(1, gradeUnits[grade]), 1, models);
    if (models && models->GetSpawnableCount() > 0) ModelHandler::instance()->MakeWyvelSpawner(myTeam, models);
}

Deck::Cards SummonDeck::MakeDeckCards(Team* team, const Setting::TutorialData* tutorialData) const {
    Deck::Cards cards;
    // A card that is not found still takes its place, as nullopt, so that an index means the same
    // card here as in _cardUnitModelIds.
    for (int cardId : _deck.cardIds) cards.push_back(MakeDeckCard(cardId, team, tutorialData));
    return cards;
}

std::optional<Deck::Card> SummonDeck::MakeDeckCard(int cardId, Team* team,
                                                   const Setting::TutorialData* tutorialData) const {
    const std::optional<OwnedCard> owned = FindCard(_deck, cardId);
    if (!owned) return std::nullopt;
    if (team && owned->profileCard) team->AddDeckCardItems(&*owned->profileCard);

    const DbCard_Record* row = DbCard::instance()->GetRecord(owned->tableId);
    const bool isWyvel = row && row->GetInt(DbCard_Int::type) == static_cast<int>(CardType::Wyvel);
    const DbCardSkill_Record* wyvelSkill = isWyvel ? DbCard::instance()->GetUserWyvelSkillData(row) : nullptr;

    Deck::Card card;
    card.summonSp = row ? row->GetInt(DbCard_Int::sp) : kUnknownCardSp;
    if (owned->profileCard) card.summonSp = DeckSources::GetSpCost(*owned->profileCard, isWyvel, wyvelSkill);
    card.summonCool = row ? row->GetFloat(DbCard_Float::cool) : kUnknownCardCool;
    card.summonCoolUpRatio = row ? row->GetFloat(DbCard_Float::coolUpRatio) : kUnknownCardCool;
    // A tutorial replaces both cool-down values, but not the SP cost.
    if (tutorialData) {
        card.summonCool = tutorialData->cardSummonCool;
        card.summonCoolUpRatio = tutorialData->cardSummonCoolUpRatio;
    }
    card.leaderSkillIndex = row ? row->GetLeaderSkillIndex() : DbCard::NullLeaderSkillIndex;

    card.iconAtlas = DbCard_Record::GetCardAtlas();
    // A Wyvel with skill data shows that skill's icons. One without it falls back to the icons of
    // its card row.
    if (wyvelSkill) {
        card.iconIdle = wyvelSkill->GetStrSpriteName(DbCardSkill_Str::icon, card.iconAtlas);
        card.iconOff = wyvelSkill->GetStrSpriteName(DbCardSkill_Str::iconOff, card.iconAtlas);
    } else if (row) {
        card.iconIdle = row->GetRecordSpriteName(CardSpriteType::Icon, card.iconAtlas, owned->grade);
        card.iconOff = row->GetRecordSpriteName(CardSpriteType::IconOff, card.iconAtlas, owned->grade);
    }
    return card;
}

}  // namespace Ostrevan::Ingame::Model
