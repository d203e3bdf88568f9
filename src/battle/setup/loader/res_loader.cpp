/*
 * Runs the start-up loading as coroutine steps and answers later requests from dictionaries by id.
 * LoadAll goes through the local table, the client tables and then the prefab store, which
 * registers the unit and stage names before it loads units and themes. Each of these stages has a
 * State that moves from Idle over Loading to Loaded, so it runs once however many callers ask, and
 * latecomers wait for it. A unit or stage whose template turns out unusable is erased from its
 * dictionary and counts as unknown from then on.
 */
#include "battle/setup/loader/res_loader.h"

#include <algorithm>

#include "battle/setup/records/theme_setting.h"
#include "battle/setup/records/unit_view_data.h"
#include "core/coroutine_timer.h"
#include "core/tables/db_encoder.h"
#include "core/tables/db_table.h"
#include "core/tables/db_tables.h"
#include "engine/base/content.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace Ostrevan {

namespace Setting = Ingame::Setting;

namespace {

struct Registration {
    Handle<ResLoader> loader;
};

Handle<ResLoader>& Registered() {
    return World::Current().Service<Registration>().loader;
}

void Call(const ResLoader::Callback& callback) {
    if (callback) callback();
}

std::string AsFolder(const std::string& path) {
    return path.ends_with('/') ? path : path + '/';
}

template <class T>
T* ComponentOf(Node* root) {
    return root ? root->GetComponent<T>() : nullptr;
}

}  // namespace

ResLoader* ResLoader::instance() {
    if (!World::Exists()) return nullptr;
    // WasSet decides here, not whether the handle is null: a destroyed loader leaves it null but
    // set, so no second one is made.
    if (!Registered().WasSet()) Node::Create("ResLoader")->AddComponent<ResLoader>();
    return Registered();
}

void ResLoader::OnCreate() {
    // A second loader in the same world removes its own node, and the first stays registered.
    if (Registered()) return Destroy(node());
    Registered() = this;
    Scenes::KeepAcrossLoads(node());
}

std::vector<DbTableBase*> ResLoader::GetClientDbTables() {
    return DbTables::Client();
}

IDbTable* ResLoader::GetLocalDbTable() {
    return DbLocal::instance();
}

void ResLoader::LoadClientDb(IDbTable* table) {
    const std::string path = table ? table->GetIconFilePath() : "";
    if (path.empty()) return;
    // The local table's text is read as it is stored, while the others go through DbEncoder first.
    if (const std::optional<std::string> stored = Content::Read(path))
        table->Read(table == GetLocalDbTable() ? *stored : DbEncoder::DecodeDb(*stored), true);
}

void ResLoader::LoadTestDb(const std::string& path, const std::function<void(const std::string&)>& callback) {
    const std::optional<std::string> text = Content::Read(path);
    if (text && callback) callback(*text);
}

int ResLoader::GetLoadingAllSteps(const PrefabStore* prefabStore) {
    // The extra step is the local table. With 20 client tables, 100 units and 5 themes this gives
    // 20 + 1 + 100 + 5 = 126. Units with an id of 0 or less are counted but not reported, so fewer
    // calls may come.
    size_t steps = GetClientDbTables().size() + 1;
    if (prefabStore) steps += prefabStore->_unitFileNames.size() + prefabStore->_themeSettingFileNames.size();
    return static_cast<int>(steps);
}

void ResLoader::LoadAll(const PrefabStore* prefabStore, Callback perItemCallback, Callback callback) {
    StartStep(LoadingAll(prefabStore, std::move(perItemCallback), std::move(callback)));
}

void ResLoader::LoadLocalDb(Callback callback) {
    StartStep(LoadingLocalDb(std::move(callback)));
}

Task ResLoader::LoadingAll(Handle<const PrefabStore> prefabStore, Callback perItemCallback, Callback callback) {
    co_await LoadingAllClientDb(perItemCallback, nullptr);
    co_await LoadingPrefabStore(prefabStore, perItemCallback, callback);
}

// Takes the state by reference so that each frame sees the member's current value; a copy would
// never change. No frame is waited when the state is already Loaded.
Task ResLoader::UntilLoaded(const State& state) {
    while (state != State::Loaded) co_await NextFrame();
}

Task ResLoader::LoadingAllClientDb(Callback perDbCallback, Callback callback) {
    if (_clientDb == State::Idle) {
        // Set before the first co_await, so that a caller arriving meanwhile skips this block and
        // waits below. Such a caller gets only the final callback, none per table.
        _clientDb = State::Loading;
        co_await LoadingLocalDb(perDbCallback);
        CoroutineTimer timer;
        timer.Start();
        for (DbTableBase* table : GetClientDbTables()) {
            co_await timer.YieldIfTimeOver();
            LoadClientDb(table);
            Call(perDbCallback);
        }
        _clientDb = State::Loaded;
    }
    co_await UntilLoaded(_clientDb);
    Call(callback);
}

Task ResLoader::LoadingLocalDb(Callback callback) {
    if (_localDb == State::Idle) {
        _localDb = State::Loading;
        co_await NextFrame();
        LoadClientDb(GetLocalDbTable());
        _localDb = State::Loaded;
    }
    co_await UntilLoaded(_localDb);
    Call(callback);
}

Task ResLoader::LoadingPrefabStore(Handle<const PrefabStore> prefabStore, Callback perPrefabCallback,
                                   Callback callback) {
    if (_prefabStore == State::Idle) {
        _prefabStore = State::Loading;
        if (prefabStore) {
            // Copied before the first co_await, because the store is held by a handle and may be
            // gone by the time the units are loaded.
            const std::string themeFolder = AsFolder(prefabStore->_themePrefabPath);
            const std::vector<std::string> themes = prefabStore->_themeSettingFileNames;
            _unitPrefabDirectory = AsFolder(prefabStore->_unitPrefabPath);
            AddUnitFileNames(prefabStore->_unitFileNames);
            AddSceneFileNames(*prefabStore);
            co_await LoadingStoreUnits(prefabStore->_unitFileNames, perPrefabCallback);
            co_await LoadingThemeSettingPrefabs(themeFolder, themes, perPrefabCallback);
        } else {
            // An empty store still counts as registered, or a stage request would wait for it for ever.
            Log::Error("There is no PrefabStore; no unit, theme or stage can be loaded.");
        }
        _prefabStore = State::Loaded;
    }
    co_await UntilLoaded(_prefabStore);
    Call(callback);
}

// Of two entries with one id, here and for the stages, the earlier wins.
void ResLoader::AddUnitFileNames(const std::vector<PrefabStore::UnitFileName>& fileNames) {
    for (const auto& [id, fileName] : fileNames) {
        // A null prefab marks a unit that is known but not yet loaded.
        if (id > 0) _unitPrefabDic.try_emplace(id, UnitPrefab{fileName, nullptr});
    }
}

void ResLoader::AddSceneFileNames(const PrefabStore& store) {
    const auto add = [this](SceneType type, const std::vector<PrefabStore::SceneFileName>& fileNames) {
        for (const auto& [id, fileName] : fileNames) {
            if (id >= 0) _scenePrefabDic.try_emplace(GetSceneDicKey(type, id), ScenePrefab{fileName, nullptr});
        }
    };
    _scenePrefabDirectory = AsFolder(store._scenePrefabPath);
    add(SceneType::Racing, store._racingSceneFileNames);
    add(SceneType::Stage, store._stageSceneFileNames);
    add(SceneType::StageTutorial, store._stageTutorialSceneFileNames);
    add(SceneType::Test, store._testSceneFileNames);
    add(SceneType::Tower, store._towerSceneFileNames);
    add(SceneType::Sprint, store._sprintSceneFileNames);
}

Task ResLoader::LoadingStoreUnits(std::vector<PrefabStore::UnitFileName> fileNames, Callback perPrefabCallback) {
    CoroutineTimer timer;
    timer.Start();
    // Goes from the last entry to the first. A repeated id loads nothing the second time but still
    // reports its step.
    for (auto entry = fileNames.rbegin(); entry != fileNames.rend(); ++entry) {
        if (entry->uId <= 0) continue;
        co_await timer.YieldIfTimeOver();
        LoadUnitPrefab(entry->uId);
        Call(perPrefabCallback);
    }
}

Task ResLoader::LoadingThemeSettingPrefabs(std::string folder, std::vector<std::string> fileNames,
                                           Callback perPrefabCallback) {
    for (const std::string& fileName : fileNames) {
        co_await NextFrame();
        auto* theme = ComponentOf<Setting::ThemeSetting>(Templates::Load(folder + fileName));
        // Here the later of two themes with one id wins, unlike units and stages. A theme that
        // fails to load is left out, yet its step is still reported.
        if (theme && theme->themeId > 0) _themeSettingPrefabDic[theme->themeId] = theme;
        Call(perPrefabCallback);
    }
}

// Packs type and id into one number. Stage is second in kByCode, so stage 12 gets 12 * 8 + 2 = 98.
// An unlisted type gets code 0, which no registered stage has, so its lookup finds nothing. Codes
// must stay below 8, or they would run into the keys of the next id.
int ResLoader::GetSceneDicKey(SceneType sceneType, int sceneId) {
    constexpr int kKeysPerId = 8;
    constexpr SceneType kByCode[] = {SceneType::Racing, SceneType::Stage, SceneType::StageTutorial,
                                     SceneType::Test,   SceneType::Tower, SceneType::Sprint};
    const auto known = std::ranges::find(kByCode, sceneType);
    return sceneId * kKeysPerId + (known == std::end(kByCode) ? 0 : static_cast<int>(known - kByCode) + 1);
}

void ResLoader::GetScenePrefab(SceneType sceneType, int sceneId, SceneCallback callback) {
    StartStep(LoadingScenePrefab(GetSceneDicKey(sceneType, sceneId), std::move(callback)));
}

// A stage that is already loaded or not registered is answered without waiting a frame. A request
// made before the prefab store has registered its names therefore gets null.
Task ResLoader::LoadingScenePrefab(int sceneDicKey, SceneCallback callback) {
    auto entry = _scenePrefabDic.find(sceneDicKey);
    if (entry != _scenePrefabDic.end() && !entry->second.prefab) {
        const std::string path = _scenePrefabDirectory + entry->second.sceneDatafileName;
        co_await NextFrame();
        if (auto* loaded = ComponentOf<Setting::SceneData>(Templates::Load(path)))
            _scenePrefabDic[sceneDicKey].prefab = loaded;
        else
            _scenePrefabDic.erase(sceneDicKey);
        // Looked up again because the entry may have been erased, just above or by another request
        // during the wait.
        entry = _scenePrefabDic.find(sceneDicKey);
    }
    if (callback) callback(entry == _scenePrefabDic.end() ? nullptr : entry->second.prefab.get());
}

Node* ResLoader::GetUnitPrefab(int id) const {
    if (IsUnitPrefabLoaded(id)) return _unitPrefabDic.at(id).prefab;
    Log::Error("There is no unit ID ({}) prefab.", id);
    return nullptr;
}

std::optional<Setting::UnitPrefab> ResLoader::GetUnitPrefabs(std::span<const int> ids) const {
    Setting::UnitPrefab units;
    // Ids 3, 9 and 4 with 9 missing give the prefabs of 3 and 4, so positions in the result need
    // not match those in the ids.
    for (int id : ids) {
        if (Node* prefab = GetUnitPrefab(id)) units.prefabs.push_back(prefab);
    }
    if (units.prefabs.empty()) return std::nullopt;
    return units;
}

// True means that the unit is registered; its prefab may still be null. For an unknown id the
// output is reset to an empty one.
bool ResLoader::TryGetUnitPrefab(int id, UnitPrefab& unitPrefab) const {
    const auto entry = _unitPrefabDic.find(id);
    unitPrefab = entry == _unitPrefabDic.end() ? UnitPrefab() : entry->second;
    return entry != _unitPrefabDic.end();
}

bool ResLoader::IsUnitPrefabLoaded(int id) const {
    const auto entry = _unitPrefabDic.find(id);
    return entry != _unitPrefabDic.end() && entry->second.prefab;
}

bool ResLoader::IsUnitPrefabLoaded(std::span<const int> ids) const {
    return std::ranges::all_of(ids, [this](int id) { return IsUnitPrefabLoaded(id); });
}

Task ResLoader::LoadingUnitPrefab(int id) {
    if (!_unitPrefabDic.contains(id) || IsUnitPrefabLoaded(id)) co_return;
    co_await NextFrame();
    // The unit may have been loaded during the wait; LoadUnitPrefab checks for that again.
    LoadUnitPrefab(id);
}

Task ResLoader::LoadingUnitPrefabs(std::vector<int> ids) {
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) co_await LoadingUnitPrefab(*id);
}

void ResLoader::LoadUnitPrefab(int id) {
    const auto entry = _unitPrefabDic.find(id);
    if (entry == _unitPrefabDic.end() || entry->second.prefab) return;
    Node* root = Templates::Load(_unitPrefabDirectory + entry->second.unitViewDataFileName);
    if (ComponentOf<Setting::UnitViewData>(root))
        entry->second.prefab = root;
    else
        _unitPrefabDic.erase(entry);
}

// Themes are loaded only with the prefab store, not on request, so until that stage has reached a
// theme this logs and returns null.
Setting::ThemeSetting* ResLoader::GetThemeSettingPrefab(int id) const {
    if (const auto entry = _themeSettingPrefabDic.find(id); entry != _themeSettingPrefabDic.end()) return entry->second;
    Log::Error("There is no ThemeSetting ({}) prefab.", id);
    return nullptr;
}

}  // namespace Ostrevan
