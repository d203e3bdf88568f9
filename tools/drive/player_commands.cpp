#include "drive/player_commands.h"

#include "drive/driver.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Driving {

namespace {

User& Profile() {
    if (!CurrentUser()) throw DriveError("no profile is loaded yet");
    return *CurrentUser();
}

}  // namespace

void AddPlayerCommands(Driver& driver) {
    driver.AddCommand("profile", [](Driver& driver, const Arguments&) { driver.Print(Profile().ToJsonText()); });
    driver.AddCommand("card-level", [](Driver&, const Arguments& arguments) {
        for (const auto& card : Profile().cards) card->level = arguments.Int(0);
    });
}

}  // namespace Ostrevan::Driving
