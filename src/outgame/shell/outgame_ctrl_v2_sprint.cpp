/*
 * Connects the sprint screen to the shell. InitSprint first fills the shared SprintLinks table
 * with functions that find a play-mode list or a ranker deck on a node and pass the call on to it.
 * It then builds the sprint controller, with its requests bound to methods of this shell, and
 * registers it under Mode::Sprint.
 */
#include "outgame/competitive/sprint/sprint_ctrl_v2.h"
#include "outgame/competitive/sprint/sprint_links.h"
#include "outgame/competitive/sprint/sprint_view_v2.h"
#include "outgame/progression/lobby/play_mode_button_list_view_v2.h"
#include "outgame/progression/tower/ranker_deck_view_v2.h"
#include "outgame/shell/outgame_ctrl_v2.h"

namespace Ostrevan::Outgame {
namespace {

template <class T>
T* Find(Node* node) {
    // Null for a null node as well as for a node without the component, so each link below does
    // nothing in either case.
    return node ? node->GetComponent<T>() : nullptr;
}

// The sprint screen stands below the lobby's floor, so it reaches the play-mode list and the ranker deck through
// these.
void LinkSprintWidgets() {
    // The table is shared and the lambdas capture nothing, so they do not depend on this shell's
    // lifetime, and a second InitSprint just sets the same functions again.
    SprintLinks& links = SprintLinks::instance();
    links.setPlayModeHandler = [](Node* node, std::function<void(int)> modeClickHandler) {
        if (auto* list = Find<PlayModeButtonListViewV2>(node)) list->SetClickHandler(std::move(modeClickHandler), {});
    };
    links.setPlayMode = [](Node* node, int stageType) {
        if (auto* list = Find<PlayModeButtonListViewV2>(node)) list->Set(stageType);
    };
    links.hidePlayModeList = [](Node* node) {
        if (auto* list = Find<PlayModeButtonListViewV2>(node)) list->HideList();
    };
    links.setRankerDeckHandlers = [](Node* node, Callback backClickHandler, Callback bgClickHandler) {
        if (auto* deck = Find<RankerDeckViewV2>(node))
            deck->SetClickHandlers({}, std::move(backClickHandler), std::move(bgClickHandler));
    };
    links.setRankerDeck = [](Node* node, const Sprint_User& user) {
        // The deck gets the address of the caller's user; this link neither copies it nor keeps it
        // alive.
        if (auto* deck = Find<RankerDeckViewV2>(node)) deck->Set(&user);
    };
    links.hideRankerDeck = [](Node* node) {
        if (auto* deck = Find<RankerDeckViewV2>(node)) deck->Hide();
    };
}

}  // namespace

void OutgameCtrlV2::InitSprint() {
    // Comes before the controller is built, so the links are in place should it use them while
    // being constructed.
    LinkSprintWidgets();
    SprintCtrlV2::Args args;
    args.view = _sprintView;
    args.onExit = Bind(this, &Self::OnSprintClosed);
    // A shell that has gone counts as locked.
    args.isLocked = [self = Handle(this)] { return !self || self->IsLocked(); };
    args.startMatching = Bind(this, &Self::StartMatching);
    args.stopMatching = Bind(this, &Self::StopMatching);
    args.startPlay = Bind(this, &Self::StartSprint);
    args.getSeasonReward = Bind(this, &Self::GetSprintSeasonReward);
    args.setTierUpEnd = Bind(this, &Self::SetSprintTierUpEnd);
    args.showBuyEnegry = Bind(this, &Self::ShowBuyEnergy);
    args.showOffSeason = Bind(this, &Self::ShowSprintOffSeason);
    args.changeStageType = Bind(this, &Self::OnStageModeClicked);
    args.playBgClickFx = Bind(this, &Self::PlayBgClickFx);
    args.setBgFxWidget = Bind(this, &Self::SetBgFxWidget);
    args.playBgFx = Bind(this, &Self::PlayBgFx);
    args.playBgm = Bind(this, &Self::PlaySprintBgm);
    SetModeCtrl(Mode::Sprint, std::make_shared<SprintCtrlV2>(std::move(args)));
}

}  // namespace Ostrevan::Outgame
