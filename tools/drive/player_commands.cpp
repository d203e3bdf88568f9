#include "drive/player_commands.h"

#include "drive/driver.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Driving {

void AddPlayerCommands(Driver& driver) {
    driver.AddCommand("profile", [](Driver& driver, const Arguments&) {
        if (!CurrentUser()) throw DriveError("no profile is loaded yet");
        driver.Print(CurrentUser()->ToJsonText());
    });
}

}  // namespace Ostrevan::Driving
