// What each play type means for a battle.
#include <array>

#include "battle/setup/scenes/scene_mngr.h"

namespace Ostrevan {

namespace {

using Limit = SceneMngr::TimeLimitType;
using EnemyLv = SceneMngr::EnemyLvType;
using Mimic = SceneMngr::MimicType;
using Map = SceneMngr::MapType;
using Ui = SceneMngr::UiType;
using Retry = SceneMngr::RetryType;
using Result = SceneMngr::ResultMsgType;
using enum SceneMngr::PlayType;

// One row of answers for a play type. Each field defaults to None, so a row names just what
// applies. Rows written without field names depend on the order of these members, so reordering
// them would shift their values.
struct Rules {
    Limit timeLimit = Limit::None;
    EnemyLv enemyLv = EnemyLv::None;
    Mimic mimic = Mimic::None;
    Map map = Map::None;
    Ui ui = Ui::None;
    Retry retry = Retry::None;
    Result result = Result::None;
};

// The three league battles differ only in the message shown with the result.
constexpr Rules LeagueRules(Result result) {
    return {Limit::Racing, EnemyLv::Racing, Mimic::Quest, Map::EnemyMap, Ui::Multi, Retry::MultiLimited, result};
}

// The getters below look up their answer here on each call, so a change made by SetMyMapPlay takes
// effect at once. A play type without a case, such as None, gets None for every rule.
constexpr Rules RulesOf(SceneMngr::PlayType playType) {
    switch (playType) {
        case Single:
            return {Limit::Stage, EnemyLv::Stage, Mimic::Stage, Map::None, Ui::Single, Retry::Single, Result::Stage};
        case Multi: return LeagueRules(Result::Multi);
        case MultiWithExtraReward: return LeagueRules(Result::MultiAndTutorial);
        case MultiRevengeTutorial: return LeagueRules(Result::Tutorial);
        case TestScene: return {.timeLimit = Limit::Stage, .ui = Ui::Single, .retry = Retry::Single};
        // The row stops before the last member, so the result message stays None.
        case TestEnemyMap: return {Limit::Racing, EnemyLv::Racing, Mimic::None, Map::EnemyMap, Ui::Multi, Retry::Multi};
        case Tutorial: return {.ui = Ui::Multi, .retry = Retry::Multi, .result = Result::Tutorial};
        case MapSetting:
        case MapSettingTutorial: return {.map = Map::MyMap, .ui = Ui::MapSetting};
        case MapSetting_TestPlay:
        case MapSettingTutorial_TestPlay:
            return {.timeLimit = Limit::Racing, .map = Map::MyMap, .ui = Ui::Multi, .retry = Retry::Multi};
        case Tower:
            return {.timeLimit = Limit::Tower, .enemyLv = EnemyLv::Tower, .ui = Ui::Tower, .result = Result::Tower};
        case Sprint:
        case Sprint_TestPlay:
            return {.timeLimit = Limit::Sprint, .enemyLv = EnemyLv::Sprint, .ui = Ui::Sprint, .result = Result::Sprint};
        default: return {};
    }
}

}  // namespace

Limit SceneMngr::GetTimeLimitType() const {
    return RulesOf(_playType).timeLimit;
}

EnemyLv SceneMngr::GetEnemyLvType() const {
    return RulesOf(_playType).enemyLv;
}

SceneMngr::UnitLvType SceneMngr::GetUnitLvType() const {
    // Kept out of the table because a single play type differs from None.
    return _playType == TestEnemyMap ? UnitLvType::Fixed : UnitLvType::None;
}

Mimic SceneMngr::GetMimicType() const {
    return RulesOf(_playType).mimic;
}

Map SceneMngr::GetMapType() const {
    return RulesOf(_playType).map;
}

Ui SceneMngr::GetUiType() const {
    return RulesOf(_playType).ui;
}

Retry SceneMngr::GetRetryType() const {
    return RulesOf(_playType).retry;
}

Result SceneMngr::GetResultMsgType() const {
    return RulesOf(_playType).result;
}

bool SceneMngr::CanExploreScene() const {
    // True for the three league battles and TestEnemyMap, which have an enemy map, and for
    // Tutorial, which has none in the table and is named separately.
    return GetMapType() == Map::EnemyMap || _playType == Tutorial;
}

bool SceneMngr::CanPointChange() const {
    // True for exactly the three play types that share LeagueRules.
    return CanGetEnemyBoxGolds() || _playType == MultiRevengeTutorial;
}

bool SceneMngr::CanGetEnemyBoxGolds() const {
    return _playType == Multi || _playType == MultiWithExtraReward;
}

bool SceneMngr::CanGetTutorialBoxGolds() const {
    return _playType == MultiRevengeTutorial || _playType == Tutorial;
}

bool SceneMngr::CanChangeRetryDeck() const {
    // The map test plays also use the Multi interface, so they are included here along with the
    // league battles and TestEnemyMap.
    return GetUiType() == Ui::Multi && _playType != Tutorial;
}

bool SceneMngr::IsOnMapSetting() const {
    // None counts as map setting too, so this is already true before the first request.
    return _playType == None || GetUiType() == Ui::MapSetting;
}

bool SceneMngr::SetMyMapPlay(bool onOff) {
    // Each pair links an editing type to its test play, which keeps the tutorial variant apart
    // from the normal one in both directions.
    constexpr std::array kEditAndPlay = {std::pair(MapSetting, MapSetting_TestPlay),
                                         std::pair(MapSettingTutorial, MapSettingTutorial_TestPlay)};
    for (const auto& [edit, play] : kEditAndPlay) {
        // Only the side being left can match. With onOff true, MapSetting becomes
        // MapSetting_TestPlay and the result is true. A second call with true matches neither
        // editing type, changes nothing and returns false.
        if (_playType != (onOff ? edit : play)) continue;
        _playType = onOff ? play : edit;
        return true;
    }
    return false;
}

}  // namespace Ostrevan
