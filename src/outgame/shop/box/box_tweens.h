#pragma once

#include <vector>

#include "engine/ui/tween.h"

namespace Ostrevan::Outgame {

// An ordered group of tweens, entries possibly empty, put to their start or end states or played as one. A tween at
// its start faces forward; one at its end faces in reverse, so that playing it again takes it back.
class BoxTweensCtrl {
public:
    BoxTweensCtrl() = default;
    explicit BoxTweensCtrl(std::vector<Handle<Tween>> tweens) : _tweens(std::move(tweens)) {}
    // Every tween on the node and its active descendants; no group without a node.
    explicit BoxTweensCtrl(const Node* node);

    static void Reset(Tween* tween, Tween::Direction toggleIfDir, bool playForward);
    static void ResetToStart(Tween* tween, bool playForward) { Reset(tween, Tween::Direction::Reverse, playForward); }
    static void ResetToEnd(Tween* tween) { Reset(tween, Tween::Direction::Forward, false); }
    // `firstValidTweenIndex` comes out as the lowest non-empty index, -1 without one.
    void ResetToStart(bool skipFirstTween, int& firstValidTweenIndex, bool playForward);
    // `finalValidTweenIndex` comes out as the highest non-empty index, -1 without one.
    void ResetToEnd(bool skipFinalTween, int& finalValidTweenIndex);
    void ResetToStart();
    void ResetToEnd();
    void PlayAllForward();
    // Play-once tweens only, from where they stand.
    void PlayAllReverse();

    bool HasArray() const { return _hasArray; }
    const std::vector<Handle<Tween>>& tweens() const { return _tweens; }

protected:
    Tween* At(int index) const {
        return index >= 0 && index < static_cast<int>(_tweens.size()) ? _tweens[index].get() : nullptr;
    }
    int Count() const { return static_cast<int>(_tweens.size()); }

    std::vector<Handle<Tween>> _tweens;
    bool _hasArray = true;
};

}  // namespace Ostrevan::Outgame
