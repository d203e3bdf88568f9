/*
 * Fills one tier's entry from the tier table and tweens its size when the selection changes. Set
 * must come before the point and gem getters, which look up the stored tier id.
 */
#include "outgame/competitive/league/tier_button.h"

#include "core/tables/db_tier.h"
#include "engine/base/format.h"
#include "engine/ui/tween.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

namespace {

constexpr float kScaleDuration = 0.05f;

}  // namespace

void TierButton::Set(LeagueType leagueType, int tierId) {
    _leagueType = leagueType;
    _tierId = tierId;
    // Tier ids start at 1; anything lower hides the whole entry, and a later Set with a real id
    // turns it on again.
    if (tierId < 1) {
        node()->SetActive(false);
        return;
    }
    const DbTier& tiers = *DbTier::instance();
    tiers.SetStrSprite(_icon, tierId, DbTier::Str::icon);
    const int minPoint = GetTierMinPoint();
    const int firstGem = GetTierFirstGem();
    // The lowest tier starts at nothing and gives nothing, so it has nothing to say.
    if (_panel && minPoint <= 1 && firstGem <= 0) {
        _panel->SetActive(false);
    } else {
        SetText(_point, FormatNumber(minPoint, "N0"));
        if (_firstGem) {
            if (firstGem != 0) _firstGem->SetText(FormatNumber(firstGem, "N0"));
            // Without gems the label keeps its old text but is disabled, so an amount from an
            // earlier Set is not seen.
            _firstGem->SetEnabled(firstGem != 0);
        }
        Ostrevan::SetActive(_panel, true);
    }
    node()->SetActive(true);
}

int TierButton::GetTierMinPoint() const {
    return DbTier::instance()->GetInt(_tierId, DbTier::Int::min);
}

int TierButton::GetTierFirstGem() const {
    return _leagueType == LeagueType::Racing ? DbTier::instance()->GetInt(_tierId, DbTier::Int::L1_first) : 0;
}

void TierButton::UpdateScale(bool isSelected) {
    // Until the panel has handed over a scaler, selection leaves the size alone.
    if (!_scaler) return;
    const float scale = isSelected ? SelectedScale : 1;
    TweenScale::Begin(_scaler, kScaleDuration, Vec3(scale, scale, scale));
}

void TierButton::ShowFirstGem(bool onOff) {
    if (_firstGem) _firstGem->node()->SetActive(onOff);
}

}  // namespace Ostrevan::Outgame
