/*
 * Moves tags between the pool's free chain and the lists' own chains through the single next
 * pointer that each tag carries, so a tag can hang in only one chain at a time. Release just marks
 * a tag dead and tells its list; the tag becomes free again when KeepAlive sorts the chain that
 * holds it.
 */
#include "battle/view/effects/dup_handler.h"

#include <utility>

#include "battle/view/hud/hud_space.h"

namespace Ostrevan::Ingame::View {

int DupHandler::Sector::GetSqrDistTo(Sector a) const {
    const int x = a._x - _x;
    const int y = a._y - _y;
    const int z = a._z - _z;
    return x * x + y * y + z * z;
}

void DupHandler::Tag::Init(TagList* list, Node* anchor, Vec3 offset, bool onUi, bool canMove) {
    _list = list;
    _anchor = anchor;
    _offsetFromAnchor = offset;
    _onUi = onUi;
    _canMove = canMove;
    _tr = nullptr;
    _alive = _on = true;
    // A recycled tag must not keep the sector of its former use.
    _sectorInitd = false;
}

void DupHandler::Tag::Release() {
    if (_alive && _list) _list->NoteReleased();
    _alive = _on = false;
    _anchor = _tr = nullptr;
}

void DupHandler::Tag::UpdateSector() {
    // The first call always measures; after that only a live tag that can move is measured again.
    if (_sectorInitd && !(_alive && _canMove)) return;
    _sectorInitd = true;
    const Vec3 point = _tr ? _tr->Position() : _anchor ? _anchor->TransformPoint(_offsetFromAnchor) : _offsetFromAnchor;
    _sector = Sector(_onUi ? WorldToHudPos(point) : point);
}

DupHandler::Tag* DupHandler::TagPool::GetTag() {
    if (!_head) return _made.Make();
    Tag* tag = std::exchange(_head, _head->GetNext());
    tag->SetNext(nullptr);
    return tag;
}

void DupHandler::TagPool::Reserve(size_t count) {
    _made.Reserve(count);
    while (_made.size() < count) Pooling(_made.Make());
}

void DupHandler::TagPool::Pooling(Tag* tag) {
    while (tag) {
        // SetNext overwrites the link, so the rest of the chain is read first. Pooling A, B onto a
        // free chain F leaves B, A, F.
        Tag* next = tag->GetNext();
        tag->SetNext(std::exchange(_head, tag));
        tag = next;
    }
}

void DupHandler::TagList::Push(Tag*& head, Tag* tag) {
    tag->SetNext(std::exchange(head, tag));
}

DupHandler::Tag* DupHandler::TagList::Pop(Tag*& head) {
    if (!head) return nullptr;
    Tag* tag = std::exchange(head, head->GetNext());
    tag->SetNext(nullptr);
    return tag;
}

void DupHandler::TagList::Prepend(Tag*& head, Tag* chain) {
    if (!chain) return;
    Tag* last = chain;
    while (last->GetNext()) last = last->GetNext();
    last->SetNext(std::exchange(head, chain));
}

DupHandler::Tag* DupHandler::TagList::KeepAlive(Tag* chain, TagPool& pool) {
    Tag* first = nullptr;
    Tag* last = nullptr;
    while (Tag* tag = Pop(chain)) {
        if (!tag->IsAlive()) {
            // Pop has cut the tag's link, so only this one is recycled and not the chain behind
            // it. From A, B, C with B released, A, C remain.
            pool.Pooling(tag);
            continue;
        }
        if (last) {
            last->SetNext(tag);
        } else {
            first = tag;
        }
        last = tag;
    }
    return first;
}

void DupHandler::Update(float elapsedTime) {
    // Without a pivot the last known sector stays in use.
    if (_pivot) _pivotSector = Sector(_pivot->Position());
    for (const auto& list : _tagLists) list->Update(elapsedTime, _perPrefabCountLimit, _pivotSector, _tagPool);
}

}  // namespace Ostrevan::Ingame::View
