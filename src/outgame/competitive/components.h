#pragma once

namespace Ostrevan::Outgame {

// The league's panel, its tiers, gold chest and reward boxes.
void RegisterLeagueComponents();

// The sprint season's screens.
void RegisterCompetitiveComponents();

void RegisterSprintComponents();

}  // namespace Ostrevan::Outgame
