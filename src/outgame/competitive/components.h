#pragma once

namespace Ostrevan::Outgame {

// The league's panel, its tiers, gold chest and reward boxes.
void RegisterLeagueComponents();

// The sprint season's screens.
void RegisterCompetitiveComponents();

void RegisterSprintComponents();
// The league's battles: the opponent's preview, the revenge list and the small pop-ups around the panel.
void RegisterLeagueBattleComponents();

}  // namespace Ostrevan::Outgame
