#include "battle/view/effects/fx_dup_handler.h"

#include <utility>

#include "engine/render/watch.h"

namespace Ostrevan::Ingame::View {

class FxDupHandler::FxList final : public TagList {
public:
    // Copies this many sectors apart, or fewer, lie on top of each other.
    static constexpr int FxDiffMin = 2;

    void Resv(Tag* resv, bool priority) override { Push(priority ? _priorityResvdHead : _resvdHead, resv); }

    void Update(float /*elapsedTime*/, int countLimit, Sector pivotSector, TagPool& pool) override {
        if (!Watch::IsOn()) return ShowAll(pool);
        _hasReleased = false;
        _count = 0;
        Tag* const priorityChains[] = {Take(_priorityResvdHead), Take(_priorityHead)};
        for (Tag* chain : priorityChains) UpdatePriorityTags(KeepAlive(chain, pool));

        Tag* const chains[] = {Take(_resvdHead), Take(_onHead), Take(_offHead)};
        for (Tag* chain : chains) {
            Tag* living = KeepAlive(chain, pool);
            const int room = countLimit - _count;
            if (room <= 0) {
                OffTags(living);
                continue;
            }
            Tag* accepted = UpdateNormalTags(living);
            Prepend(_onHead, _count > countLimit ? KeepCloserTags(accepted, room, pivotSector) : accepted);
        }
    }

private:
    static Tag* Take(Tag*& head) { return std::exchange(head, nullptr); }

    // While nothing draws, no copy can lie on another on screen, so every one is shown and none is measured; the
    // released ones are still recycled, and the shown chains are walked only when one of theirs may have been.
    void ShowAll(TagPool& pool) {
        if (std::exchange(_hasReleased, false)) {
            _priorityHead = KeepAlive(_priorityHead, pool);
            _onHead = KeepAlive(_onHead, pool);
        }
        const auto show = [&](Tag*& head, Tag* chain) {
            Tag* living = KeepAlive(chain, pool);
            for (Tag* tag = living; tag; tag = tag->GetNext()) tag->OnOff(true);
            Prepend(head, living);
        };
        show(_priorityHead, Take(_priorityResvdHead));
        show(_onHead, Take(_resvdHead));
        show(_onHead, Take(_offHead));
    }

    static bool HasDup(const Tag* chain, Sector sector) {
        while (chain && !chain->IsDup(sector, FxDiffMin)) chain = chain->GetNext();
        return chain != nullptr;
    }

    // Keeps a chain sorted from the farthest tag to the nearest.
    static void AddTagToSortedList(Tag*& farthest, Tag* tag) {
        if (!farthest || farthest->GetSqrDist() <= tag->GetSqrDist()) return Push(farthest, tag);
        Tag* before = farthest;
        while (before->GetNext() && before->GetNext()->GetSqrDist() > tag->GetSqrDist()) before = before->GetNext();
        tag->SetNext(before->GetNext());
        before->SetNext(tag);
    }

    void UpdatePriorityTags(Tag* chain) {
        for (Tag* tag = chain; tag; tag = tag->GetNext()) {
            tag->UpdateSector();
            ++_count;
        }
        Prepend(_priorityHead, chain);
    }

    // Hides the tags that lie on a shown one, and answers the others.
    Tag* UpdateNormalTags(Tag* chain) {
        Tag* accepted = nullptr;
        while (Tag* tag = Pop(chain)) {
            tag->UpdateSector();
            const Sector sector = tag->GetSector();
            if (HasDup(_priorityHead, sector) || HasDup(_onHead, sector) || HasDup(accepted, sector)) {
                OffTags(tag);
                continue;
            }
            tag->OnOff(true);
            Push(accepted, tag);
            ++_count;
        }
        return accepted;
    }

    void OffTags(Tag* chain) {
        for (Tag* tag = chain; tag; tag = tag->GetNext()) tag->OnOff(false);
        Prepend(_offHead, chain);
    }

    Tag* KeepCloserTags(Tag* chain, int keep, Sector pivotSector) {
        Tag* farthest = nullptr;
        while (Tag* tag = Pop(chain)) {
            tag->MeasureDistTo(pivotSector);
            if (keep > 0) {
                --keep;
            } else if (tag->GetSqrDist() < farthest->GetSqrDist()) {
                OffTags(Pop(farthest));
            } else {
                OffTags(tag);
                continue;
            }
            AddTagToSortedList(farthest, tag);
        }
        return farthest;
    }

    Tag* _onHead = nullptr;
    Tag* _offHead = nullptr;
    Tag* _priorityHead = nullptr;
    Tag* _resvdHead = nullptr;  // new since the last update, the newest first
    Tag* _priorityResvdHead = nullptr;
    int _count = 0;  // of shown tags, during an update
};

DupHandler::Tag* FxDupHandler::ResvFx(const void* key, Node* anchor, Vec3 offset, bool onUi, bool canMove,
                                      bool priority) {
    return Resv<FxList>(key, anchor, offset, onUi, canMove, priority);
}

}  // namespace Ostrevan::Ingame::View
