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
    driver.AddCommand("equip", [](Driver&, const Arguments& arguments) {
        User& user = Profile();
        const int slot = arguments.Int(0);
        if (slot < 0 || slot >= std::ssize(user.deck.cards)) throw DriveError("the deck has no such slot");
        Card& card = *user.cards.emplace_back(std::make_shared<Card>(arguments.Int(1)));
        card.Update();
        user.deck.cards[slot] = card.id = user.GetNewCardId();
    });
    driver.AddCommand("card-level", [](Driver&, const Arguments& arguments) {
        for (const auto& card : Profile().cards) card->level = arguments.Int(0);
    });
    // The main line's progress, for what only many battles would reach.
    driver.AddCommand("stage-level", [](Driver&, const Arguments& arguments) {
        User& user = Profile();
        if (user.progress.empty()) throw DriveError("the profile has no progress");
        user.progress.front().level = arguments.Int(0);
    });
    // The tutorial's step, for a player who has left the tutorial behind without playing it through.
    driver.AddCommand("tutorial-step",
                      [](Driver&, const Arguments& arguments) { Profile().tutorial = arguments.Int(0); });
    driver.AddCommand("gems", [](Driver&, const Arguments& arguments) { Profile().gem = arguments.Int(0); });
}

}  // namespace Ostrevan::Driving
