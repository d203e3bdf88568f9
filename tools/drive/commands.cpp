/*
 * Registers every subject's commands with one driver in a single call, made by the driver's
 * constructor before the game starts; a name registered twice would keep the later command, since
 * AddCommand assigns into a map.
 */
#include "drive/commands.h"

#include "drive/battle_commands.h"
#include "drive/defense_commands.h"
#include "drive/driver.h"
#include "drive/fight_record.h"
#include "drive/picture_commands.h"
#include "drive/player_commands.h"
#include "drive/publisher_commands.h"
#include "drive/road_commands.h"
#include "drive/sound_commands.h"
#include "drive/widget_commands.h"

namespace Ostrevan::Driving {

void AddAllCommands(Driver& driver) {
    AddBattleCommands(driver);
    AddDefenseCommands(driver);
    AddFightRecordCommands(driver);
    AddPictureCommands(driver);
    AddPlayerCommands(driver);
    AddPublisherCommands(driver);
    AddRoadCommands(driver);
    AddSoundCommands(driver);
    AddWidgetCommands(driver);
}

}  // namespace Ostrevan::Driving
