/*
 * Shows the search as racers found out of the full field, and locks the cancel button once they
 * are equal.
 */
#include "outgame/competitive/sprint/sprint_matching_view_v2.h"

#include <algorithm>

namespace Ostrevan::Outgame {
namespace {

constexpr Color kFullCancelColor{0.78f, 0.78f, 0.78f, 1};

}  // namespace

void SprintMatchingViewV2::SetClickHandler(Callback cancelClickHandler) {
    Outgame::SetClickHandler(_cancel, std::move(cancelClickHandler));
}

bool SprintMatchingViewV2::Show(int count, int max) {
    if (count < 1) {
        Hide();
        return false;
    }
    // The count is capped before the comparison, so 7 of 6 reads "6 / 6" and still counts as full.
    count = std::min(count, max);
    SetText(_playerCount, std::to_string(count) + " / " + std::to_string(max));
    const bool full = count == max;
    if (_cancel) _cancel->EnableButton(!full);
    if (_cancelLabel) _cancelLabel->SetColor(full ? kFullCancelColor : Color());
    node()->SetActive(true);
    return true;
}

void SprintMatchingViewV2::Hide() {
    node()->SetActive(false);
}

}  // namespace Ostrevan::Outgame
