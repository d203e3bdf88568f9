#pragma once

namespace Ostrevan::Outgame {

// The lobby, the talents, the quests, the stage pickers and the tower.
void RegisterProgressionComponents();

void RegisterQuestComponents();
void RegisterStagePickerComponents();
void RegisterSuggestComponents();
void RegisterTowerComponents();

}  // namespace Ostrevan::Outgame
