#pragma once

#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/block_store.h"
#include "engine/math/math.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::View {

// Keeps a crowd from drowning the screen and the ear in copies of one effect or sound.
//
// Whatever starts first reserves a tag under its template's key. Once a frame the limiter decides, template by
// template, which tags are on. An owner only reads its tag, names its node and releases it; the limiter alone moves
// tags between chains and recycles them.
class DupHandler {
public:
    // A position in eighths of a world unit.
    class Sector {
    public:
        static constexpr int FRACTIONAL_BITS = 3;
        static constexpr int SECTOR_ONE = 1 << FRACTIONAL_BITS;

        Sector() = default;
        explicit Sector(Vec3 pos) : _x(GetAxisSector(pos.x)), _y(GetAxisSector(pos.y)), _z(GetAxisSector(pos.z)) {}

        static int GetAxisSector(float pos) { return ToInt(pos * SECTOR_ONE); }
        bool IsDup(Sector a, int diffMin) const {
            return std::abs(a._x - _x) <= diffMin && std::abs(a._z - _z) <= diffMin && std::abs(a._y - _y) <= diffMin;
        }
        int GetSqrDistTo(Sector a) const;

    private:
        int _x = 0;
        int _y = 0;
        int _z = 0;
    };

    class TagList;

    class Tag {
    public:
        // Without an anchor, the offset is a world position. The list is told when the tag is released.
        void Init(TagList* list, Node* anchor, Vec3 offset, bool onUi, bool canMove);
        void Release();

        bool IsAlive() const { return _alive; }
        bool IsOn() const { return _on; }
        void OnOff(bool onOff) { _on = onOff; }
        Sector GetSector() const { return _sector; }
        int GetSqrDist() const { return _sqrDist; }
        Node* GetAnchor() const { return _anchor; }
        Vec3 GetOffsetFromAnchor() const { return _offsetFromAnchor; }
        Tag* GetNext() const { return _next; }
        void SetNext(Tag* next) { _next = next; }
        void SetTr(Node* tr) { _tr = tr; }

        void UpdateSector();
        bool IsDup(Sector sector, int diffMin) const { return _sector.IsDup(sector, diffMin); }
        void MeasureDistTo(Sector pivot) { _sqrDist = _sector.GetSqrDistTo(pivot); }

    private:
        bool _alive = false;
        bool _on = false;
        Sector _sector;
        bool _sectorInitd = false;
        int _sqrDist = 0;
        Handle<Node> _anchor;
        Vec3 _offsetFromAnchor{0};
        bool _onUi = false;
        bool _canMove = false;
        Handle<Node> _tr;
        Tag* _next = nullptr;
        TagList* _list = nullptr;
    };

    class TagPool {
    public:
        Tag* GetTag();
        // Takes back a tag and any chain that hangs from it.
        void Pooling(Tag* tag);
        // Makes free tags until the pool owns that many, so that a later GetTag need not allocate.
        void Reserve(size_t count);

    private:
        Tag* _head = nullptr;
        BlockStore<Tag> _made;
    };

    // The tags of one template.
    class TagList {
    public:
        virtual ~TagList() = default;
        virtual void Resv(Tag* resv, bool priority) = 0;
        virtual void Update(float elapsedTime, int countLimit, Sector pivotSector, TagPool& pool) = 0;
        void NoteReleased() { _hasReleased = true; }

    protected:
        static void Push(Tag*& head, Tag* tag);
        static Tag* Pop(Tag*& head);
        // Puts a whole chain in front of `head`.
        static void Prepend(Tag*& head, Tag* chain);
        // Recycles the released tags of a chain and answers the rest, in their order.
        static Tag* KeepAlive(Tag* chain, TagPool& pool);

        // Whether a tag was released since the list last looked, so that an update that only recycles can pass over
        // chains that hold none.
        bool _hasReleased = false;
    };

    // Copies nearest the pivot win.
    void SetPivot(Node* pivot) { _pivot = pivot; }
    // Makes free tags until the pool owns that many.
    void ReserveTags(size_t count) { _tagPool.Reserve(count); }
    void Update(float elapsedTime);

protected:
    explicit DupHandler(int perPrefabCountLimit) : _perPrefabCountLimit(perPrefabCountLimit) {}
    ~DupHandler() = default;

    template <class List>
    TagList* ListFor(const void* key) {
        TagList*& list = _tagListDic[key];
        if (!list) list = _tagLists.emplace_back(std::make_unique<List>()).get();
        return list;
    }

    template <class List>
    Tag* Resv(const void* key, Node* anchor, Vec3 offset, bool onUi, bool canMove, bool priority) {
        if (!key) return nullptr;
        TagList* list = ListFor<List>(key);
        Tag* tag = _tagPool.GetTag();
        tag->Init(list, anchor, offset, onUi, canMove);
        list->Resv(tag, priority);
        return tag;
    }

private:
    TagPool _tagPool;
    std::vector<std::unique_ptr<TagList>> _tagLists;
    std::unordered_map<const void*, TagList*> _tagListDic;
    int _perPrefabCountLimit;
    Handle<Node> _pivot;
    Sector _pivotSector;
};

}  // namespace Ostrevan::Ingame::View
