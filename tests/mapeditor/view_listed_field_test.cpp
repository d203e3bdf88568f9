/*
 * Tests ListedField, which picks one member out of a ListFields listing by name and type and
 * yields a pointer to it, first on a plain record and then on a real component.
 */
#include "engine/ui/label.h"
#include "mapeditor/tutorial/listed_field.h"
#include "outgame/shell/widgets/outgame_tutorial.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

struct Record {
    int count = 0;
    int other = 0;
    Handle<Node> first, second;
    float scale = 1;
    OSV_FIELDS(count, Optional(first), StoredAs("key", other), Optional(second), scale)
};

TEST(ListedField, FindsAFieldByNameWhateverItsMarks) {
    Record record;
    // This member is listed with the key "key", yet it is found by its member name.
    ListedField<int> other("other");
    record.ListFields(other);
    EXPECT_EQ(other.Get(), &record.other);

    ListedField<Handle<Node>> second("second");
    record.ListFields(second);
    EXPECT_EQ(second.Get(), &record.second);

    // The name exists but belongs to a float, so a search for an int stays null, just as an
    // unknown name does.
    ListedField<int> wrongType("scale");
    record.ListFields(wrongType);
    EXPECT_EQ(wrongType.Get(), nullptr);
    ListedField<int> missing("nothing");
    record.ListFields(missing);
    EXPECT_EQ(missing.Get(), nullptr);
}

class ListedFieldOfComponent : public Testing::WorldTest {};

TEST_F(ListedFieldOfComponent, ReachesTheOverlaysMessageLine) {
    auto* ui = Node::Create("Overlay")->AddComponent<Outgame::OutgameTutorialUI>();
    ListedField<Handle<Label>> message("_messageLabel");
    ui->ListFields(message);
    ASSERT_NE(message.Get(), nullptr);
    // The field is found, while the handle in it is still empty because nothing was linked to it.
    EXPECT_EQ(message.Get()->get(), nullptr);
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
