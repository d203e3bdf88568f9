/*
 * Builds the tower controller and registers it under Mode::Tower. Its requests, such as starting a
 * stage or taking a season or floor reward, are bound to methods of this shell.
 */
#include "outgame/progression/tower/tower_ctrl_v2.h"
#include "outgame/progression/tower/tower_view_v2.h"
#include "outgame/shell/outgame_ctrl_v2.h"

namespace Ostrevan::Outgame {

void OutgameCtrlV2::InitTower() {
    TowerCtrlV2::Args args;
    args.view = _towerView;
    args.onExit = Bind(this, &Self::OnTowerClosed);
    args.isLocked = [self = Handle<Self>(this)] { return self && self->IsLocked(); };
    args.startPlay = Bind(this, &Self::StartTowerStage);
    args.getSeasonReward = Bind(this, &Self::GetTowerSeasonReward);
    args.getFloorReward = Bind(this, &Self::GetTowerFloorReward);
    args.setTierUpEnd = Bind(this, &Self::SetTowerTierUpEnd);
    args.showBuyEnegry = Bind(this, &Self::ShowBuyEnergy);
    args.showOffSeason = Bind(this, &Self::ShowTowerOffSeason);
    args.changeStageType = Bind(this, &Self::OnStageModeClicked);
    args.goToHome = Bind(this, &Self::OnHomeClicked);
    args.playBgClickFx = Bind(this, &Self::PlayBgClickFx);
    args.setBgFxWidget = Bind(this, &Self::SetBgFxWidget);
    args.playBgFx = Bind(this, &Self::PlayBgFx);
    // No raw pointer is kept here, unlike for the lobby or the shops, so the controller's life
    // rests on the shared pointer handed over.
    SetModeCtrl(Mode::Tower, std::make_shared<TowerCtrlV2>(std::move(args)));
}

}  // namespace Ostrevan::Outgame
