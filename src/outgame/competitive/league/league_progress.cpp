/*
 * Places a marker along the row of tier buttons and animates it when the tier or points differ
 * from those last drawn. UpdateProgress compares the two, works out start, overshoot and end, and
 * hands them to Moving, which runs frame by frame. If the holder is hidden, the move waits in
 * _onEnable. The finish callback is kept in _onHide during a move, so that the end of the move,
 * the end of the tier-up show or OnDisable can run it.
 */
#include "outgame/competitive/league/league_progress.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"
#include "outgame/competitive/league/league_gold.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

namespace {

// The lowest tier has no floor of its own: it reads as starting here, and fewer points as these.
constexpr int kFirstTierFloor = 1000;

}  // namespace

std::vector<TierButton*> LeagueProgress::TierButtons() const {
    return _gridCtrl ? _gridCtrl->GetItems() : std::vector<TierButton*>{};
}

Node* LeagueProgress::Holder() const {
    return node();
}

// Finds the place ratioInTier of the way from a tier's button to the next. With buttons at x 100
// and 300, tier 0 and ratio 0.25 give 150. An index outside the row, or on its last button, stands
// on the nearest button.
Vec3 LeagueProgress::GetPosOnScroll(int tierIndex, float ratioInTier, float bounce) const {
    const std::vector<TierButton*> buttons = TierButtons();
    if (buttons.empty()) return Holder()->Position();
    // The bounce is in the holder's own units. Subtracting the transformed origin removes the
    // holder's position and leaves just its scale and rotation.
    const Vec3 offset = Holder()->TransformPoint(Vec3(bounce, 0, 0)) - Holder()->TransformPoint(Vec3(0, 0, 0));
    const int last = static_cast<int>(buttons.size()) - 1;
    const int i = std::clamp(tierIndex, 0, last);
    const auto positionOf = [&](int index) { return buttons[index] ? buttons[index]->node()->Position() : Vec3(); };
    if (tierIndex < 0 || tierIndex >= last) return positionOf(i) + offset;
    return LerpUnclamped(positionOf(i), positionOf(i + 1), ratioInTier) + offset;
}

float LeagueProgress::GetRatioInTier(const std::vector<TierButton*>& tierButtons, int tierIndex, int point) {
    const int count = static_cast<int>(tierButtons.size());
    const auto minPointOf = [&](int index) {
        return index >= 0 && index < count && tierButtons[index] ? tierButtons[index]->GetTierMinPoint() : 0;
    };
    int low = minPointOf(tierIndex);
    const int high = minPointOf(tierIndex + 1);
    // With the first tier's minimum at 0 and the second's at 1200, 1100 points give 100 of 200, or
    // 0.5, while 800 points count as 1000 and give 0.
    if (tierIndex == 0) {
        low = std::max(low, kFirstTierFloor);
        point = std::max(point, kFirstTierFloor);
    }
    return InverseLerp(static_cast<float>(low), static_cast<float>(high), static_cast<float>(point));
}

// The row is scrolled to the marker's own position, so the two move together.
void LeagueProgress::SetProgress(const Vec3& start, const Vec3& end, float ratio) {
    const Vec3 position = Lerp(start, end, ratio);
    if (_progress) _progress->SetPosition(position);
    if (_gridCtrl) _gridCtrl->JumpTo(position);
}

// Sets the marker directly, without animation, and leaves the remembered tier and points
// unchanged.
void LeagueProgress::UpdateProgress(int startTierIndex, float startRatio, float startBounce, int endTierIndex,
                                    float endRatio, float endBounce, float timeRatio) {
    SetProgress(GetPosOnScroll(startTierIndex, startRatio, startBounce),
                GetPosOnScroll(endTierIndex, endRatio, endBounce), timeRatio);
}

void LeagueProgress::UpdateProgress(int leagueType, int tierId, int point, Callback onFinished) {
    // A new update ends the old move and drops its waiting start and finish callbacks without
    // running them.
    _onMove.Stop();
    _onMove = {};
    _onEnable = nullptr;
    _onHide = nullptr;
    Ostrevan::SetActive(_tierUpFx, false);

    // The first update has nothing to compare with, so it places the marker without a move.
    const bool changed = _hasLastProgress && (_lastTierId != tierId || _lastPoint != point);
    const int startTierId = changed ? _lastTierId : tierId;
    const int startPoint = changed ? _lastPoint : point;
    _hasLastProgress = true;
    _lastTierId = tierId;
    _lastPoint = point;

    const std::vector<TierButton*> buttons = TierButtons();
    const int last = static_cast<int>(buttons.size()) - 1;
    int startIndex = -1, nextIndex = -1, endIndex = -1;
    for (int index = 0; index <= last; ++index) {
        TierButton* button = buttons[index];
        if (!button) continue;
        // Going from tier 2 to tier 4 finds tier 2 as start, tier 3 as next and tier 4 as end.
        if (changed) {
            if (startIndex < 0 && button->tierId() == startTierId) {
                startIndex = index;
            } else if (startIndex >= 0 && nextIndex < 0) {
                nextIndex = index;
            }
        }
        const bool isNewTier = button->tierId() == tierId;
        button->UpdateScale(isNewTier);
        if (isNewTier && endIndex < 0) endIndex = index;
    }
    if (!changed) startIndex = endIndex;

    // The last tier has no next button to measure against, so its ratio is 0.
    const float startRatio = startIndex >= 0 && startIndex < last ? GetRatioInTier(buttons, startIndex, startPoint) : 0;
    if (startIndex >= 0) {
        const Vec3 start = GetPosOnScroll(startIndex, startRatio, 0);
        SetProgress(start, start, 0);
    }
    Ostrevan::SetActive(_progress, startIndex >= 0);

    if (!changed) return ShowTierUpWithoutMove(leagueType, std::move(onFinished));

    Move move;
    const float endRatio = endIndex >= 0 && endIndex < last ? GetRatioInTier(buttons, endIndex, point) : 0;
    // The marker runs past its goal in the direction of travel: forward for a gain, backward for a
    // loss.
    float overshoot = _bounce;
    if (startIndex < endIndex) {
        if (_tierUp) {
            const TierButton* next = nextIndex >= 0 ? buttons[nextIndex] : buttons[endIndex];
            _tierUp->Set(static_cast<LeagueType>(leagueType), next->tierId(), buttons[endIndex]->tierId());
        }
        move.tierUp = true;
        if (_tierUpFx) _tierUpFx->SetPosition(buttons[endIndex]->node()->Position());
    } else if (point < startPoint) {
        overshoot = -_bounce;
    }

    move.start = GetPosOnScroll(startIndex, startRatio, 0);
    move.end = GetPosOnScroll(endIndex, endRatio, 0);
    move.endBounced = GetPosOnScroll(endIndex, endRatio, overshoot);
    const float dx = std::abs(move.endBounced.x - move.start.x);
    float speed = _moveSpeed;
    // Duration is distance over speed, up to a limit. At speed 400 a distance of 600 takes 1.5
    // seconds; a limit of 1 cuts that and raises the speed to 600, so a return of 30 takes 0.05
    // seconds.
    move.moveDuration = _moveSpeed > FloatToler ? dx / _moveSpeed : 0;
    if (move.moveDuration > _maxMoveDuration) {
        move.moveDuration = _maxMoveDuration;
        speed = _maxMoveDuration > FloatToler ? dx / _maxMoveDuration : 0;
    }
    move.backDuration = speed > FloatToler ? std::abs(move.endBounced.x - move.end.x) / speed : 0;
    move.onFinished = std::move(onFinished);

    if (Holder()->IsActiveInTree()) return StartMove(std::move(move));
    _onEnable = [this, move = std::move(move)]() mutable { StartMove(std::move(move)); };
}

void LeagueProgress::StartMove(Move move) {
    _onMove = StartStep(Moving(std::move(move)));
}

Task LeagueProgress::Moving(Move move) {
    // Kept in the member and not in the step, so OnDisable can still run it after stopping the
    // step.
    _onHide = std::move(move.onFinished);
    float time = 0;
    const float moveRate = move.moveDuration > FloatToler ? 1 / move.moveDuration : 0;
    co_await NextFrame();
    time += Time::DeltaTime();

    for (; time < move.moveDuration; time += Time::DeltaTime()) {
        SetProgress(move.start, move.endBounced, time * moveRate);
        // The new tier lights up as the marker passes it.
        if (move.tierUp && _tierUpFx && _progress && !_tierUpFx->IsActive() &&
            _tierUpFx->Position().x <= _progress->Position().x) {
            _tierUpFx->SetActive(true);
        }
        co_await NextFrame();
    }
    // Time left over from the last frame counts towards the way back.
    time -= move.moveDuration;

    bool tierUpPlaying = false;
    if (move.tierUp) {
        // A fast move may end before any frame sees the marker pass the tier, so the effect is
        // switched on here in any case.
        Ostrevan::SetActive(_tierUpFx, true);
        if (_tierUp) {
            tierUpPlaying = true;
            _tierUp->Play([self = Handle(this)] {
                if (self) self->HideTierUp();
            });
        }
    }
    const float backRate = move.backDuration > FloatToler ? 1 / move.backDuration : 0;
    for (; time < move.backDuration; time += Time::DeltaTime()) {
        SetProgress(move.endBounced, move.end, time * backRate);
        co_await NextFrame();
    }

    SetProgress(move.end, move.end, 0);
    _onMove = {};
    // With a tier-up show playing, HideTierUp runs the callback when the show ends.
    if (!tierUpPlaying) Fire(_onHide);
}

void LeagueProgress::HideTierUp() {
    Fire(_onHide);
    Ostrevan::SetActive(_tierUpFx, false);
}

// With first at 3 and both tier and maxTier at 5, the show runs from 3 to 5. With first at 5 there
// is nothing to show and onFinished runs at once.
void LeagueProgress::ShowTierUpWithoutMove(int leagueType, Callback onFinished) {
    const League* league = FindLeague(static_cast<LeagueType>(leagueType));
    if (_tierUp && league && league->first < league->tier() && league->first < league->maxTier()) {
        _tierUp->Set(static_cast<LeagueType>(leagueType), league->first, league->tier());
        _tierUp->Play(std::move(onFinished));
        return;
    }
    if (onFinished) onFinished();
}

void LeagueProgress::OnEnable() {
    // The pending start is taken out before it runs, so it cannot run again on the next showing.
    if (Callback start = std::exchange(_onEnable, nullptr)) start();
}

// Cuts the move short but still reports the finish, so a caller waiting to release a lock is not
// left waiting.
void LeagueProgress::OnDisable() {
    _onMove.Stop();
    _onMove = {};
    Fire(_onHide);
}

}  // namespace Ostrevan::Outgame
