/*
 * Checks that a list of enabled items keeps the index stored in each item equal to its position,
 * and that a repeated addition or removal is ignored.
 */
#include <gtest/gtest.h>

#include "engine/scene/enabled_list.h"

namespace Ostrevan::Testing {
namespace {

// The list writes place through the argument of Add and sets it back to -1 on removal.
struct Item {
    int place = -1;
};

// Every item on the list knows where it stands, whatever was taken off before it.
void ExpectPlacesKept(const EnabledList<Item>& list) {
    for (size_t i = 0; i < list.items().size(); ++i) EXPECT_EQ(list.items()[i]->place, static_cast<int>(i));
}

TEST(EnabledList, TakingOneOffKeepsTheOthersPlaces) {
    EnabledList<Item> list;
    Item a, b, c, d;
    for (Item* item : {&a, &b, &c, &d}) list.Add(item, item->place);
    list.Remove(b.place);
    EXPECT_EQ(b.place, -1);
    ExpectPlacesKept(list);
    list.Remove(d.place);  // the last one
    list.Remove(a.place);
    ExpectPlacesKept(list);
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_EQ(list.items()[0], &c);
    list.Remove(c.place);
    EXPECT_TRUE(list.items().empty());
}

TEST(EnabledList, AddingOrRemovingTwiceChangesNothing) {
    EnabledList<Item> list;
    Item a, b;
    list.Add(&a, a.place);
    list.Add(&a, a.place);
    list.Add(&b, b.place);
    EXPECT_EQ(list.items().size(), 2u);
    list.Remove(a.place);
    // By now a.place is -1, and removing that must leave b where it is.
    list.Remove(a.place);
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_EQ(list.items()[0], &b);
    EXPECT_EQ(b.place, 0);
}

}  // namespace
}  // namespace Ostrevan::Testing
