/*
 * Checks the byte codec and the text formats for blocks and trap rotations, both for exact output
 * and for how they bear damaged input. The codec has one cursor for reading and writing, so a
 * buffer must be rewound between the two, and values must be read in the order they were written.
 * The block readers turn stored offsets back into grid positions with a pivot and report
 * separately whether a record was good and whether more follow. Random input comes from fixed
 * seeds, so a failing round can be repeated.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/block_text.h"
#include "core/from_to_byte.h"
#include "core/int_arr_converter.h"
#include "core/trap_pos_text.h"

namespace Ostrevan {
namespace {

using Bytes = std::vector<uint8_t>;

// The size is the exact sum of what is written: 8 bytes for the long, 12 for the vector, 1 for the
// bits, then the two arrays. The cut test relies on this, since a spare byte at the end could be
// cut off without any read failing.
FromToByte WriteSample() {
    const std::vector<float> floats{1.5f, -2};
    const Bytes bytes{7, 8, 9};
    FromToByte codec(8 + 12 + 1 + FromToByte::GetEncodedFloatArraySize(floats) +
                     FromToByte::GetEncodedByteArrSize(bytes));
    codec.WriteLong(-5'000'000'000);
    codec.WriteVector3({1, 2, 3});
    codec.WriteBits(false, true);
    codec.WriteFloatArray(floats);
    codec.WriteByteArray(bytes);
    return codec;
}

// The number of array elements that it gave.
size_t ReadSample(FromToByte& codec) {
    codec.ReadLong();
    codec.ReadVector3();
    codec.ReadBit();
    // Two bits were written but one was read; this drops the rest of that byte so that the float
    // array starts on the next one.
    codec.ReadByteBitEnd();
    const size_t floats = codec.ReadFloatArray().size();
    return floats + codec.ReadByteArray().size();
}

TEST(FromToByte, WritesTheWireFormat) {
    FromToByte codec(13);
    codec.WriteInt(-2);
    codec.WriteLong(1);
    codec.WriteBits(true, false, false, false, false, false, false, true);
    EXPECT_EQ(codec.buffer(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 0x81}));

    // Floats are stored as ten-thousandths, 1.5 as 15000. The positive entries land on even
    // numbers, 0.0003 on 4 and 0.0005 also on 4, while -0.0001 keeps its odd -1, so rounding to
    // the nearest whole number would not pass.
    const std::pair<float, int> fixedPoints[] = {{1.5f, 15000},  {0.0001f, 0},    {0.0003f, 4},    {0.0005f, 4},
                                                 {-0.0001f, -1}, {-0.00025f, -2}, {1.2345f, 12346}};
    for (const auto& [value, stored] : fixedPoints) {
        codec.Rewind();
        codec.WriteFloat(value);
        codec.Rewind();
        EXPECT_EQ(codec.ReadInt(), stored) << value;
    }
}

TEST(FromToByte, ReadsBackFromItsText) {
    FromToByte codec(WriteSample().ToStr());
    EXPECT_EQ(codec.ReadLong(), -5'000'000'000);
    EXPECT_NEAR(codec.ReadVector3().z, 3, 1e-5);
    EXPECT_FALSE(codec.ReadBit());
    EXPECT_TRUE(codec.ReadBit());
    codec.ReadByteBitEnd();
    EXPECT_EQ(codec.ReadFloatArray(), (std::vector<float>{1.5f, -2}));
    EXPECT_EQ(codec.ReadByteArray(), (Bytes{7, 8, 9}));
    EXPECT_FALSE(codec.failed());

    codec.Set("not Base64!");
    EXPECT_FALSE(codec.HasData());
}

TEST(FromToByte, FailsOnEveryCutAndNeverGivesMoreThanItHolds) {
    const Bytes whole = WriteSample().buffer();
    for (size_t size = 0; size < whole.size(); ++size) {
        FromToByte codec(Bytes(whole.begin(), whole.begin() + size));
        ReadSample(codec);
        EXPECT_TRUE(codec.failed()) << size;
        // Failure lasts: after one read has run past the end, later reads give 0.
        EXPECT_EQ(codec.ReadInt(), 0);
    }

    std::mt19937 random(2);
    for (int round = 0; round < 5000; ++round) {
        Bytes damaged = whole;
        // A hit on an array's length can make it claim far more elements than there are bytes,
        // which is what the bound below is for.
        for (int i = 0; i < 3; ++i) damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
        FromToByte codec(damaged);
        ASSERT_LE(ReadSample(codec), whole.size());
    }
}

TEST(FromToByte, CarriesObjectsAsIds) {
    int a = 0, b = 0, stranger = 0;
    ClassToId<int> ids(false);
    ids.Add(&a);
    ids.Add(&b);
    // The stranger was never added to ids, so it has to come back as null, just like a null
    // pointer.
    const std::vector<int*> written{&b, nullptr, &stranger, &a};
    FromToByte codec(FromToByte::GetEncodedClassIdArraySize(written) + 4);
    codec.WriteClassIdArray(written, ids);
    codec.WriteInt(3);

    codec.Rewind();
    EXPECT_EQ(codec.ReadClassArray(ids.ToArray()), (std::vector<int*>{&b, nullptr, nullptr, &a}));
    // The extra int 3 is read as an id that none of the two objects has.
    EXPECT_EQ(codec.ReadClass(ids.ToArray()), nullptr);
}

TEST(BlockText, StoresBlocksRelativeToThePivotAndSkipsBadRecords) {
    BlockSlopeWriter writer(5, 5);
    // Offsets are pivot minus position: 5 - 0 = 5 and 5 - 7 = -2. The last three numbers are
    // written unchanged.
    writer.Write(0, 7, 3, 1, 2);
    EXPECT_EQ(writer.ToString(), "5 -2 3 1 2");

    BlockPosReader reader("a 1 5 -2 9", 6, 5);
    int x = 0, z = 0;
    bool more = false;
    // The pair "a 1" is bad but used up, so more stays true. The next pair gives 6 - 5 = 1 and 5 +
    // 2 = 7, and the lone 9 is no full record and ends the text.
    EXPECT_FALSE(reader.TryReadNext(x, z, more));
    EXPECT_TRUE(more);
    EXPECT_TRUE(reader.TryReadNext(x, z, more));
    EXPECT_EQ(std::pair(x, z), std::pair(1, 7));
    EXPECT_FALSE(reader.TryReadNext(x, z, more));
    EXPECT_FALSE(more);

    EXPECT_EQ(IntArrConverter::ConvertStringToIntArr("3  4"), (std::vector{3, 0, 4}));
}

TEST(BlockText, ClipsAFloorWindowToTheGridOnEverySide) {
    Array2D<uint8_t> floors(3, 5);
    floors(1, 3) = 1, floors(1, 4) = 2, floors(2, 4) = 5;
    // The window is x 1 to 2 and z 3 to 4. Its bounds come first, each taken from the pivot 0,
    // then the cells with z running fastest.
    const std::string text = BlockFloorWriter(0, 0, floors, 1, 2, 3, 4).ToString();
    EXPECT_EQ(text, "-1 -2 -3 -4 1 2 0 5");
    // x = 3 lies outside a grid three wide; the writer then gives no text rather than a clipped
    // window.
    EXPECT_EQ(BlockFloorWriter(0, 0, floors, 1, 3, 3, 4).ToString(), "");

    const auto readInto1x1 = [](std::string_view floorText, int pivotX, int pivotZ) {
        Array2D<uint8_t> cell(1, 1, 99);
        BlockFloorReader(floorText, pivotX, pivotZ).Read(cell);
        return cell(0, 0);
    };
    EXPECT_EQ(readInto1x1(text, -1, -3), 1);
    // With pivot (-1, -4) the window starts at z = -4 + 3 = -1, so its first cell falls off the
    // grid and the second, 2, lands on (0, 0).
    EXPECT_EQ(readInto1x1(text, -1, -4), 2);
    EXPECT_EQ(readInto1x1(text, -2, -4), 5);
    // This window is huge in x but runs from 0 to -1 in z, so it holds no cell. The 99 still has
    // to become 0.
    EXPECT_EQ(readInto1x1("0 -2000000000 0 1 7", 0, 0), 0);
}

TEST(BlockText, SurvivesRandomTexts) {
    const char* pieces[] = {"0", "1", "-1", "-3", "4", "", "x", "2147483647", "-2147483648", "99999999999"};
    std::mt19937 random(3);
    Array2D<uint8_t> floors(4, 4);
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        const int count = random() % 14;
        for (int i = 0; i < count; ++i) text.append(pieces[random() % std::size(pieces)]).append(" ");

        BlockFloorReader floor(text, 1, 1);
        floor.Read(floors);
        BlockSlopeReader slope(text, 1, 1);
        int a, b, c, d, e, reads = 0;
        // Bad records count as reads too, so each call has to move on through the text or the loop
        // would not end.
        for (bool more = floor.HasData(); more; ++reads) floor.TryReadNext(a, b, c, more);
        for (bool more = slope.HasData(); more; ++reads) slope.TryReadNext(a, b, c, d, e, more);
        ASSERT_LE(reads, count + 2) << text;
    }
}

TEST(TrapRotConverter, CountsQuarterTurns) {
    for (int turns = -1; turns <= 5; ++turns) {
        EXPECT_EQ(TrapRotConverter::GetRotationCount(TrapRotConverter::GetRotationCountToQuaternion(turns)),
                  (turns + 4) % 4);
    }
}

}  // namespace
}  // namespace Ostrevan
