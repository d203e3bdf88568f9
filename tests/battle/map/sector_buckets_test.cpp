#include <gtest/gtest.h>

#include <algorithm>

#include "battle/model/processors/sector_buckets.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {
namespace {

using GeoMath::Sector;

Sector Box(RandomStream& random, float most) {
    const float x = random.Range(-30.0f, 30.0f);
    const float z = random.Range(-30.0f, 30.0f);
    Sector box;
    box.UpdateSector(x, x + random.Range(0.0f, most), z, z + random.Range(0.0f, most));
    return box;
}

// Boxes on both sides of the origin, some over many cells, some moved and added again: a search must find every box
// that overlaps, each once, and only those that overlap by their new box or their old.
TEST(SectorBuckets, FindEveryOverlappingBoxOnce) {
    RandomStream random(5);
    constexpr int kCount = 300;
    std::vector<Sector> boxes;
    std::vector<Sector> oldBoxes(kCount);
    SectorBuckets buckets;
    buckets.Reserve(kCount);
    for (int number = 0; number < kCount; ++number) {
        boxes.push_back(Box(random, number % 10 == 0 ? 12.0f : 1.5f));
        buckets.Add(number, boxes.back());
    }
    for (int number = 0; number < kCount; number += 3) {
        oldBoxes[number] = boxes[number];
        boxes[number] = Box(random, 1.5f);
        buckets.Add(number, boxes[number]);
    }

    std::vector<int> seen(kCount, 0);
    int searches = 0;
    int overlaps = 0;
    for (int round = 0; round < 400; ++round) {
        const Sector query = Box(random, 2.0f);
        std::vector<int> found;
        ASSERT_TRUE(buckets.Find(query, ++searches, seen, found));
        std::ranges::sort(found);
        EXPECT_EQ(std::ranges::adjacent_find(found), found.end()) << "round " << round;
        for (int number : found) {
            EXPECT_TRUE(boxes[number].DoesOverlap(query) || oldBoxes[number].DoesOverlap(query))
                << "round " << round << ", box " << number;
        }
        for (int number = 0; number < kCount; ++number) {
            if (!boxes[number].DoesOverlap(query)) continue;
            ++overlaps;
            EXPECT_TRUE(std::ranges::binary_search(found, number)) << "round " << round << ", box " << number;
        }
    }
    EXPECT_GT(overlaps, 100);

    std::vector<int> found;
    Sector everywhere;
    everywhere.UpdateSector(-40, 40, -40, 40);
    EXPECT_FALSE(buckets.Find(everywhere, ++searches, seen, found)) << "a box this wide is for the caller to scan";
    EXPECT_TRUE(buckets.Find(Sector(), ++searches, seen, found));
    EXPECT_TRUE(found.empty()) << "an empty box overlaps nothing";

    buckets.Clear();
    EXPECT_TRUE(buckets.Find(boxes[1], ++searches, seen, found));
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace Ostrevan::Ingame::Model
