// The league panel's ways out of the outgame (a league attack, a revenge, a test of another player's map, the league
// tutorial battle and the map editor) and the way back.
//
// From the first request to the return, the panel holds the outgame's screen-change lock and pauses the league's
// news, both under its own key. Every way that ends without a battle gives them back; a battle gives the lock back
// once it is up, takes it again on the return, and gives both back when the announcements are over.
#include <algorithm>

#include "battle/ui/manager/outgame_shell.h"
#include "outgame/competitive/league/league_mode.h"
#include "outgame/competitive/league_battle/minimap_mode.h"
#include "outgame/competitive/league_battle/multi_open.h"
#include "outgame/competitive/league_battle/revenge_mode.h"
#include "outgame/competitive/league_battle/set_enemy_tag.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/data_mngr.h"
#include "player/data_mngr_ui.h"
#include "player/league.h"
#include "player/profile_owner.h"
#include "player/reward_figure.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

namespace {

// Compared for equality, so a test refuses a map of any other version, older or newer. The attack
// path only asks that the version is not empty.
constexpr std::string_view kUsableMapVersion = "0.0.2";

// May be null, so callers test the result before each use.
IOutgameHub* Hub() {
    return IOutgameHub::instance;
}

// Decides two things in this panel: whether the scene level comes from the opponent's map, and
// which reward box opens after the battle.
bool IsMultiplay(SceneMngr::PlayType playType) {
    using enum SceneMngr::PlayType;
    return playType == Multi || playType == MultiWithExtraReward || playType == MultiRevengeTutorial ||
           playType == TestEnemyMap;
}

// The opponent that the last search left in the profile, when it has a map to attack.
LeagueLog* AttackInfoWithMap() {
    const User* user = CurrentUser();
    LeagueLog* attackInfo = user ? user->attackInfo() : nullptr;
    // An empty version stands for a missing map, so callers get null both for no opponent and for
    // an opponent without a map.
    return attackInfo && !attackInfo->map.version.empty() ? attackInfo : nullptr;
}

}  // namespace

// Taken once a request has passed its checks, and paired with ReleaseRequest. Anything that
// returns after this call without going on to a battle has to release, or the screen change stays
// locked and the league news stays paused.
void LeagueMode::PrepareRequest() {
    LockModeChange();
    if (IOutgameHub* hub = Hub()) hub->PauseLeagueInfoUpdate(this);
    if (SceneMngr* scenes = SceneMngr::instance()) scenes->UpdateBuffed();
}

void LeagueMode::ReleaseRequest() {
    if (IOutgameHub* hub = Hub()) hub->ResumeLeagueInfoUpdate(this);
    UnlockModeChange();
}

// Every refusal comes before the lock is taken, so these early returns have nothing to give back.
// The map setting and revenge tutorials explain themselves with a message, while the reward
// tutorial ignores the click silently.
void LeagueMode::LeagueStart() {
    if (_mapSettingTutorial) {
        if (IOutgameHub* hub = Hub()) hub->ShowError(_needMapSettingMsgLocalId);
        return;
    }
    if (_rewardTutorial) return;
    if (_revengeTutorial) {
        if (IOutgameHub* hub = Hub()) hub->ShowError(_needRevengeTutorialMsgLocalId);
        return;
    }
    DataMngr* data = DataMngr::instance();
    if (!data || !SceneMngr::instance() || !CanRequestToServer() || data->IsTooManyWithErrMsg()) return;

    // PrepareRequest is not used here because DoLeagueStart refreshes the buffs itself.
    LockModeChange();
    if (IOutgameHub* hub = Hub()) hub->PauseLeagueInfoUpdate(this);
    DoLeagueStart(false);
    if (startSound) startSound->Play();
}

// Expects the lock and the pause to be held already. It serves both the first search and the
// repeated one from the minimap, which passes forceRefind as true. OnEnemyFounded switches the
// matching display off again on each of its paths.
void LeagueMode::DoLeagueStart(bool forceRefind) {
    if (matching) matching->SetActive(true);
    if (SceneMngr* scenes = SceneMngr::instance()) scenes->UpdateBuffed();

    // The scene tutorial needs no opponent, so the search is skipped and success is reported at
    // once. The Tutorial type then falls to the default case of OnEnemyFounded, which loads the
    // scene without a minimap.
    if (OutgameTutorialScene* scene = _sceneTutorial) {
        OnEnemyFounded(true, false, PlayType::Tutorial, scene->GetTutorialId());
        return;
    }
    const PlayType playType = _playTutorial ? PlayType::MultiWithExtraReward : PlayType::Multi;
    const int playTutorialId = _playTutorial ? _playTutorial->GetTutorialId() : 0;
    DataMngr* data = DataMngr::instance();
    if (!data) return;
    // The answer may come after the panel is gone, so the callback holds a handle and tests it
    // instead of using a bare this. The other callbacks here do the same. The play type and
    // tutorial id are captured now, so a later change of _playTutorial does not affect this
    // request.
    data->MultiplayFindEnemy(static_cast<int>(_type), forceRefind,
                             [self = Handle<LeagueMode>(this), playType, playTutorialId](bool success) {
                                 if (self) self->OnEnemyFounded(success, false, playType, playTutorialId);
                             });
}

void LeagueMode::LeagueRevenge(const LeagueLog* defenseLog) {
    DataMngr* data = DataMngr::instance();
    if (!data || !SceneMngr::instance() || !CanRequestToServer() || data->IsTooManyWithErrMsg()) {
        // Nothing is locked yet, so closing the revenge list is all the cleanup needed.
        if (revengeMode) revengeMode->Hide();
        return;
    }
    PrepareRequest();
    const Handle<LeagueMode> self(this);
    // The tutorial revenge does not use defenseLog. Both branches report revenge as true, which
    // keeps the minimap from offering another opponent.
    if (_revengeTutorial) {
        const int tutorialId = _revengeTutorial->GetTutorialId();
        data->TutorialMultiplayRevenge([self, tutorialId](bool success) {
            if (self) self->OnEnemyFounded(success, true, PlayType::MultiRevengeTutorial, tutorialId);
        });
        return;
    }
    data->MultiplayGetRevengInfo(defenseLog, [self](bool success) {
        if (self) self->OnEnemyFounded(success, true, PlayType::Multi, 0);
    });
}

void LeagueMode::OnClickSetEnemyTagYes(const std::string& enemyTag) {
    TestEnemyMap(enemyTag);
}

void LeagueMode::TestEnemyMap(const std::string& enemyTag) {
    DataMngr* data = DataMngr::instance();
    if (!data || !SceneMngr::instance() || !CanRequestToServer()) {
        if (_setEnemyTag) _setEnemyTag->Hide();
        return;
    }
    PrepareRequest();
    data->GetEnemyMap(enemyTag, static_cast<int>(_type), [self = Handle<LeagueMode>(this)](bool success) {
        if (self) self->TestEnemyMapResponse(success);
    });
}

// Tells two failures apart. With an attack info whose map version is "0.0.1", found is true and
// usable is false, so the player reads that the enemy has no map; with no attack info the tag
// itself is reported as invalid.
void LeagueMode::TestEnemyMapResponse(bool success) {
    const User* user = CurrentUser();
    const LeagueLog* attackInfo = success && user ? user->attackInfo() : nullptr;
    const bool found = attackInfo != nullptr;
    const bool usable = found && attackInfo->map.version == kUsableMapVersion;
    // Called on failure too, because its failure path gives back the lock and the pause before an
    // error is shown.
    OnEnemyFounded(found && usable, false, PlayType::TestEnemyMap, 0);
    if (_setEnemyTag) _setEnemyTag->Hide();
    if (usable) return;
    if (IOutgameHub* hub = Hub()) {
        if (found)
            hub->ShowError_EnemyHasNoMap();
        else
            hub->ShowError_InvalidEnemyTag();
    }
}

// Runs from the open minimap, where the lock and the pause of the first search are still held, so
// neither is taken again.
void LeagueMode::FindNewEnemy() {
    DoLeagueStart(true);
}

// Serves both the minimap's cancel action and a start that the server refused. HideMinimap alone
// would leave the lock held, which is what a successful start wants.
void LeagueMode::CancelMinimap() {
    HideMinimap();
    ReleaseRequest();
}

void LeagueMode::HideMinimap() {
    if (_minimapMode) _minimapMode->Hide();
}

// Meeting point of all searches. A failure releases everything; a success picks the start action
// and the minimap's options by play type, then shows the minimap or starts at once.
void LeagueMode::OnEnemyFounded(bool done, bool revenge, PlayType playType, int playTutorialId) {
    if (!done) {
        if (revengeMode) revengeMode->Hide();
        ReleaseRequest();
        if (_minimapMode) _minimapMode->ClearOnButtonClicked();
        if (matching) matching->SetActive(false);
        return;
    }

    bool canGetReward = false;
    bool canTryNewEnemy = false;
    bool rewardGoals = false;
    MinimapMode::Action startAction;
    const Handle<LeagueMode> self(this);
    switch (playType) {
        case PlayType::Multi:
        case PlayType::MultiWithExtraReward:
            startAction = [self, playType, playTutorialId] {
                if (self) self->RequestMultiplayStart(playType, playTutorialId);
            };
            canGetReward = true;
            // A normal attack may look for another opponent; a revenge is tied to the one it was
            // asked for.
            canTryNewEnemy = !revenge;
            break;
        case PlayType::MultiRevengeTutorial:
            canGetReward = true;
            rewardGoals = true;
            [[fallthrough]];
        case PlayType::TestEnemyMap:
            // The tutorial revenge and the map test send no start request. They go straight to the
            // handler of a successful response, which hides the minimap and loads the scene.
            startAction = [self, playType, playTutorialId] {
                if (self) self->MultiplayStartResponse(true, playType, playTutorialId);
            };
            break;
        default:
            LoadLeagueScene(playType, playTutorialId);
            if (matching) matching->SetActive(false);
            return;
    }

    // Without a minimap, or without an opponent's map to draw on it, log is null and the start
    // action runs immediately below.
    LeagueLog* log = _minimapMode && CurrentUser() ? AttackInfoWithMap() : nullptr;
    if (log && rewardGoals) {
        // The goals are written into the profile's own log before Show, so the minimap is handed
        // the tutorial reward's goals instead of the ones the search brought.
        if (const std::shared_ptr<RewardFigure> reward = DataMngr::GetTutorialRewardFigure(playTutorialId))
            log->goals = reward->goals;
    }
    if (log) {
        MinimapMode::Action newEnemy;
        if (canTryNewEnemy)
            newEnemy = [self] {
                if (self) self->FindNewEnemy();
            };
        _minimapMode->Show(log, canGetReward, canTryNewEnemy, std::move(newEnemy), std::move(startAction), [self] {
            if (self) self->CancelMinimap();
        });
    } else {
        startAction();
    }
    if (matching) matching->SetActive(false);
}

void LeagueMode::RequestMultiplayStart(PlayType playType, int playTutorialId) {
    SceneMngr* scenes = SceneMngr::instance();
    DataMngr* data = DataMngr::instance();
    // The player may have stayed on the minimap for a while, so the buffs are refreshed right
    // before they are read and sent.
    if (scenes) scenes->UpdateBuffed();
    const bool buff1 = scenes && scenes->IsBuffed(0);
    const bool buff2 = scenes && scenes->IsBuffed(1);
    if (!data) return;
    data->MultiplayStart(static_cast<int>(_type), buff1, buff2,
                         [self = Handle<LeagueMode>(this), playType, playTutorialId](bool success) {
                             if (self) self->MultiplayStartResponse(success, playType, playTutorialId);
                         });
}

// On success the minimap is hidden but the lock is kept, since it has to last until
// OnIngameLoaded.
void LeagueMode::MultiplayStartResponse(bool done, PlayType playType, int playTutorialId) {
    if (!done) return CancelMinimap();
    HideMinimap();
    LoadLeagueScene(playType, playTutorialId);
}

void LeagueMode::MapSetting() {
    if (_sceneTutorial || _rewardTutorial || !CanRequestToServer()) return;
    PrepareRequest();
    LoadLeagueScene(_mapSettingTutorial ? PlayType::MapSettingTutorial : PlayType::MapSetting, 0);
}

// Callers arrive with the lock and the pause held, so the refusal below must release them. Only
// the Racing league has a scene to load here.
void LeagueMode::LoadLeagueScene(PlayType playType, int playTutorialId) {
    SceneMngr* scenes = SceneMngr::instance();
    User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    if (!scenes || _type != LeagueType::Racing || !user) {
        if (revengeMode) revengeMode->Hide();
        ReleaseRequest();
        return;
    }

    // Kept in a field because OnIngameClosed needs it after the battle to choose the reward box.
    _isMultiplay = IsMultiplay(playType);
    int level = 1;
    if (_isMultiplay) {
        const LeagueLog* attackInfo = AttackInfoWithMap();
        level = attackInfo ? attackInfo->map.mainLevel : 1;
    } else if (playType == PlayType::Tutorial) {
        level = _sceneTutorial ? _sceneTutorial->_sceneId : 1;
    } else if (playType == PlayType::MapSettingTutorial) {
        // The level stays 1 here; the tutorial only puts its own traps into the profile before the
        // editor opens.
        user->SetTrapsForTutorial();
    } else if (const Trap* waveBase = user->waveBase()) {
        // The editor uses the level of the player's wave base, but at least 1: a stored 0 gives 1,
        // a stored 7 gives 7.
        level = std::max(waveBase->level, 1);
    }

    if (revengeMode) {
        // The callback is cleared before Hide, so that closing the list on the way into a battle
        // does not run it.
        revengeMode->ClearHideCallback();
        revengeMode->Hide();
        UpdateRevengeButton();
    }
    _mapSettingMode = true;
    // Remembers before the battle which gates are still closed, for OnOutgameLoaded to compare
    // afterwards. With an unlock level of 5 and a tutorial value of 5, 5 >= 5 sets the flag; if
    // the value is 6 on the return, 5 < 6 shows the announcement. Starting the next battle at 6
    // clears the flag, so it is not repeated.
    _canSingleOpen = _singleOpen && _singleLock && _singleLock->unlockLevel() >= user->tutorial;
    _canLeagueOpen = _leagueOpen && _leagueOpenTutorial && _leagueOpenTutorial->GetTutorialId() >= user->tutorial;

    const Handle<LeagueMode> self(this);
    scenes->LoadScene(
        playType, level,
        [self] {
            if (self) self->OnIngameLoaded();
        },
        [self](bool win) {
            if (self) self->OnIngameClosed(win);
        },
        static_cast<int>(_type), playTutorialId);
}

// Only the screen-change lock is given back; the league news stays paused until OnOpenHide.
void LeagueMode::OnIngameLoaded() {
    UnlockModeChange();
    _canUpdateModeOnEnabled = false;
}

// First step of the return: reward box, then tier progress, then announcements, then release. Each
// step starts the next from its hide or completion callback, so a step that never calls back would
// leave the lock held.
void LeagueMode::OnIngameClosed(bool /*win*/) {
    LockModeChange();
    if (Ingame::UI::IOutgameShell* shell = Ingame::UI::IOutgameShell::instance) {
        shell->ShowSetting(false);
        shell->ShowOutgame(true);
    }
    DataMngr* data = DataMngr::instance();
    // With no box to open or no reward waiting, the chain goes straight on to the tier progress.
    if (!openBox || !data || !data->HasReward()) return UpdateTierProgress();

    const auto onHideBox = [self = Handle<LeagueMode>(this)] {
        if (self) self->UpdateTierProgress();
    };
    if (_isMultiplay)
        openBox->OpenMutliplayBox(onHideBox);
    else
        openBox->OpenSingleplayBox(onHideBox);
}

void LeagueMode::UpdateTierProgress() {
    if (SoundMngr* sounds = SoundMngr::instance()) sounds->PlayBgm(BgmType::Default);
    if (DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateButtonLevel();
    UpdateMode([self = Handle<LeagueMode>(this)] {
        if (self) self->OnOutgameLoaded();
    });
}

// Shows at most one announcement for each return, the single one being tested first. Whichever way
// it goes, OnOpenHide ends the chain, either directly or when the announcement closes.
void LeagueMode::OnOutgameLoaded() {
    const User* user = CurrentUser();
    if ((_canSingleOpen || _canLeagueOpen) && user) {
        const auto onHide = [self = Handle<LeagueMode>(this)] {
            if (self) self->OnOpenHide();
        };
        // Each announcement once: after the battle in which the player's progress passed its gate.
        if (_canSingleOpen && _singleLock && _singleLock->unlockLevel() < user->tutorial && _singleOpen)
            return _singleOpen->Show(onHide);
        if (_canLeagueOpen && _leagueOpenTutorial && _leagueOpenTutorial->GetTutorialId() < user->tutorial &&
            _leagueOpen)
            return _leagueOpen->Show(onHide);
    }
    OnOpenHide();
}

// End of the return, which undoes what OnIngameClosed and OnIngameLoaded set: the lock, the pause
// and the block on mode updates when the panel is enabled.
void LeagueMode::OnOpenHide() {
    ReleaseRequest();
    UpdateFirstGems();
    _canUpdateModeOnEnabled = true;
}

}  // namespace Ostrevan::Outgame
