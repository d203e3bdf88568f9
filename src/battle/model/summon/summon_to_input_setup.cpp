/*
 * Prepares a defence battle in two stages. InitAsync, which needs SetHandlers first, makes the
 * building groups, fills the categories from the deck, flags the blocks and builds their marks,
 * yielding in between to spread the work. ResetMngr then starts each attempt by emptying
 * selection, categories and groups, flagging the blocks again and placing the castle and a hero.
 * SetInputMngr hands the finished entries to the panel, so it belongs after InitAsync.
 */
#include "battle/model/common/model_handler.h"
#include "battle/model/common/save_data.h"
#include "battle/model/spawn/bldg_group.h"
#include "battle/model/summon/summon_to_input.h"
#include "battle/model/units/i_hero_spawner.h"
#include "battle/model/units/team.h"
#include "battle/setup/records/defense_deck.h"
#include "battle/setup/records/defense_setting.h"
#include "battle/setup/records/map_block_setting.h"
#include "battle/setup/records/map_setting.h"
#include "core/work_slice.h"
#include "engine/scene/templates.h"

// Building the entries and the marks of a defence battle, and making them ready for each attempt.
namespace Ostrevan::Ingame::Model {

using Setting::DefenseDeck;
using Setting::MapBlockSetting;

namespace {

constexpr int kStartingHeroIndex = 1;

// Half a block towards the hero's side; the low side when both are level.
float HalfBlockTowards(float offset, float blockLen) {
    if (offset == SummonToInput::FloatToler) return 0;
    // With a block length of 2, an offset of 3 gives +1, and offsets of -3 and 0 both give -1.
    return (offset < SummonToInput::FloatToler ? -0.5f : 0.5f) * blockLen;
}

// The mark starts inactive, which matches the null test that InitBlockFxs stores for "nothing
// shown". Either prefab may be absent.
Node* MakeBlockMark(Node* block, const DefenseDeck& deck) {
    Node* mark = Node::Create("Fx", block);
    mark->SetActive(false);
    for (const Node* prefab : {deck.defaultBlockFxPrefab.get(), deck.deployableBlockFxPrefab.get()}) {
        if (prefab) Instantiate(prefab, mark)->SetLocalPosition(kZero3);
    }
    return mark;
}

}  // namespace

void SummonToInput::SetHandlers(Setting::MapSetting* mapSetting, Setting::DefenseSetting* defenseSetting) {
    _mapSetting = mapSetting;
    _defenseSetting = defenseSetting;
}

void SummonToInput::SetTouchReader(TouchReader* touchReader, std::function<void()> onSelected) {
    _touchReader = touchReader;
    _onSelected = std::move(onSelected);
}

Task SummonToInput::InitAsync(int playerTeamId, CoroutineTimer* timer) {
    IModelHandler* model = ModelHandler::instance();
    if (_defenseSetting) {
        // The two nodes are only switched off, not removed: their positions are still read for the
        // hero spawner and for placing the castle and the hero.
        SetActive(_defenseSetting->castlePos, false);
        SetActive(_defenseSetting->heroPos, false);
    }
    _playerTeamId = playerTeamId;
    _categoryInfos = {};

    WorkSlice slice(timer);
    const Handle<DefenseDeck> deck = DefenseDeck::instance();
    if (deck && _defenseSetting) {
        co_await slice.Yield();
        model->RegisterDefenseSetting(playerTeamId, _defenseSetting);
    }

    _castleGroup = model->MakeBldgGroup(1);
    // Without a deck the groups still exist, with a count of 0, so later code can use them without
    // asking for the deck.
    _towerGroup = model->MakeBldgGroup(deck ? deck->towerMaxCount : 0);
    _barracksGrounp = model->MakeBldgGroup(deck ? deck->barracksMaxCount : 0);
    // Called here and in SetInputMngr, because the groups and the panel may arrive in either
    // order; the call that finds both makes the link.
    SetCounterViews();

    // InitCategories and MakeHeroSpawner use the deck without a check, so this condition has to
    // stay in front of them.
    if (deck) co_await InitCategories(slice.timer());
    co_await slice.Yield();
    InitBlocks();
    co_await InitBlockFxs(slice.timer());
}

Task SummonToInput::InitCategories(CoroutineTimer* timer) {
    using enum CategoryType;
    const ISummonInfo::OnClicked select = [this](ISummonInfo* info) { SelectSummon(info); };
    // Captures by reference, which holds only because each task is awaited before this coroutine
    // ends.
    const auto initBldgs = [&](CategoryType type, IBldgGroup* group) {
        return Category(type).InitBldgAsync(type, _playerTeamId, GetDefenseCards(type), select, group, timer);
    };

    co_await initBldgs(Castle, _castleGroup);
    // With no team or no heroes there is no spawner, and the hero category stays as InitAsync
    // emptied it.
    if (IHeroSpawner* heroSpawner = MakeHeroSpawner()) {
        co_await Category(Hero).InitHeroAsync(Hero, _playerTeamId, GetDefenseCards(Hero), select, heroSpawner, timer);
    }
    co_await initBldgs(Tower, _towerGroup);
    co_await initBldgs(ShortRangeUnitFactory, _barracksGrounp);
    // Both factory categories get the same group, and with it one shared counter view.
    co_await initBldgs(LongRangeUnitFactory, _barracksGrounp);
    co_await Category(Spell).InitSpellAsync(Spell, DefenseDeck::instance()->spells, select, timer);
}

CategoryInfo::Cards SummonToInput::GetDefenseCards(CategoryType categoryType) {
    const DefenseDeck* deck = DefenseDeck::instance();
    if (!deck) return {};
    switch (categoryType) {
        case CategoryType::Castle: return deck->castle ? CategoryInfo::Cards{deck->castle} : CategoryInfo::Cards{};
        case CategoryType::Hero: return deck->heros;
        case CategoryType::Tower: return deck->towers;
        case CategoryType::ShortRangeUnitFactory: return deck->shortRangeUnitFactories;
        case CategoryType::LongRangeUnitFactory: return deck->longRangeUnitFactories;
        // Spells end up here too; InitCategories takes them straight from the deck.
        default: return {};
    }
}

// A fallen hero comes back at the castle's corner nearest to where the first one started.
IHeroSpawner* SummonToInput::MakeHeroSpawner() const {
    const DefenseDeck* deck = DefenseDeck::instance();
    Team* team = ModelHandler::instance()->GetTeam(_playerTeamId);
    if (!team || deck->heros.empty()) return nullptr;

    const Node* castle = _defenseSetting ? _defenseSetting->castlePos.get() : nullptr;
    // Without a castle node the spawner stands at the origin and faces kForward.
    Vec3 pos = castle ? castle->Position() : kZero3;
    if (castle && _defenseSetting->heroPos && _mapSetting) {
        const Vec3 toHero = _defenseSetting->heroPos->Position() - pos;
        // Moving half a block on both axes leads from the centre to a corner. With the castle at x
        // 10, the hero node at x 7 and blocks 2 long, x becomes 9.
        pos.x += HalfBlockTowards(toHero.x, _mapSetting->GetBlockLen_x());
        pos.z += HalfBlockTowards(toHero.z, _mapSetting->GetBlockLen_z());
    }
    ModelHandler::instance()->MakeHeroSpawner(team, deck->heroChangeCool, pos, castle ? castle->Forward() : kForward);
    return team->GetHeroSpawner();
}

// Buildings stand only on flat ground.
void SummonToInput::InitBlocks() {
    const auto* blocks = _mapSetting ? _mapSetting->GetBlockArr() : nullptr;
    if (!blocks) return;
    // The flag is lifted for the whole map first and then set block by block, so a second run,
    // from ResetMngr, does not build on the last attempt's flags.
    _mapSetting->SetNoTrapByUser(false);
    for (int x = blocks->sizeX() - 1; x >= 0; --x) {
        for (int z = blocks->sizeZ() - 1; z >= 0; --z) {
            MapBlockSetting* block = (*blocks)(x, z);
            if (!block) continue;
            const bool ground = block->_initType == MapBlockSetting::BlockType::Ground;
            if (!ground) _mapSetting->ClearFloorSlope(block);
            // Flat ground gives false; ground with a slope piece number of 2 gives true, and so
            // does any block that is not ground, whatever its slope.
            block->SetNoTrapByUser(!ground || block->_initFloorInfo.maxSlopePieceNumber > 0);
        }
    }
}

Task SummonToInput::InitBlockFxs(CoroutineTimer* timer) {
    const Handle<DefenseDeck> deck = DefenseDeck::instance();
    // Marks that exist already are kept, so running InitAsync again does not build a second set.
    if (!_deployableBlockFxs.empty() || !_mapSetting || !_mapSetting->GetBlockArr()) co_return;
    if (!deck || !(deck->defaultBlockFxPrefab || deck->deployableBlockFxPrefab)) co_return;

    _isDeployableBlock = nullptr;
    // Filled locally and moved into the member at the end. ShowDeployableBlock returns while the
    // member is empty, so an entry picked during one of the yields does not meet a half-built
    // array.
    Array2D<Handle<Node>> marks(_mapSetting->blockCount_x, _mapSetting->blockCount_z);
    WorkSlice slice(timer);
    for (int x = marks.sizeX() - 1; x >= 0; --x) {
        for (int z = marks.sizeZ() - 1; z >= 0; --z) {
            const MapBlockSetting* block = _mapSetting->GetBlock(x, z);
            // Only blocks that began as ground get a mark; the other cells keep an empty handle.
            if (IsDeployableBlock_Spell(block)) marks(x, z) = MakeBlockMark(block->node(), *deck);
        }
        // One yield for each x, after its whole row of z is done.
        co_await slice.Yield();
    }
    _deployableBlockFxs = std::move(marks);
}

void SummonToInput::SetInputMngr(View::IDefenseInputMngr* inputMngr) {
    _inputMngr = inputMngr;
    if (!inputMngr) return;
    using enum CategoryType;
    // The hero buttons are kept in a variable because the panel and the hero spawner must both
    // receive the same ones.
    const View::DefenseButtonInfos heroes = Category(Hero).MakeButtonInfos();
    inputMngr->SetButtonInfos(Category(Tower).MakeButtonInfos(), Category(ShortRangeUnitFactory).MakeButtonInfos(),
                              Category(LongRangeUnitFactory).MakeButtonInfos(), Category(Spell).MakeButtonInfos(),
                              heroes);
    SetCounterViews();

    const Team* team = ModelHandler::instance()->GetTeam(_playerTeamId);
    if (IHeroSpawner* heroSpawner = team ? team->GetHeroSpawner() : nullptr) {
        heroSpawner->SetInputMngr(inputMngr);
        heroSpawner->SetHeroButtons(heroes);
    }
}

void SummonToInput::SetCounterViews() {
    if (!_inputMngr || !_towerGroup) return;
    _towerGroup->SetCounterView(_inputMngr->GetTowerCounter());
    // Needs no check of its own: InitAsync makes this group right after the tower group, with no
    // yield between them.
    _barracksGrounp->SetCounterView(_inputMngr->GetBarracksCounter());
}

void SummonToInput::ResetMngr() {
    // Forced, so the marks are told to hide even when no entry was selected.
    ClearSelection(true);
    for (CategoryInfo& category : _categoryInfos) category.Reset();
    // The last attempt's buildings went without dying, so they never left their groups.
    for (IBldgGroup* group : {_castleGroup, _towerGroup, _barracksGrounp}) {
        if (group) group->Clear();
    }
    // The survivors of a tower climb that was broken off have no place here.
    SaveData::instance()->Clear();
    InitBlocks();
    // Placed after the groups are cleared and the blocks flagged, so that neither step undoes what
    // the new attempt starts with.
    SummonCastle();
    SummonHero();
}

void SummonToInput::SummonCastle() {
    // Goes straight to the entry with the authored node, past the selection and the tile test that
    // a touch has to pass.
    ISummonInfo* castle = GetFirstSummonInfo(CategoryType::Castle);
    if (castle && _defenseSetting)
        castle->Summon(_playerTeamId, _defenseSetting->castlePos, _defenseSetting, _mapSetting);
}

void SummonToInput::SummonHero() {
    ISummonInfo* hero = Category(CategoryType::Hero).GetSummonInfo(kStartingHeroIndex);
    if (hero && _defenseSetting) hero->Summon(_playerTeamId, _defenseSetting->heroPos, _defenseSetting, _mapSetting);
}

}  // namespace Ostrevan::Ingame::Model
