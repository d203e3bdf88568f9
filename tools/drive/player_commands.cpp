#include "drive/player_commands.h"

#include <fmt/format.h>

#include <algorithm>

#include "drive/driver.h"
#include "drive/widget_commands.h"
#include "player/profile_owner.h"
#include "player/server_time_util.h"
#include "player/user.h"

namespace Ostrevan::Driving {

namespace {

User& Profile() {
    if (!CurrentUser()) throw DriveError("no profile is loaded yet");
    return *CurrentUser();
}

// Beside the energy noted as NAME, the note NAME plus this holds the server time at which it was read.
constexpr const char* kReadAt = "@time";

// The label shows the energy noted before, plus a change, plus the points that the profile's refill timer has brought
// back since the note, up to the limit. Those are as many as the refill steps that have passed since: the battles'
// lengths decide when the next one falls, so a check made seconds after the note may see one. The counters read the
// profile once a second and count up to it, so a step that has only just passed is given that long to show.
void ExpectEnergy(Driver& driver, const Arguments& arguments) {
    constexpr float kCatchUp = 2;  // seconds
    const std::string& name = arguments.Text(1);
    const auto noted = driver.Notes().find(name);
    const auto readAt = driver.Notes().find(name + kReadAt);
    if (noted == driver.Notes().end() || readAt == driver.Notes().end())
        throw DriveError(fmt::format("no energy was noted as '{}'", name));
    const int64_t changed = noted->second + arguments.Int(2);
    const auto refilled = [&] {
        const int cool = User::energyCool();
        if (cool <= 0 || changed >= User::energyLimit()) return int64_t{0};
        const int timer = Profile().energyTimer;
        const int64_t then = ServerTimeUtil::GetElapsedTime(static_cast<int>(readAt->second), timer) / cool;
        const int64_t now = ServerTimeUtil::instance()->GetElapsedTime(timer) / cool;
        return std::clamp<int64_t>((now - then) * User::energyTick(), 0, User::energyLimit() - changed);
    };
    for (float waited = 0;; waited += driver.RunFrames()) {
        const int64_t shown = ShownNumber(driver, arguments.Text(0));
        const int64_t back = refilled();
        if (shown == changed + back) return;
        if (waited >= kCatchUp)
            throw DriveError(
                fmt::format("it shows {}, not {} with {} refilled since the note", shown, changed + back, back));
    }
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
    // The energy that a label shows, noted as NAME with the moment it was read, for `expect-energy`.
    driver.AddCommand("note-energy", [](Driver& driver, const Arguments& arguments) {
        driver.Note(arguments.Text(0), ShownNumber(driver, arguments.Text(1)));
        driver.Note(arguments.Text(0) + kReadAt, ServerTimeUtil::instance()->GetServerUnixtime());
    });
    driver.AddCommand("expect-energy", ExpectEnergy);
    driver.AddCommand("gems", [](Driver&, const Arguments& arguments) { Profile().gem = arguments.Int(0); });
}

}  // namespace Ostrevan::Driving
