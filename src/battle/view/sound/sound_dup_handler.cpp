/*
 * Judges the requests for one sound together at each update. ResvSound queues a tag in the list of
 * its key; Update switches on the nearest of the new tags and switches off the rest, then starts a
 * silence in which all newcomers are refused. Each tag is judged once, so a refused one does not
 * wait for the next turn.
 */
#include "battle/view/sound/sound_dup_handler.h"

#include <utility>

namespace Ostrevan::Ingame::View {

class SoundDupHandler::SoundList final : public TagList {
public:
    static constexpr float NoMoreSoundTime = 0.5f;

    void Resv(Tag* resv, bool /*priority*/) override { Push(_resvdHead, resv); }

    void Update(float elapsedTime, int /*countLimit*/, Sector pivotSector, TagPool& pool) override {
        if (_noMoreSound) {
            _noMoreSoundRestTime -= elapsedTime;
            // With steps of 0.2, the silence of 0.5 is over at the third update after the
            // winner's.
            _noMoreSound = _noMoreSoundRestTime > 0;
        }
        _head = KeepAlive(_head, pool);
        Tag* resvd = KeepAlive(std::exchange(_resvdHead, nullptr), pool);
        if (!resvd) return;

        const Tag* winner = _noMoreSound ? nullptr : TakeMinDistResv(resvd, pivotSector);
        for (Tag* tag = resvd; tag; tag = tag->GetNext()) tag->OnOff(tag == winner);
        Prepend(_head, resvd);
    }

private:
    // The nearest tag; of equals, the newest.
    Tag* TakeMinDistResv(Tag* resvd, Sector pivotSector) {
        Tag* nearest = resvd;
        // Starts at the head itself, so that its distance is measured before others are compared
        // with it.
        for (Tag* tag = resvd; tag; tag = tag->GetNext()) {
            tag->UpdateSector();
            tag->MeasureDistTo(pivotSector);
            if (tag->GetSqrDist() < nearest->GetSqrDist()) nearest = tag;
        }
        _noMoreSound = true;
        _noMoreSoundRestTime = NoMoreSoundTime;
        return nearest;
    }

    Tag* _head = nullptr;       // judged, and waiting to be released
    Tag* _resvdHead = nullptr;  // new since the last update, the newest first
    bool _noMoreSound = false;
    float _noMoreSoundRestTime = 0;
};

DupHandler::Tag* SoundDupHandler::ResvSound(const void* key, Node* anchor, Vec3 offset, bool onUi, bool canMove) {
    return Resv<SoundList>(key, anchor, offset, onUi, canMove, false);
}

void SoundDupHandler::PrepareSound(const void* key) {
    if (key) ListFor<SoundList>(key);
}

}  // namespace Ostrevan::Ingame::View
