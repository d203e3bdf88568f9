/*
 * Checks an intrusive list, whose links live in the items themselves, together with the pool that
 * supplies and takes back those items. Popped items return to the pool at once and are soon handed
 * out again, so a link left over from an earlier use would show up as a wrong order.
 */
#include "core/linked_list.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

namespace Ostrevan {
namespace {

struct Item : LinkedListNode<Item> {};

std::deque<Item*> Contents(const LinkedList<Item>& list) {
    std::deque<Item*> items;
    for (Item* item : list) items.push_back(item);
    return items;
}

// The lagging tail is where such a list goes wrong, so it is held against a plain deque.
TEST(LinkedList, KeepsItsOrderThroughAnyMixOfOperations) {
    std::mt19937 random(1);
    LinkedListNodePool<Item> pool;
    LinkedList<Item> list;
    std::deque<Item*> expected;
    for (int step = 0; step < 5000; ++step) {
        // Adding and popping are nearly balanced, 10 to 9 in 20, and one choice in 20 empties the
        // list, so short and empty lists come up often.
        const unsigned choice = random() % 20;
        if (choice < 7) {
            list.Add(expected.emplace_back(pool.MakeItem()));
        } else if (choice < 10) {
            list.AddToHead(expected.emplace_front(pool.MakeItem()));
        } else if (choice < 19) {
            const size_t at = random() % (expected.size() + 1);
            // PopNext removes the item after the one given, or the head for null. After the last
            // item it gives null, which the pool must accept below.
            Item* popped = list.PopNext(at == 0 ? nullptr : expected[at - 1]);
            ASSERT_EQ(popped, at < expected.size() ? expected[at] : nullptr);
            if (popped) expected.erase(expected.begin() + at);
            pool.Add(popped);
        } else {
            pool.Add(list.PopAll());
            expected.clear();
        }
        ASSERT_EQ(Contents(list), expected) << "step " << step;
    }
}

TEST(LinkedListNodePool, HandsAReturnedChainOutAgainOldestFirstAndUnlinked) {
    LinkedListNodePool<Item> pool;
    LinkedList<Item> list;
    for (int i = 0; i < 3; ++i) list.Add(pool.MakeItem());
    const std::deque<Item*> made = Contents(list);

    pool.Add(list.PopAll());
    for (Item* item : made) {
        EXPECT_EQ(pool.MakeItem(), item);
        EXPECT_EQ(item->nextNode, nullptr);
    }
}

}  // namespace
}  // namespace Ostrevan
