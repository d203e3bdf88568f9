#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "engine/platform/huge_pages.h"

namespace Ostrevan::inline Tool {

// Owns objects made one after another in blocks of memory, each at an address that holds until the store goes.
//
// A battle makes its units and their controllers as they are summoned, between many other small allocations, and
// then walks all of them in the order they were made several times a step. A large army does not fit in the cache,
// so each walk reads its objects from memory: kept side by side in that order, they are read as a stream that the
// processor fetches ahead, not as lines scattered over the heap. The objects are destroyed in the order they were
// made. The store may be destroyed where the type is only declared, as long as it was complete where objects were
// made.
//
// A block of at least kHugeFrom bytes is taken on huge pages and filled to their end, so that a walk over an army
// of large objects needs a few page translations, not one for nearly each object. Only stores of large objects
// get there, after their first few dozen; a small battle's memory stays as it was.
template <class T>
class BlockStore {
public:
    BlockStore() = default;
    BlockStore(const BlockStore&) = delete;
    BlockStore& operator=(const BlockStore&) = delete;
    ~BlockStore() {
        for (T* item : _items) _destroy(item);
        for (const Block& block : _blocks) {
            if (block.huge)
                HugePages::Free(block.at, block.bytes);
            else
                ::operator delete(block.at, _align);
        }
    }

    // Leaves room for this many objects in all, in one block, so that making them allocates nothing more. The list of
    // them grows by at least half, as callers raise what they reserve a little at a time.
    void Reserve(size_t count) {
        if (count > _items.capacity()) _items.reserve(std::max(count, _items.capacity() + _items.capacity() / 2));
        if (count > _items.size() + (_blockSize - _blockUsed)) StartBlock(count - _items.size());
    }

    template <class... Args>
    T* Make(Args&&... args) {
        if (_blockUsed == _blockSize) StartBlock(std::clamp(_items.size(), kFirstBlock, kLargestBlock));
        _items.push_back(nullptr);
        try {
            _items.back() = new (_blocks.back().at + _blockUsed * sizeof(T)) T(std::forward<Args>(args)...);
        } catch (...) {
            _items.pop_back();
            throw;
        }
        ++_blockUsed;
        _destroy = [](T* made) { made->~T(); };
        return _items.back();
    }

    size_t size() const { return _items.size(); }
    T* back() const { return _items.back(); }

private:
    static constexpr size_t kFirstBlock = 8;
    static constexpr size_t kLargestBlock = 128;
    static constexpr size_t kHugeFrom = size_t{64} << 10;

    struct Block {
        std::byte* at = nullptr;
        size_t bytes = 0;
        bool huge = false;
    };

    void StartBlock(size_t count) {
        _align = std::align_val_t{std::max(alignof(T), alignof(std::max_align_t))};
        // So many that their bytes wrap around would get a block far too small for them.
        if (count > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
        _blocks.emplace_back();
        Block& block = _blocks.back();
        block.bytes = count * sizeof(T);
        try {
            if (block.bytes >= kHugeFrom) {
                block.bytes = HugePages::RoundUp(block.bytes);
                block.at = static_cast<std::byte*>(HugePages::Allocate(block.bytes));
                block.huge = true;
                count = block.bytes / sizeof(T);
            } else {
                block.at = static_cast<std::byte*>(::operator new(block.bytes, _align));
            }
        } catch (...) {
            _blocks.pop_back();
            throw;
        }
        _blockSize = count;
        _blockUsed = 0;
    }

    std::vector<Block> _blocks;
    size_t _blockSize = 0;
    size_t _blockUsed = 0;
    std::align_val_t _align{alignof(std::max_align_t)};
    std::vector<T*> _items;
    // Set where the type is complete, so that the store's destructor does not need it.
    void (*_destroy)(T*) = nullptr;
};

}  // namespace Ostrevan::inline Tool
