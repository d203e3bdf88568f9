#include <gtest/gtest.h>

#include "engine/base/cast.h"

namespace Ostrevan {
namespace {

struct Shape {
    virtual ~Shape() = default;
    int id = 0;
};
struct Labelled {
    virtual ~Labelled() = default;
    int label = 7;
};
struct Box : Shape {};
struct Tag : Shape, Labelled {
    double weight = 2;
};
struct BigTag final : Tag {};

// The first answer for a class is remembered: later objects of it, and objects of other classes met in between, must
// get what dynamic_cast gives them, including a cross-cast whose base lies at an offset inside the object.
TEST(FastCast, AgreesWithDynamicCastForEveryClassAndObject) {
    Shape shape;
    Box box, otherBox;
    Tag tag, otherTag;
    BigTag bigTag;
    for (int round = 0; round < 2; ++round) {
        for (Shape* object :
             {static_cast<Shape*>(&shape), static_cast<Shape*>(&box), static_cast<Shape*>(&tag),
              static_cast<Shape*>(&otherBox), static_cast<Shape*>(&bigTag), static_cast<Shape*>(&otherTag)}) {
            EXPECT_EQ(FastCast<Box>(object), dynamic_cast<Box*>(object));
            EXPECT_EQ(FastCast<Tag>(object), dynamic_cast<Tag*>(object));
            EXPECT_EQ(FastCast<Labelled>(object), dynamic_cast<Labelled*>(object));
            const Shape* constant = object;
            EXPECT_EQ(FastCast<const Labelled>(constant), dynamic_cast<const Labelled*>(constant));
        }
    }
    // From the second base back down and across.
    Labelled* label = &bigTag;
    EXPECT_EQ(FastCast<BigTag>(label), &bigTag);
    EXPECT_EQ(FastCast<Shape>(label), static_cast<Shape*>(&bigTag));
    EXPECT_EQ(FastCast<Shape>(static_cast<Labelled*>(&otherTag)), static_cast<Shape*>(&otherTag));
    EXPECT_EQ(FastCast<Box>(static_cast<Shape*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace Ostrevan
