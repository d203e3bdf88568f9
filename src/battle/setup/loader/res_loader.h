#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/setup/loader/prefab_store.h"
#include "battle/setup/records/scene_data.h"
#include "battle/setup/records/unit_prefab.h"

namespace Ostrevan::Ingame::Setting {
class ThemeSetting;
}

namespace Ostrevan {

class DbTableBase;
class IDbTable;

// Loads the texts, the tables and the templates of units and themes at start-up, and each stage's template when it is
// first played. Nothing is ever unloaded. Start-up takes as many items a frame as fit a work slice.
class ResLoader : public Component {
public:
    using Callback = std::function<void()>;
    using SceneType = Ingame::Setting::SceneData::SceneType;
    using SceneCallback = std::function<void(Ingame::Setting::SceneData*)>;

    struct UnitPrefab {
        std::string unitViewDataFileName;
        Handle<Node> prefab;
    };

    // Made on first use; null once it has been destroyed.
    static ResLoader* instance();

    static std::vector<DbTableBase*> GetClientDbTables();
    static IDbTable* GetLocalDbTable();
    // At once. A missing file leaves the table as it was.
    static void LoadClientDb(IDbTable* table);
    static void LoadTestDb(const std::string& path, const std::function<void(const std::string&)>& callback);

    // How often LoadAll calls `perItemCallback`, at most.
    static int GetLoadingAllSteps(const PrefabStore* prefabStore);
    void LoadAll(const PrefabStore* prefabStore, Callback perItemCallback, Callback callback);
    void LoadLocalDb(Callback callback);
    Task LoadingAll(Handle<const PrefabStore> prefabStore, Callback perItemCallback, Callback callback);
    Task LoadingAllClientDb(Callback perDbCallback, Callback callback);
    Task LoadingLocalDb(Callback callback);
    Task LoadingPrefabStore(Handle<const PrefabStore> prefabStore, Callback perPrefabCallback, Callback callback);
    bool IsDbLoaded() const { return _clientDb == State::Loaded; }
    bool IsPrefabStoreLoaded() const { return _prefabStore == State::Loaded; }

    static int GetSceneDicKey(SceneType sceneType, int sceneId);
    // The callback gets null when there is no such stage.
    void GetScenePrefab(SceneType sceneType, int sceneId, SceneCallback callback);
    Task LoadingScenePrefab(int sceneDicKey, SceneCallback callback);

    // Null, and logged, for a unit that is not loaded.
    Node* GetUnitPrefab(int id) const;
    // Leaves out those that are missing; none when all are.
    std::optional<Ingame::Setting::UnitPrefab> GetUnitPrefabs(std::span<const int> ids) const;
    bool TryGetUnitPrefab(int id, UnitPrefab& unitPrefab) const;
    bool IsUnitPrefabLoaded(int id) const;
    bool IsUnitPrefabLoaded(std::span<const int> ids) const;
    Task LoadingUnitPrefab(int id);
    Task LoadingUnitPrefabs(std::vector<int> ids);

    Ingame::Setting::ThemeSetting* GetThemeSettingPrefab(int id) const;

private:
    enum class State { Idle, Loading, Loaded };
    struct ScenePrefab {
        std::string sceneDatafileName;
        Handle<Ingame::Setting::SceneData> prefab;
    };

    void OnCreate() override;

    static Task UntilLoaded(const State& state);
    Task LoadingStoreUnits(std::vector<PrefabStore::UnitFileName> fileNames, Callback perPrefabCallback);
    Task LoadingThemeSettingPrefabs(std::string folder, std::vector<std::string> fileNames, Callback perPrefabCallback);
    void AddUnitFileNames(const std::vector<PrefabStore::UnitFileName>& fileNames);
    void AddSceneFileNames(const PrefabStore& store);
    void LoadUnitPrefab(int id);

    State _localDb = State::Idle;
    State _clientDb = State::Idle;
    State _prefabStore = State::Idle;
    std::string _unitPrefabDirectory;
    std::string _scenePrefabDirectory;
    std::map<int, UnitPrefab> _unitPrefabDic;
    std::map<int, Handle<Ingame::Setting::ThemeSetting>> _themeSettingPrefabDic;
    std::map<int, ScenePrefab> _scenePrefabDic;
};

}  // namespace Ostrevan
