/*
 * Holds the cards and spells of defence battles as editable lists, with limits and lock switches.
 * Code reaches a card either by its position in a list, as the lock methods do, or by unit data
 * id, through an index derived from the lists. The index is not among the listed fields, and
 * neither is a card's type: both come from MakeCardDic, which GetDefenseCard calls when needed.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/setup/records/defense_spell.h"
#include "battle/setup/records/unit_view_data.h"
#include "core/mngr.h"

namespace Ostrevan::Ingame::Setting {

// A building or hero that the player may place in a defence battle.
class DefenseCard : public Component {
public:
    enum class CardType { None, Castle, Hero, Tower, Barracks, Size };

    Handle<UnitViewData> prefab;
    bool locked = false;
    float buildTime = 0;
    int spawnCount = 0;
    float spawnTime = 0;

    OSV_FIELDS(prefab, locked, buildTime, spawnCount, spawnTime)

    CardType GetCardType() const { return _cardType; }
    void SetCardType(CardType cardType) { _cardType = cardType; }

private:
    // Stays None until the deck indexes this card; a card without a prefab is not indexed and gets
    // no type from the deck.
    CardType _cardType = CardType::None;
};

// The cards and spells of all defence battles.
class DefenseDeck : public Mngr<DefenseDeck> {
public:
    using Cards = std::vector<Handle<DefenseCard>>;
    using Spells = std::vector<Handle<DefenseSpell>>;

    bool playWithCurrentValues = false;
    Handle<DefenseCard> castle;
    Cards heros;
    float heroChangeCool = 0;
    Cards towers;
    int towerMaxCount = 0;
    Cards shortRangeUnitFactories;
    Cards longRangeUnitFactories;
    int barracksMaxCount = 0;
    Spells spells;
    int spellIndex_Thunder = 1;
    int spellIndex_Heal = 2;
    Handle<Node> defaultBlockFxPrefab;
    Handle<Node> deployableBlockFxPrefab;

    OSV_FIELDS(playWithCurrentValues, castle, heros, heroChangeCool, towers, towerMaxCount, shortRangeUnitFactories,
               longRangeUnitFactories, barracksMaxCount, spells, spellIndex_Thunder, spellIndex_Heal,
               Optional(defaultBlockFxPrefab), Optional(deployableBlockFxPrefab))

    // The card whose unit has this unit data id, or none.
    DefenseCard* GetDefenseCard(int uid);
    // With forced false this does nothing once an index exists. Pass true after changing the lists
    // or a card's prefab.
    void MakeCardDic(bool forced);

    // An index outside the list or an empty entry is ignored, so callers need not check the list's
    // length.
    static void LockCard(const Cards& cards, int index, bool onOff);
    static void LockSpell(const Spells& spells, int index, bool onOff);
    void LockHero(int index, bool onOff) { LockCard(heros, index, onOff); }
    void LockTower(int index, bool onOff) { LockCard(towers, index, onOff); }
    void LockShortRangeUnit(int index, bool onOff) { LockCard(shortRangeUnitFactories, index, onOff); }
    void LockLongRangeUnit(int index, bool onOff) { LockCard(longRangeUnitFactories, index, onOff); }
    void LockSpell(int index, bool onOff) { LockSpell(spells, index, onOff); }
    void SetTowerMaxCount(int count) { towerMaxCount = count; }
    void SetBarracksMaxCount(int count) { barracksMaxCount = count; }

protected:
    void InitMngr() override;

private:
    using CardDic = std::map<int, Handle<DefenseCard>>;

    static void AddToCardDic(CardDic& dic, DefenseCard* card, DefenseCard::CardType cardType);
    static void AddToCardDic(CardDic& dic, const Cards& cards, DefenseCard::CardType cardType);

    // No value means not built yet, which differs from a built index that found no cards.
    std::optional<CardDic> _cardDic;
};

}  // namespace Ostrevan::Ingame::Setting
