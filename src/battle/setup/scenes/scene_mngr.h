#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "battle/setup/records/scene_data.h"
#include "core/mngr.h"
#include "engine/scene/node.h"

namespace Ostrevan::Outgame {
// The outgame's main screens, which it defines. The scene manager only passes one along.
enum class Mode;
}  // namespace Ostrevan::Outgame

namespace Ostrevan {

// Turns a request for a battle into a live battle, and answers every rule that depends on the kind of battle.
//
// A stage is not a scene: it is a template, instanced into the root scene, whose `IngameMaker` then builds the battle.
// The battle UI reports back when it is on screen and when it is left, and each report reaches the outgame once.
class SceneMngr : public Mngr<SceneMngr> {
public:
    enum class PlayType {
        None,
        Single,
        Multi,
        MultiWithExtraReward,
        MultiRevengeTutorial,
        TestScene,
        TestEnemyMap,
        Tutorial,
        MapSetting,
        MapSettingTutorial,
        MapSetting_TestPlay,
        MapSettingTutorial_TestPlay,
        Tower,
        Sprint,
        Sprint_TestPlay,
    };
    // The tables that give the time limit and the enemies' levels.
    enum class TimeLimitType { None, Stage, Racing, Tower, Sprint };
    enum class EnemyLvType { None, Stage, Racing, Tower, Sprint };
    enum class UnitLvType { None, Limited, Fixed };
    enum class MimicType { None, Stage, Quest };
    enum class MapType { None, EnemyMap, MyMap };
    enum class UiType { None, Single, Multi, MapSetting, Tower, Sprint };
    enum class RetryType { None, Single, MultiLimited, Multi };
    enum class ResultMsgType { None, Stage, Multi, MultiAndTutorial, Tutorial, Tower, Sprint };

    using SceneType = Ingame::Setting::SceneData::SceneType;
    using LoadedHandler = std::function<void()>;
    using ClosedHandler = std::function<void(bool win)>;
    using ModeHandler = std::function<void(Outgame::Mode)>;

    // The outgame's hub, as far as loading concerns it.
    class ILoadingUI {
    public:
        virtual void ShowLoading(float progress, bool withTitle) = 0;
        // No battle will come, and none of the request's callbacks: unlock the input and show the screen again.
        virtual void OnStageLoadFailed() = 0;

    protected:
        ~ILoadingUI() = default;
    };

    static constexpr int RootSceneBuildIndex = 1;
    static constexpr std::string_view DefMapSettingRootSceneName = "Root_DefenseMapSetting";
    static constexpr int TowerContinueStages = 5;

    // The hub sets itself, and none when it goes.
    void SetLoadingUI(ILoadingUI* ui) { _loadingUI = ui; }

    // Starting a battle.
    void LoadScene(int stageId, int stageType, int stageLevel, LoadedHandler onIngameLoaded,
                   ClosedHandler onIngameClosed, ModeHandler changeOutgameMode);
    void LoadTowerScene(int stageId, int stageType, int stageLevel, LoadedHandler onIngameLoaded,
                        ClosedHandler onIngameClosed);
    void LoadSprintScene(int stageId, int stageType, LoadedHandler onIngameLoaded, ClosedHandler onIngameClosed);
    void LoadTestSprintScene(int stageId, int stageType, LoadedHandler onIngameLoaded, ClosedHandler onIngameClosed);
    // Any other play type. Ignored while a load is under way, as are the three that follow.
    void LoadScene(PlayType playType, int stageIdOrLevel, LoadedHandler onIngameLoaded, ClosedHandler onIngameClosed,
                   int leagueType, int multiplayTutorialId);
    void ReloadStage();
    void ChangeRacingScene(int level);
    void ChangeTowerScene(int level);

    void OnIngameLoaded();
    void OnIngameClosed(bool win, Outgame::Mode outgameMode);
    void UnloadStage();
    // Switches between editing and test-playing the player's own map; false when there is nothing to switch.
    bool SetMyMapPlay(bool onOff);

    // Reads the shop buffs for the coming battle from the profile.
    void UpdateBuffed();
    int GetAtkBuffType() const { return _atkBuffType; }
    int GetHpBuffType() const { return _hpBuffType; }
    bool IsBuffed(int /*shopBuffType*/) const { return false; }

    const std::string& stageScene() const { return _stageScene; }
    bool IsLoading() const { return _isLoading; }
    Node* GetIngameRoot() const { return _ingameRoot; }
    PlayType GetPlayType() const { return _playType; }
    int GetPlayTutorialId() const { return _playTutorialId; }
    int GetStageId() const { return _stageId; }
    int GetSceneType() const { return _sceneType; }
    int GetSceneLevel() const { return _sceneLevel; }

    // The rules of the play type.
    TimeLimitType GetTimeLimitType() const;
    EnemyLvType GetEnemyLvType() const;
    UnitLvType GetUnitLvType() const;
    MimicType GetMimicType() const;
    MapType GetMapType() const;
    UiType GetUiType() const;
    RetryType GetRetryType() const;
    ResultMsgType GetResultMsgType() const;
    bool CanExploreScene() const;
    bool CanPointChange() const;
    bool NeedUpdateRank() const { return CanPointChange(); }
    bool CanGetEnemyBoxGolds() const;
    bool CanGetTutorialBoxGolds() const;
    bool CanChangeRetryDeck() const;
    bool ShowGoalCount() const { return !IsOnTower() && !IsOnSprint(); }
    bool IsOnMapSetting() const;
    bool IsOnTower() const { return _playType == PlayType::Tower; }
    bool IsOnSprint() const { return _playType == PlayType::Sprint || IsOnSprint_TestPlay(); }
    bool IsOnSprint_TestPlay() const { return _playType == PlayType::Sprint_TestPlay; }
    bool CanRevive() const;

    // In the tower the survivors of a level go on to the next, up to a checkpoint.
    bool NeedSaveWinData() const { return IsOnTower() && _sceneLevel % TowerContinueStages != 0; }
    bool NeedLoadWinData() const { return IsOnTower() && (_sceneLevel - 1) % TowerContinueStages != 0; }
    static int GetNextTowerStartLevel(int clearedLevel) { return IsTowerContinueStage(clearedLevel) + 1; }
    // The last checkpoint at or below that level.
    static int IsTowerContinueStage(int clearedLevel) {
        return clearedLevel / TowerContinueStages * TowerContinueStages;
    }

    // The engine's scenes, by name or by build index (0 is the title).
    static int GetSceneCount();
    static std::string GetActiveScene();
    static void SetActiveScene(int sceneBuildIndex);
    static void SetRootSceneActive() { SetActiveScene(RootSceneBuildIndex); }
    static bool IsSceneLoaded(std::string_view scene);
    static bool IsRootSceneLoaded();
    static bool IsDefMapSettingRootSceneLoaded() { return IsSceneLoaded(DefMapSettingRootSceneName); }
    static void LoadScene(int sceneBuildIndex, bool additive);
    static void LoadScene(std::string_view sceneName, bool additive);
    static void LoadRootScene(bool additive) { LoadScene(RootSceneBuildIndex, additive); }
    static void LoadDefMapSettingRootScene(bool additive) { LoadScene(DefMapSettingRootSceneName, additive); }
    static Task LoadSceneAsync(int sceneBuildIndex, bool additive);
    static Task LoadRootSceneAsync(bool additive) { return LoadSceneAsync(RootSceneBuildIndex, additive); }
    static void UnloadSceneAsync(std::string_view scene);

protected:
    void InitMngr() override;

private:
    void SetStage(int stageId, int sceneType, int sceneLevel, std::string stageScene);
    void SetRequest(PlayType playType, LoadedHandler onIngameLoaded, ClosedHandler onIngameClosed);
    void StartLoading(SceneType kind, int id);
    Task StageLoading(SceneType kind, int id);
    Task Reload();
    Task BeginLoading();
    Task DoStageLoaded(Handle<Node> prefab);
    void EndLoading();
    void FailLoading();

    std::string _stageScene;
    Handle<Node> _scenePrefab;
    Handle<Node> _ingameRoot;
    bool _isLoading = false;
    PlayType _playType = PlayType::None;
    int _playTutorialId = 0;
    int _stageId = 0;
    int _sceneType = 0;
    int _sceneLevel = 0;
    LoadedHandler _onIngameLoaded;
    ClosedHandler _onIngameClosed;
    ModeHandler _changeOutgameMode;
    int _atkBuffType = 0;
    int _hpBuffType = 0;
    ILoadingUI* _loadingUI = nullptr;
};

}  // namespace Ostrevan
