#pragma once

#include <vector>

#include "battle/ui/panels/screen_parts.h"

namespace Ostrevan::Ingame::UI {

// The place of one rank in the standings, with its medal and the mark of a fallen racer.
class SprinterRankAnchor : public Component {
public:
    void SetForResult(bool onOff) { _forResult = onOff; }
    void ResetAnchor();
    // During the race a rank is shown only once it is certain.
    void UpdateAnchor(bool goalIn, bool alive, bool forced);
    void ShowRank(bool onOff, bool forced);
    void ShowDead(bool onOff, bool forced);
    // Moves a racer's entry onto this place.
    void Hold(Node* entry);

    OSV_FIELDS(Optional(_rank), Optional(_dead))

private:
    Handle<Sprite> _rank, _dead;

    bool _forResult = false;
    bool _rankOn = false;
    bool _deadOn = false;
};

// What the three views of a race's standings share: one entry a lane, hidden until its racer is known.
template <class Sprinter>
class SprinterLanes : public Component {
public:
    void Show(bool onOff) { node()->SetActive(onOff); }
    Sprinter* GetSprinter(int index) const { return At(_sprinters, index); }

    OSV_FIELDS(_sprinters, _sharedData)

protected:
    template <class T>
    static T* At(const std::vector<Handle<T>>& list, int index) {
        return index >= 0 && index < std::ssize(list) ? list[index].get() : nullptr;
    }

    void ResetLanes() {
        for (auto sprinter = _sprinters.rbegin(); sprinter != _sprinters.rend(); ++sprinter)
            SetActive(*sprinter, false);
        _sharedData._sprinterCount = static_cast<int>(_sprinters.size());
    }

    std::vector<Handle<Sprinter>> _sprinters;
    typename Sprinter::SharedData _sharedData;
};

// A view whose entries stand on the places of their ranks.
template <class Sprinter>
class RankedSprinterLanes : public SprinterLanes<Sprinter> {
public:
    SprinterRankAnchor* GetRankAnchor(int rank) const { return this->At(_rankAnchors, rank); }

    OSV_DERIVED_FIELDS(SprinterLanes<Sprinter>, _rankAnchors)

protected:
    void ResetAnchors(bool forResult) {
        for (SprinterRankAnchor* anchor : _rankAnchors) {
            if (!anchor) continue;
            anchor->SetForResult(forResult);
            anchor->ResetAnchor();
        }
    }

private:
    std::vector<Handle<SprinterRankAnchor>> _rankAnchors;
};

}  // namespace Ostrevan::Ingame::UI
