#include "outgame/shell/outgame_ctrl_v2.h"
#include "outgame/shell/overlays/gdpr_ctrl_v2.h"
#include "outgame/shell/overlays/more_game_ctrl_v2.h"
#include "outgame/shell/overlays/palunex_ctrl_v2.h"

namespace Ostrevan::Outgame {

// The cross-promotion screen is the one that the start-up view holds.
void OutgameCtrlV2::InitMoreGame() {
    MoreGameCtrlV2::Args args;
    if (_palunex) args.view = _palunex->moreGame;
    args.onEnter = [this] { OnPriorityModeOpened(PriorityMode::MoreGame); };
    args.onExit = [this] { OnPriorityModeClosed(PriorityMode::MoreGame); };
    AddOverlay<MoreGameCtrlV2>(PriorityMode::MoreGame, std::move(args));
}

// Built after the consent and cross-promotion controllers, which it drives.
void OutgameCtrlV2::InitPalunex() {
    PalunexCtrlV2::Args args;
    args.view = _palunex;
    args.gdprCtrl = dynamic_cast<GdprCtrlV2*>(GetPriorityModeCtrl(PriorityMode::GDPR));
    args.moreGameCtrl = dynamic_cast<MoreGameCtrlV2*>(GetPriorityModeCtrl(PriorityMode::MoreGame));
    args.onExit = Bind(this, &Self::OnPalunexClosed);
    SetModeCtrl(Mode::LegalAgree, std::make_shared<PalunexCtrlV2>(std::move(args)));
}

}  // namespace Ostrevan::Outgame
