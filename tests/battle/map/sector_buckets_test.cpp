#include <gtest/gtest.h>

#include <algorithm>

#include "battle/model/processors/sector_buckets.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {
namespace {

using GeoMath::Sector;

Sector Everywhere() {
    Sector box;
    box.UpdateSector(-150, 150, -150, 150);
    return box;
}

// `shiftX` moves it along a line far longer than the cells wrap across.
Sector Box(RandomStream& random, float reach, float most, float shiftX = 0) {
    const float x = random.Range(-reach, reach) + shiftX;
    const float z = random.Range(-reach, reach);
    Sector box;
    box.UpdateSector(x, x + random.Range(0.0f, most), z, z + random.Range(0.0f, most));
    return box;
}

// Boxes on both sides of the origin and further apart than the cells wrap, some over many cells, some numbers with
// two boxes, some moved or replaced: a search must find the numbers of exactly the boxes that overlap and still count.
TEST(SectorBuckets, FindTheNumbersOfTheOverlappingBoxesThatCount) {
    RandomStream random(5);
    constexpr int kCount = 300;
    std::vector<std::vector<Sector>> boxes(kCount);
    SectorBuckets buckets;
    buckets.Reset(kCount);
    const auto add = [&](int number, const Sector& box) {
        boxes[number].push_back(box);
        buckets.Add(number, box);
    };
    const auto shiftOf = [](int index) { return index % 4 == 1 ? 512.0f : index % 4 == 2 ? -1024.0f : 0.0f; };
    for (int number = 0; number < kCount; ++number)
        add(number, Box(random, 40.0f, number % 10 == 0 ? 12.0f : 1.5f, shiftOf(number)));
    for (int number = 0; number < kCount; number += 7) add(number, Box(random, 40.0f, 1.5f));
    for (int number = 0; number < kCount; number += 3) {
        buckets.Forget(number);
        boxes[number].clear();
        if (number % 2 == 0) add(number, Box(random, 40.0f, 1.5f));
    }
    // Boxes kept from step to step: a small move mostly stays in its cell, a far one crosses into another, and a
    // number may go from one box to a wide one or to several and back.
    const auto replace = [&](int number, const Sector& box) {
        boxes[number] = {box};
        buckets.Replace(number, box);
    };
    for (int number = 0; number < kCount; number += 2) {
        Sector box = boxes[number].empty() ? Box(random, 40.0f, 1.5f) : boxes[number].back();
        const int nudge = static_cast<int>(random.Range(-100.0f, 100.0f));
        box._minX += nudge;
        box._maxX += nudge;
        replace(number, number % 8 == 0 ? Box(random, 40.0f, number % 16 == 0 ? 12.0f : 1.5f) : box);
    }
    for (int number = 0; number < kCount; number += 5) {
        if (number % 3 == 0) add(number, Box(random, 40.0f, 1.5f));
        if (number % 10 == 0) replace(number, Box(random, 40.0f, 1.0f));
    }

    int overlaps = 0;
    for (int round = 0; round < 2000; ++round) {
        const Sector query =
            round == 0 ? Everywhere() : Box(random, 40.0f, round % 50 == 0 ? 20.0f : 2.0f, shiftOf(round));
        std::vector<int> found;
        buckets.Find(query, found);
        std::ranges::sort(found);
        found.erase(std::ranges::unique(found).begin(), found.end());
        std::vector<int> expected;
        for (int number = 0; number < kCount; ++number) {
            if (std::ranges::any_of(boxes[number], [&](const Sector& box) { return box.DoesOverlap(query); }))
                expected.push_back(number);
        }
        ASSERT_EQ(found, expected) << "round " << round;
        overlaps += static_cast<int>(expected.size());
    }
    EXPECT_GT(overlaps, 300);

    std::vector<int> found;
    buckets.Find(Sector(), found);
    EXPECT_TRUE(found.empty()) << "an empty box overlaps nothing";
    buckets.Reset(kCount);
    buckets.Find(Everywhere(), found);
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace Ostrevan::Ingame::Model
