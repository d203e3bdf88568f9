// The time-sliced steps of UseMapIO that put a user map on a stage: the editor's board when it opens, and the wave
// base and traps of a battle on a player's map. Each shares the caller's work-slice timer, or makes its own.

#include <random>

#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/field_mob.h"
#include "battle/setup/records/map_json_util.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/trigger_data.h"
#include "battle/setup/records/unit_data.h"
#include "core/coroutine_timer.h"
#include "core/int_arr_converter.h"
#include "core/trap_pos_text.h"
#include "engine/scene/node.h"
#include "mapeditor/board/use_map_board.h"
#include "mapeditor/handler/use_map_theme_mngr.h"
#include "mapeditor/handler/use_map_working_data.h"
#include "mapeditor/io/use_map_data_resolver.h"
#include "mapeditor/io/use_map_io.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/units/use_map_unit_maker_mngr.h"
#include "mapeditor/units/use_map_unit_mngr.h"

namespace Ostrevan::Ingame::UseMap {

using Setting::FieldMob;
using Setting::MapSetting;
using Setting::UseMapSettingData;
using Setting::UseMapUnitData;

namespace {

using BlockType = UseMapIO::BlockType;

// A timer of the step's own when the caller gives none.
class SliceTimer {
public:
    explicit SliceTimer(CoroutineTimer* given) : _timer(given ? given : &_own) {
        if (!given) _own.Start();
    }
    CoroutineTimer* operator->() const { return _timer; }
    // For handing the same timer to nested steps, so that they spend one shared slice instead of
    // starting a new one each.
    CoroutineTimer* get() const { return _timer; }

private:
    CoroutineTimer _own;
    // May point at `_own` in this same object, so a copied or moved SliceTimer would still hold
    // the old object's address. Keep it as a local of the step.
    CoroutineTimer* _timer;
};

// A field mob of a user map starts at once.
void AddStartTrigger(FieldMob* mob, bool withTriggerPath) {
    // Both delays are switched on and set to zero.
    auto* trigger = mob->node()->AddComponent<Setting::TriggerData>();
    trigger->fieldMob = mob;
    trigger->hasStartDelay = true;
    trigger->startDelay = 0;
    trigger->hasActivationDelay = true;
    trigger->activationDelay = 0;
    // The wave base stops here; a group of minions also gets a trigger path.
    if (!withTriggerPath) return;
    trigger->hasTriggerPath = true;
    trigger->pathBlockCount = 3;
}

std::mt19937& ScatterRandom() {
    // Seeded once and shared by all later calls, so minions are scattered differently from one run
    // to the next. Nothing here locks it: calls must not overlap on different threads.
    static std::mt19937 random{std::random_device{}()};
    return random;
}

// Where a minion stands along one axis of its block: anywhere its body fits, else on the centre line.
float ScatterOnAxis(float centre, float usableLen, float diameter) {
    // The body must stay inside the usable length, so the centre has that much less to move in.
    // With 1.9 usable and a diameter of 0.5, room is 1.4 and the centre lies within 0.7 of the
    // middle; the body then reaches 0.95 at most, which is the usable edge.
    const float room = usableLen - diameter;
    if (room <= 0) return centre;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    return centre + room * (unit(ScatterRandom()) - 0.5f);
}

std::vector<int> ReadCardIds(const std::string& text) {
    return IntArrConverter::ConvertStringToIntArr(text);
}

}  // namespace

// ---- The editor's board ----

Task UseMapIO::LoadAsync(int mapTier, MapSetting* mapSetting, UseMapSettingData* settingData,
                         Setting::DefenseSetting* defenseSetting, UseMapBoard* board, Node* monsterRootTr,
                         bool /*isFirstLoad*/, CoroutineTimer* timer) {
    // The order matters throughout: block data first, then theme, terrain and preset units, then
    // traps, and the block views last. Between the steps the coroutine may yield, so the board can
    // be seen half built by other code until this task ends.
    if (!mapSetting || !settingData || !board) co_return;
    const SliceTimer slice(timer);
    co_await slice->YieldIfTimeOver();

    InitPivot(settingData);
    int pivotX = 0, pivotZ = 0;
    // The trap reader and the four block strings below are all given this same pivot block, so
    // traps and terrain stay aligned with each other.
    GetPivotBlock(mapSetting, pivotX, pivotZ);
    // Empty when there is no stored map for this tier. The load then takes the default theme,
    // leaves the stage's blocks as they are, places the stage's initial traps and records the
    // result as the starting state.
    const std::optional<UseMapWorkingData::DataSet> data = LoadMapData(mapTier);
    const int theme = data ? data->theme : DefaultThemeId;

    // Declared outside the branch because it is used twice: for the wave base's position here, and
    // for the traps once the board has its units. Further down, its presence stands for a stored
    // map.
    std::optional<TrapPosReader> reader;
    if (data) {
        const Vec3 pivotPos = _pivotTr ? _pivotTr->Position() : Vec3(0);
        Setting::MapJsonUtil::ApplyPosDataToDefenseSetting(data->castle, data->hero, defenseSetting, mapSetting,
                                                           pivotPos);
        // Has to come before the block strings are applied; a reset after them would undo the
        // stored map.
        mapSetting->ResetAllBlockData();
        co_await slice->YieldIfTimeOver();
        reader.emplace(data->trap, pivotX, pivotZ);
        co_await slice->YieldIfTimeOver();
        ApplyWaveBasePosString(mapSetting, settingData, &*reader);
        co_await slice->YieldIfTimeOver();
        mapSetting->ApplyBlockTypeString(BlockType::Ground, data->ground, pivotX, pivotZ);
        mapSetting->ApplyBlockTypeString(BlockType::DeathFall, data->deathFall, pivotX, pivotZ);
        mapSetting->ApplyBlockFloorString(data->floor, pivotX, pivotZ);
        mapSetting->ApplyBlockSlopeString(data->slope, pivotX, pivotZ);
    }

    co_await slice->YieldIfTimeOver();
    SetNoChangeByUser(mapSetting, settingData);
    // Without a theme manager the theme step is skipped and the load goes on.
    if (UseMapThemeMngr* themes = GetThemeMngr()) {
        co_await slice->YieldIfTimeOver();
        co_await themes->InitThemeAsync(theme, mapSetting, board);
    }

    // Terrain comes after the block strings, which settle what each block is, and before the
    // traps, which need a finished board to stand on.
    co_await board->MakeInitTerrainUnitsAsync(settingData, NeedGuaranteePath(monsterRootTr), slice.get());
    co_await slice->YieldIfTimeOver();
    board->MakePresetAttachedUnit_WyvelSelector(settingData);
    co_await slice->YieldIfTimeOver();
    board->MakePresetAttachedUnit_WaveBase(settingData);
    co_await slice->YieldIfTimeOver();
    // The castle and the hero are made from the defence setting, whose positions a stored map has
    // already replaced above. Making them earlier would use the stage's own positions.
    board->MakePresetAttachedUnit_Castle(defenseSetting);
    co_await slice->YieldIfTimeOver();
    board->MakePresetAttachedUnit_Hero(defenseSetting);

    // A stored map brings its own traps, even if that is none at all; the stage's initial traps
    // are not added to them.
    if (reader) {
        co_await ApplyTrapStringAsync(board, &*reader, slice.get());
    } else {
        co_await MakeInitTrapsAsync(settingData, board, slice.get());
    }

    if (MapSettingMode* panel = GetMapSettingMode()) {
        co_await slice->YieldIfTimeOver();
        int sp = 0, interval = 0;
        // The false is the `enemyData` flag of the battle code: the editor asks for the player's
        // own values.
        UseMapDataResolver::GetWaveBaseSpAndInterval(false, settingData, sp, interval);
        const std::vector<int> waveBaseCards = data ? ReadCardIds(data->waveBaseCard) : std::vector<int>();
        const std::vector<int> wyvelCards = data ? ReadCardIds(data->wyvelCard) : std::vector<int>();
        // An empty card list is passed as null. The pointers lead to locals of this block, so they
        // are good for the length of the call and no longer.
        panel->SetWaveBaseCardIds(waveBaseCards.empty() ? nullptr : &waveBaseCards, interval, sp);
        panel->SetWyvelCardId(wyvelCards.empty() ? nullptr : &wyvelCards);
    }

    co_await mapSetting->ResetAllBlockViewsAsync(slice.get());
    // A stored map needs no starting state. Without one, what has just been built is recorded, and
    // later changes are measured against it.
    if (data) co_return;
    co_await slice->YieldIfTimeOver();
    SetInitData(mapTier, theme, mapSetting, board);
}

Task UseMapIO::ApplyTrapStringAsync(UseMapBoard* board, TrapPosReader* trapPosReader, CoroutineTimer* timer) {
    if (!board || !trapPosReader || !trapPosReader->HasData()) co_return;
    const SliceTimer slice(timer);
    co_await slice->YieldIfTimeOver();

    const auto unitMakerDic = board->GetUnitMngr()->GetUnitMakerMngr()->MakeUnitIdToMakerDic();
    if (!unitMakerDic) co_return;
    // LoadAsync has already read the wave base's position through this reader, so reading must
    // start again from the first entry.
    trapPosReader->Rewind();
    co_await slice->YieldIfTimeOver();

    for (bool hasNext = true; hasNext;) {
        int blockX = 0, blockZ = 0, unitDataId = 0, rotationCount = 0;
        // The return value tells whether this entry could be read, while `hasNext` tells whether
        // another follows. If the second of three entries is unreadable, the first and third are
        // still placed. The loop ends through `hasNext` alone.
        if (trapPosReader->TryReadNext(blockX, blockZ, unitDataId, rotationCount, hasNext))
            ApplyTrapString(blockX, blockZ, unitDataId, rotationCount, board, *unitMakerDic);
        if (hasNext) co_await slice->YieldIfTimeOver();
    }
}

Task UseMapIO::MakeInitTrapsAsync(UseMapSettingData* settingData, UseMapBoard* board, CoroutineTimer* timer) {
    if (!settingData || settingData->initTraps.empty() || !board) co_return;
    const SliceTimer slice(timer);
    co_await slice->YieldIfTimeOver();

    // The stage's initial traps name prefabs, whereas a stored map names unit ids, hence a
    // different dictionary from the one in ApplyTrapStringAsync.
    const auto prefabToMakerDic = board->GetUnitMngr()->GetUnitMakerMngr()->MakeUnitPrefabToMakerDic();
    if (!prefabToMakerDic) co_return;
    // By index: the settings are the stage's and may be read again while this waits.
    for (size_t index = 0; index < settingData->initTraps.size(); ++index) {
        co_await slice->YieldIfTimeOver();
        MakeInitTrap(settingData->initTraps[index], board, *prefabToMakerDic);
    }
}

// ---- A battle on a user map ----

Task UseMapIO::ApplyWaveBaseCardsToIngame(MapSetting* mapSetting, UseMapSettingData* settingData, Node* monsterRootTr,
                                          std::vector<Handle<Node>> waveBaseCardPrefabs, bool enemyData,
                                          std::optional<TrapUidConverter> trapUidConverter,
                                          IntCallback addUsedTrapUid) {
    // Taken as a handle before any wait, since the node may be destroyed while the prefab loads.
    const Handle<Node> monsterRoot = monsterRootTr;
    if (!settingData || !settingData->waveBasePos) co_return;
    Node* waveBasePos = settingData->waveBasePos;
    // The marker is switched off ahead of the remaining checks, so it is hidden even when no wave
    // base can be made.
    SetActive(waveBasePos, false);
    const UseMapUnitData* entry = settingData->waveBasePrefab;
    if (!ResLoader::instance() || !mapSetting || !entry) co_return;
    const Setting::UnitData* unitData = UseMapUnitData::GetUnitData(entry);
    if (!unitData) co_return;

    const int unitDataId = unitData->id;
    // Reports the id that the setting names, not the converted one below.
    if (addUsedTrapUid) addUsedTrapUid(unitDataId);
    int id = unitDataId;
    // The converter swaps the id whose prefab is loaded. With an entry from 7 to 12, unit 7 is
    // reported as 7 but loads prefab 12; a unit without an entry keeps its own id.
    if (trapUidConverter) {
        if (const auto found = trapUidConverter->find(unitDataId); found != trapUidConverter->end()) id = found->second;
    }
    const Handle<MapSetting> map = mapSetting;
    const Handle<UseMapSettingData> settings = settingData;
    // What is needed after the wait is copied now. `entry`, `unitData` and `waveBasePos` are plain
    // pointers and must not be used once the coroutine has been suspended.
    const bool monsterAdFxOn = entry->monsterAdFxOn;
    const bool hasSpawner = unitData->hasSpawner;
    const Vec3 pos = waveBasePos->Position();
    const Quat rot = waveBasePos->Rotation();
    if (!ResLoader::instance()->IsUnitPrefabLoaded(id)) {
        co_await ResLoader::instance()->LoadingUnitPrefab(id);
        // The loader may have gone during the wait, so the instance is asked for afresh and not
        // kept in a local.
        if (!ResLoader::instance()) co_return;
    }

    FieldMob* mob =
        FieldMob::Instantiate(ResLoader::instance()->GetUnitPrefab(id), pos, rot, monsterAdFxOn, monsterRoot, false);
    if (!mob) co_return;
    mob->multiWaveBase = true;
    // The block is marked only once the mob exists, and only if the map has outlived the load.
    if (map) map->ChangeTrapOnOffData(pos, true);
    AddStartTrigger(mob, false);

    // A unit without a spawner still stands and starts, but gets no cards or interval.
    if (!hasSpawner || !settings) co_return;
    int sp = 0, interval = 0;
    UseMapDataResolver::GetWaveBaseSpAndInterval(enemyData, settings, sp, interval);
    // The last use of the card list, so it is moved into the mob.
    mob->SetUseMapSpawnData(std::move(waveBaseCardPrefabs), static_cast<float>(interval));
}

Task UseMapIO::ApplyTrapStringToIngameAsync(MapSetting* mapSetting, UseMapSettingData* settingData, Node* monsterRootTr,
                                            TrapPosReader* trapPosReader, std::vector<Handle<Node>> waveBaseCardPrefabs,
                                            std::optional<TrapUidConverter> trapUidConverter,
                                            IntCallback addUsedTrapUid, CoroutineTimer* timer) {
    // Handles, because the map and the root may disappear during the many waits below; the map is
    // tested again after them.
    const Handle<MapSetting> map = mapSetting;
    const Handle<Node> monsterRoot = monsterRootTr;
    if (!ResLoader::instance() || !map || !settingData || settingData->deployableObjPrefabs.empty()) co_return;
    if (!trapPosReader || !trapPosReader->HasData()) co_return;
    const SliceTimer slice(timer);
    co_await slice->YieldIfTimeOver();

    std::set<int> minionTrapIds;
    // Both calls also fill `minionTrapIds`, so this has to run before the loop. With a converter
    // its units are the permitted ones, otherwise the stage's deployable list is; a trap whose id
    // is not among them is skipped.
    const std::optional<UseMapDataResolver::UnitIdToDataDic> entries =
        trapUidConverter ? UseMapDataResolver::MakeUnitIdToDataDic(&*trapUidConverter, &minionTrapIds)
                         : UseMapDataResolver::MakeUnitIdToDataDic(settingData->deployableObjPrefabs, &minionTrapIds);
    if (!entries) co_return;

    trapPosReader->Rewind();
    int minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    // The four range values mean something only when this returns true.
    const bool hasBossRoom = map->TryGetBossRoomWallRange(minX, maxX, minZ, maxZ);
    const float blockLenX = map->GetBlockLen_x();
    const float blockLenZ = map->GetBlockLen_z();
    std::optional<BodyRadiusDic> bodyRadiusDic;

    for (bool hasNext = true; hasNext;) {
        co_await slice->YieldIfTimeOver();
        int blockX = 0, blockZ = 0, unitDataId = 0, rotationCount = 0;
        // An unreadable entry is skipped; `continue` still tests `hasNext`, so a bad last entry
        // ends the loop.
        if (!trapPosReader->TryReadNext(blockX, blockZ, unitDataId, rotationCount, hasNext)) continue;
        if (!map) co_return;
        // Both ends of the range count as boss room: with minX 2 and maxX 4, blocks 2, 3 and 4 are
        // closed to traps. Such a block is treated below like one that does not exist.
        const bool inBossRoom = hasBossRoom && blockX >= minX && blockX <= maxX && blockZ >= minZ && blockZ <= maxZ;
        const Setting::MapBlockSetting* block = inBossRoom ? nullptr : map->GetBlock(blockX, blockZ);
        const auto entry = entries->find(unitDataId);
        if (!block || !block->_canTrap || entry == entries->end()) continue;
        // A stored map is outside input: a turn it names must be one of the four.
        if (!IsValidRotationCount(rotationCount)) continue;

        // Runs for each trap that has passed the checks, so an id used by three traps is reported
        // three times. As with the wave base, it is the id before conversion.
        if (addUsedTrapUid) addUsedTrapUid(unitDataId);
        const Vec3 centre(map->GetBlockCenter_x(blockX), 0, map->GetBlockCenter_z(blockZ));
        const Quat rot = TrapRotConverter::GetRotationCountToQuaternion(rotationCount);
        // A minion trap is not placed itself: a group made from the wave base's cards stands on
        // its block instead, and the block is not marked as holding a trap.
        if (minionTrapIds.contains(unitDataId)) {
            // Built at the first minion trap and reused for the others; a map without any never
            // pays for it.
            if (!bodyRadiusDic) bodyRadiusDic = UseMapDataResolver::MakeUnitBodyRadiusDic(waveBaseCardPrefabs);
            co_await MakeFieldMobsForCardsAsync(waveBaseCardPrefabs, centre, rot, monsterRoot, blockLenX, blockLenZ,
                                                *bodyRadiusDic, slice.get());
            continue;
        }

        int id = unitDataId;
        if (trapUidConverter) {
            if (const auto found = trapUidConverter->find(unitDataId); found != trapUidConverter->end())
                id = found->second;
        }
        const bool monsterAdFxOn = entry->second && entry->second->monsterAdFxOn;
        co_await slice->YieldIfTimeOver();
        // The first trap of a kind waits for its prefab; later ones find it loaded and go straight
        // on.
        if (ResLoader::instance() && !ResLoader::instance()->IsUnitPrefabLoaded(id)) {
            co_await ResLoader::instance()->LoadingUnitPrefab(id);
            co_await slice->YieldIfTimeOver();
        }
        // Either may have gone during the load, so both are tested again before use.
        if (!ResLoader::instance() || !map) continue;
        FieldMob::Instantiate(ResLoader::instance()->GetUnitPrefab(id), centre, rot, monsterAdFxOn, monsterRoot, false);
        map->ChangeTrapOnOffData(blockX, blockZ, true);
    }
}

Task UseMapIO::MakeFieldMobsForCardsAsync(std::vector<Handle<Node>> waveBaseCardPrefabs, Vec3 pos, Quat rot,
                                          Node* monsterRootTr, float blockLen_x, float blockLen_z,
                                          BodyRadiusDic bodyRadiusDic, CoroutineTimer* timer) {
    // The card list and the radii arrive by value, so this coroutine keeps its own copies while it
    // is suspended.
    if (waveBaseCardPrefabs.empty()) co_return;
    const SliceTimer slice(timer);
    // Leaves 0.05 free at each side of the block: a block 2 long has 1.9 usable.
    const float usableX = blockLen_x - 0.1f;
    const float usableZ = blockLen_z - 0.1f;
    const Handle<Node> monsterRoot = monsterRootTr;
    Handle<FieldMob> first;

    for (const Handle<Node>& prefab : waveBaseCardPrefabs) {
        if (!prefab) continue;
        co_await slice->YieldIfTimeOver();
        // Tested again because the prefab may have been released during the yield.
        if (!prefab) continue;
        const auto radius = bodyRadiusDic.find(prefab.get());
        // A prefab without a known radius counts as a point, so its centre may lie anywhere in the
        // usable length.
        const float diameter = 2 * (radius != bodyRadiusDic.end() ? radius->second : 0.0f);
        // Each axis is drawn separately: on a narrow block a wide body may stand on the centre
        // line of one axis and still be scattered along the other.
        const Vec3 at(ScatterOnAxis(pos.x, usableX, diameter), pos.y, ScatterOnAxis(pos.z, usableZ, diameter));
        // The first minion leads the group: the others hang under it, and its trigger starts them together.
        Node* parent = first ? first->node() : monsterRoot.get();
        FieldMob* mob = FieldMob::Instantiate(prefab.get(), at, rot, false, parent, true);
        // If a minion cannot be made, the next one that can becomes the leader. Later minions stop
        // here and get no trigger of their own.
        if (!mob || first) continue;
        first = mob;
        AddStartTrigger(mob, true);
    }
}

}  // namespace Ostrevan::Ingame::UseMap
