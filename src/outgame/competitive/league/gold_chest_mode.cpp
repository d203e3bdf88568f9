/*
 * Shows the gold gathered in the league's boxes and lets the player take it. While the component
 * is enabled, a task redraws the figures from the profile's league every second, and disabling it
 * stops the task and runs the stored onHide. The button sends a request through DataMngr; a
 * successful answer redraws at once and starts the gold particles. The gain is reserved under a
 * key first and applied under that same key when the absorb callback runs.
 */
#include "outgame/competitive/league/gold_chest_mode.h"

#include <algorithm>

#include "engine/base/format.h"
#include "outgame/competitive/league/league_gold.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

namespace {

constexpr int kDayInSec = 86400;

// A map of the right type with an empty version does not count.
bool HasDefenseMap(const User& user, LeagueType type) {
    return std::ranges::any_of(
        user.maps, [type](const CustomMap& map) { return map.type == static_cast<int>(type) && !map.version.empty(); });
}

}  // namespace

void GoldChest::Set(int current, int max) {
    // Returns before the division below, which needs a max other than 0.
    if (max == 0) {
        SetValue(gague, 0);
        SetText(label, "");
        return;
    }
    // Clamped before both uses: 130 of 100 fills the gauge to 1 and reads 100/100.
    current = std::min(current, max);
    SetValue(gague, static_cast<float>(current) / static_cast<float>(max));
    SetText(label, fmt::format("{}/{}", current, max));
}

void GoldChestMode::Show(Callback onHide) {
    _onHide = std::move(onHide);
    if (_popup) {
        _popup->Show();
    } else {
        node()->SetActive(true);
    }
}

// With a popup, the popup does the closing, and only if it is active; without one the node is
// switched off directly.
void GoldChestMode::Hide() {
    if (!_popup) {
        node()->SetActive(false);
    } else if (_popup->node()->IsActive()) {
        _popup->Hide();
    }
}

void GoldChestMode::OnCreate() {
    if (getButton) {
        getButton->onClick.Add(this, [this] { GetGoldInChest(); });
    }
}

void GoldChestMode::OnEnable() {
    _updating = StartStep(Updating());
}

void GoldChestMode::OnDisable() {
    _updating.Stop();
    // Kept: the chest calls it again each time it closes.
    if (const Callback onHide = _onHide) onHide();
}

Task GoldChestMode::Updating() {
    for (;;) {
        // Drawn before the first wait, so the figures are right as soon as the chest opens.
        UpdateGoldChest();
        co_await Seconds(1);
    }
}

void GoldChestMode::UpdateGoldChest() {
    const DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    const League* league = user ? user->GetLeague(static_cast<int>(_type)) : nullptr;
    if (!league) return ResetGoldChest();

    const int rate = user->GoldPerHourInChest();
    const int max = user->MaxGoldInChest();
    // Without a defence map nothing can be collected, whatever the boxes hold.
    const int collectable = HasDefenseMap(*user, _type) ? league->GetBoxGold(static_cast<float>(rate), max) : 0;
    int sum = 0;
    // Bounded by both the list and ChestCount, since the list is a field that can be filled with
    // another length.
    for (int i = 0; i < static_cast<int>(goldChests.size()) && i < ChestCount; ++i) {
        if (!goldChests[i]) continue;
        const int current = league->GetRestGoldInBox(static_cast<float>(rate), i, max);
        goldChests[i]->Set(current, max);
        sum += current;
    }
    SetText(goldPerHour, std::to_string(GoldPerHour(rate)));

    // Picks between two looks. With 250 to collect, the button is on and the label reads 250. With
    // nothing to collect and boxes holding 40, 0 and 0, the button is off, the label reads the sum
    // 40, and the time to the box reset appears.
    const bool none = collectable < 1;
    Outgame::SetEnabled(getButton, !none);
    Ostrevan::SetActive(goldPrefixCanGetLabel, !none);
    Ostrevan::SetActive(getLabel, !none);
    Ostrevan::SetActive(goldPrefixCanNotGetLabel, none);
    SetText(goldLabel, FormatNumber(none ? sum : collectable, "N0"));
    if (!restTimeLabel) return;
    Ostrevan::SetActive(restTimeLabel, none);
    if (none) restTimeLabel->Set(league->GetRestTimeToBoxReset());
}

void GoldChestMode::ResetGoldChest() {
    for (GoldChest* chest : goldChests) {
        // A max of 0 takes the blank path of GoldChest::Set.
        if (chest) chest->Set(0, 0);
    }
    SetText(goldPerHour, "");
    Outgame::SetEnabled(getButton, false);
    SetText(goldLabel, "0");
    Ostrevan::SetActive(getLabel, false);
    if (!restTimeLabel) return;
    Ostrevan::SetActive(restTimeLabel, true);
    restTimeLabel->Set(kDayInSec);
}

void GoldChestMode::GetGoldInChest() {
    DataMngr* data = DataMngr::instance();
    if (!data) return;
    // The answer may come after this component is gone, so the callback holds a Handle and tests
    // it instead of using a bare pointer.
    data->GetLeagueBoxGold(static_cast<int>(_type), [self = Handle(this)](bool success, int goldUp) {
        if (self) self->GetGoldInChestCallback(success, goldUp);
    });
}

void GoldChestMode::GetGoldInChestCallback(bool success, int goldUp) {
    if (!success) return;
    UpdateGoldChest();
    // Without a gain or the parts for the effect, nothing is reserved, since no particle callback
    // would come to apply it.
    if (goldUp <= 0 || !_particle || !_particleParam || !getButton) return;
    const ResvKey key = MakeResvKey();
    if (IOutgameHub* hub = IOutgameHub::instance) hub->ResvGoldUp(key, goldUp, false);
    // Up to 10 gold gives one particle each, more gives a tenth: 8 gold makes 8 particles, 250
    // makes 25.
    _particle->SpreadParticles(GetGoldParticleCount(goldUp), "", getButton->node(), &*_particleParam, {},
                               [self = Handle(this), key] {
                                   if (self) self->AbsorbStarted(key);
                               });
}

// Applies the reservation before the user display is refreshed.
void GoldChestMode::AbsorbStarted(ResvKey goldUpKey) {
    if (IOutgameHub* hub = IOutgameHub::instance) hub->ApplyGoldUp(goldUpKey, false);
    if (const DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
    if (_goldUpSound) _goldUpSound->Play();
}

}  // namespace Ostrevan::Outgame
