#pragma once

namespace Ostrevan::Outgame {

// The sprint season's screens.
void RegisterCompetitiveComponents();

void RegisterSprintComponents();

}  // namespace Ostrevan::Outgame
