/*
 * Plays a queue of climbed tiers against a second queue of first-reach gems that the server's
 * answers fill meanwhile. Set starts the requests and Play opens the sequence, at once if the tier
 * list is ready or else when PlayNext has built it. From there Click alternates between the tier
 * pop-up and its gem pop-up. When the tiers run out, Hide closes the pop-up and fires the callback
 * given to Play.
 */
#include "outgame/competitive/league/tier_up.h"

#include <algorithm>

#include "core/tables/db_tier.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

void TierPopup::Set(int tierId) {
    const DbTier& tiers = *DbTier::instance();
    tiers.SetStrSprite(_icon, tierId, DbTier::Str::icon);
    tiers.SetLocalLabel(_name, tierId, DbTier::Local::name);
    Show();
}

void TierUp::Set(LeagueType leagueType, int tierIdMin, int tierIdMax) {
    _leagueType = leagueType;
    _tierIdMin = tierIdMin;
    _tierIdMax = tierIdMax;
    _tierFirsts.clear();
    _hasTierFirstEnd = false;
    _canStart = false;
    _hasTierIds = false;
    RequestTierFirst();
}

// The server answers one tier at a time, so each answer asks again until the league's `first` catches up.
void TierUp::RequestTierFirst() {
    DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    const League* league = user ? user->GetLeague(static_cast<int>(_leagueType)) : nullptr;
    if (!league || league->first >= _tierIdMax || league->first >= league->maxTier()) {
        _hasTierFirstEnd = true;
        PlayNext();
        return;
    }
    data->MultiplayGetFirst(static_cast<int>(_leagueType),
                            [self = Handle(this)](bool success, int tierId, int tierFirstGem) {
                                if (self) self->MultiplayGetFirstResponse(success, tierId, tierFirstGem);
                            });
}

void TierUp::MultiplayGetFirstResponse(bool success, int tierId, int tierFirstGem) {
    if (!success) {
        _hasTierFirstEnd = true;
        PlayNext();
        return;
    }
    TierFirst first{.tierId = tierId, .gem = tierFirstGem, .key = MakeResvKey()};
    // Reserved under the same key that ShowFirstGem later passes to the gem pop-up.
    if (IOutgameHub* hub = IOutgameHub::instance) hub->ResvGemUp(first.key, first.gem, false);
    _tierFirsts.push_back(first);
    // The server may owe gems for a tier below the range. With 7 to 8 asked and 6 answered, the
    // list becomes 6, 7, 8, so those gems have a tier to follow. Only the first answer can widen
    // it, as PlayNext then fixes the list.
    if (!_hasTierIds && tierId < _tierIdMin) _tierIdMin = tierId;
    PlayNext();
    RequestTierFirst();
}

void TierUp::PlayNext() {
    if (!_hasTierIds) {
        UpdateTierIds();
        // The flag is cleared before playing, so a delayed Play starts only once.
        if (std::exchange(_canStart, false)) Play();
        return;
    }
    // A tap is already waiting for these gems, so the answer finishes what the tap began.
    if (IsOn() && _waitFirstGem) ShowFirstGem();
}

void TierUp::UpdateTierIds() {
    _tierIds.clear();
    _hasTierIds = true;
    const std::vector<int>& keys = DbTier::instance()->GetKeys();
    const auto first = std::ranges::find(keys, _tierIdMin);
    if (first == keys.end()) return;
    const auto last = std::find(first, keys.end(), _tierIdMax);
    // Both ends are included: 3 to 5 gives 3, 4, 5. If the maximum is not found from the minimum
    // onwards, only the minimum is shown; an unknown minimum leaves the list empty.
    _tierIds.assign(first, last == keys.end() ? first + 1 : last + 1);
}

void TierUp::Play(Callback onHide) {
    _onHide = std::move(onHide);
    Play();
}

void TierUp::Play() {
    if (IsOn()) return;
    if (!_hasTierIds) {
        // The first answer is not in yet; PlayNext starts the sequence when it arrives.
        _canStart = true;
        return;
    }
    ShowTierUp();
    // With no tier to show the pop-up would wait for a tap that nothing answers, so the sequence ends at once.
    if (_tierPopup && _tierPopup->IsOn()) {
        Show();
    } else {
        Fire(_onHide);
    }
}

void TierUp::ShowTierUp() {
    _waitFirstGem = false;
    if (_tierIds.empty() || !_tierPopup) {
        // The last tier has been tapped away, so the sequence ends here.
        if (IsOn()) Hide();
        return;
    }
    _playedTierId = _tierIds.front();
    _tierIds.pop_front();
    if (_gemUp) _gemUp->Hide();
    _tierPopup->Set(_playedTierId);
}

void TierUp::Click() {
    if (!IsOn()) return;
    if (_tierPopup && _tierPopup->IsOn()) {
        ShowFirstGem();
    } else if (_gemUp && _gemUp->IsOn()) {
        ShowTierUp();
    }
}

void TierUp::ShowFirstGem() {
    if (_gemUp) {
        // Only the front is compared, so gems must arrive in the order the tiers are shown.
        if (!_tierFirsts.empty() && _tierFirsts.front().tierId == _playedTierId) {
            const TierFirst first = _tierFirsts.front();
            _tierFirsts.pop_front();
            if (_tierPopup) _tierPopup->Hide();
            _gemUp->Set(first.gem, first.key, nullptr);
            return;
        }
        // This tier's answer may still be on its way, so its pop-up stays up and PlayNext calls
        // back here. Further taps meanwhile only set the flag again. Once the answers have ended,
        // or the front belongs to another tier, the next tier follows directly.
        if (_tierFirsts.empty() && !_hasTierFirstEnd) {
            _waitFirstGem = true;
            return;
        }
    }
    ShowTierUp();
}

void TierUp::Show() {
    if (_popup) {
        _popup->Show();
    } else {
        node()->SetActive(true);
    }
}

void TierUp::Hide() {
    if (_popup) {
        _popup->Hide();
    } else {
        node()->SetActive(false);
    }
    Fire(_onHide);
}

bool TierUp::IsOn() const {
    return (_popup ? _popup->node() : node())->IsActive();
}

void TierUp::OnDisable() {
    // Makes a later Play wait until PlayNext has built the list anew, rather than run on the old
    // one.
    _hasTierIds = _hasTierFirstEnd = _canStart = false;
}

}  // namespace Ostrevan::Outgame
