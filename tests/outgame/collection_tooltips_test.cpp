/*
 * Builds small node trees from inline JSON and drives the collection's filter sets, tab grid and
 * two tooltips through them, checking what ends up on labels, buttons and cells. The fixture
 * registers the components and loads a fixed set of texts and tables, so an expected name such as
 * "Fire Breath" comes from the rows in its constructor. Make puts a test's tree in root, where the
 * test then looks its nodes up by path. After each test TearDown fails it if a problem was logged,
 * even when the assertions passed.
 */
#include "core/components.h"
#include "core/tables/db_ability.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_lv_ability.h"
#include "core/tables/db_unit.h"
#include "engine/ui/button.h"
#include "engine/ui/components.h"
#include "engine/ui/tween.h"
#include "outgame/collection/components.h"
#include "outgame/collection/lists/change_tab_grid.h"
#include "outgame/collection/lists/filter_set.h"
#include "outgame/collection/lists/wyvel_tooltip.h"
#include "outgame/shell/widgets/components.h"
#include "support/collection_profile.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CollectionTooltips : public Testing::WorldTest {
protected:
    // The JSON given to Make names component types as strings, so the types are registered here,
    // before a test builds its tree.
    CollectionTooltips() {
        RegisterUiComponents();
        RegisterWidgetComponents();
        RegisterCoreComponents();
        RegisterListComponents();
        LoadTexts(
            "id,english\n1011,All\n1012,Minions\n1013,Wyvels\n1014,Weapons\n1015,Armour\n1016,Trinkets\n"
            "500,Fire Breath\n501,Burns ahead\n502,Vigour\n503,Health +{0}\n1006,Level up\n2008,Info");
        LoadTable<DbCardSkill>("id,type,level,icon,name,info\n4021,7,3,skill_fire,500,501\n4022,8,1,skill_ice,500,501");
        LoadTable<DbAbility>("id,basicValue,addValue,name,description\n1,10,5,502,503");
        // Ability level 3 has neither token nor gold to pay, and the skill tooltip shows it as the
        // highest level.
        LoadTable<DbLvAbility>("id,token,gold\n1,1,10\n2,2,20\n3,0,0");
    }
    void TearDown() override { EXPECT_THAT(log.problems, IsEmpty()); }

    template <class T>
    T* Make(std::string_view description) {
        // The description must be valid JSON, since the parse result is dereferenced at once. A
        // further call points root at the new tree.
        root = Instantiate(Templates::Build("made", *Json::Parse(description)));
        // With true the search reaches inactive nodes too: the Wyvel tooltip's tree is built
        // inactive and is still found.
        return root->GetComponentInChildren<T>(true);
    }
    static std::string TextOf(const Node* node) { return node->GetComponent<Label>()->text(); }

    Testing::CollectionProfile profile;
    // Made while the members are initialised, so after the WorldTest base and before the
    // registrations in the constructor body.
    Label* label = Node::Create("Filter")->AddComponent<Label>();
    Node* root = nullptr;
};

TEST_F(CollectionTooltips, FilterSetsCycleAndTakeNamesSetAfterThem) {
    FilterSet cards = FilterSet::MakeCardFilterSet();
    FilterSet items = FilterSet::MakeItemFilterSet();
    // Both sets exist before the ids are given, yet they show these names, so a set must not fix
    // its names when it is made.
    FilterSet::SetLocalIds(1011, 1012, 1013, 1014, 1015, 1016);
    cards.SetLabel(label);
    std::vector<std::string> names;
    // The label is read before each change, so the first name is the starting filter and the
    // fourth shows the wrap back to it.
    for (int step = 0; step < 4; ++step, cards.ChangeFilter()) names.push_back(label->text());
    EXPECT_THAT(names, ElementsAre("All", "Minions", "Wyvels", "All"));

    // No label has been given to this set yet; stepping through its four filters has to work
    // without one.
    items.Reset();
    std::vector<int> types;
    for (int step = 0; step < 5; ++step, items.ChangeFilter()) types.push_back(items.GetCurFilter()->GetFilterType());
    EXPECT_THAT(types, ElementsAre(0, 1, 2, 3, 0));

    items.SetLabel(label);
    items.Reset();
    // From All, the first change gives type 1 and the second type 2, whose text is 1015, "Armour".
    items.ChangeFilter();
    items.ChangeFilter();
    EXPECT_EQ(label->text(), "Armour");
    items.Reset();
    EXPECT_TRUE(items.GetCurFilter()->IsAll());
    EXPECT_EQ(label->text(), "All");
}

TEST_F(CollectionTooltips, ATabGridPopsItsShownCellsInOneAfterAnother) {
    Make<ChangeTabGrid>(R"({"Grid": {}, "ChangeTabGrid": {}, "children": [{"name": "A"}, {"name": "B", "active": false},
        {"name": "C"}, {"name": "D", "Widget": {"size": 100}, "Button": {}, "ButtonScale": {}}, {"name": "E"}]})");
    std::vector<float> delays;
    // A cell without a TweenScale is recorded as -1. B is inactive, so it gets no tween and uses
    // up no delay step: C follows A by 0.05, not 0.1.
    for (const Node* cell : root->Children())
        delays.push_back(cell->GetComponent<TweenScale>() ? cell->GetComponent<TweenScale>()->delay : -1);
    EXPECT_THAT(delays, ElementsAre(0, -1, 0.05f, 0.1f, 0.15f));
    // No time has run since Make, so the cell is already at zero while its entry waits to start.
    EXPECT_EQ(root->Find("A")->LocalScale(), Vec3(0));

    ButtonScale* press = root->Find("D")->GetComponent<ButtonScale>();
    EXPECT_FALSE(press->IsEnabled()) << "no press scale while the cell grows";
    // Starts the entry again while the first is still pending and the press scale is already off.
    // The press scale must still come back on afterwards, and no callback of either entry may be
    // left on the tween.
    root->GetComponent<ChangeTabGrid>()->Show(0.2f);
    RunSeconds(1);
    EXPECT_TRUE(press->IsEnabled());
    EXPECT_EQ(root->Find("D")->LocalScale(), Vec3(1));
    EXPECT_TRUE(root->Find("D")->GetComponent<TweenScale>()->onFinished.IsEmpty()) << "each entry fired once";
}

TEST_F(CollectionTooltips, ASkillTooltipShowsACardSkillAndAnAbilityInItsStates) {
    SkillTooltip* tooltip = Make<SkillTooltip>(R"({"SkillTooltip": {"lvLabel": "$Lv", "nameLabel": "$Name",
        "infoLabel": "$Info", "levelUpButton": "$Up", "levelUpButtonText": "$Up/Caption", "maxLevelButtonText": "$Max"},
        "children": [{"name": "Lv", "Label": {}}, {"name": "Name", "Label": {}}, {"name": "Info", "Label": {}},
        {"name": "Up", "Button": {}, "ButtonHandler": {}, "children": [{"name": "Caption", "Label": {},
        "QelLocalization": {}}]}, {"name": "Max", "Label": {}}]})");
    // The second argument decides whether the level is left out: with true the label is empty,
    // with false it shows 3, the level column of row 4021.
    tooltip->Set(4021, true);
    EXPECT_EQ(TextOf(root->Find("Lv")), "");
    EXPECT_EQ(TextOf(root->Find("Name")), "Fire Breath");
    EXPECT_EQ(TextOf(root->Find("Info")), "Burns ahead");
    tooltip->Set(4021, false);
    EXPECT_EQ(TextOf(root->Find("Lv")), "3");

    const struct {
        int level;
        const char* name;
        const char* max;  // Null when the caption is hidden.
        bool canLevelUp;
    } cases[] = {{0, "Vigour  Lv  1", "Lv  10\r\nOPEN", false},
                 {2, "Vigour  Lv  2", nullptr, true},
                 {3, "Vigour  Lv  3", "MAX\r\nLEVEL", false}};
    for (const auto& test : cases) {
        tooltip->Set(1, 1, test.level, true, true);
        EXPECT_EQ(TextOf(root->Find("Name")), test.name);
        EXPECT_EQ(root->Find("Max")->IsActive(), test.max != nullptr) << test.level;
        if (test.max) {
            EXPECT_EQ(TextOf(root->Find("Max")), test.max);
        }
        EXPECT_EQ(root->Find("Up/Caption")->IsActive(), test.canLevelUp);
        EXPECT_EQ(root->Find("Up")->GetComponent<Button>()->IsEnabled(), test.canLevelUp) << test.level;
    }
    // The last case left the ability at level 3: basic value 10 plus 5 for each of the two levels
    // above the first gives 20, which fills {0} in text 503.
    EXPECT_EQ(TextOf(root->Find("Info")), "Health +20");
    const QelLocalization* caption = root->Find("Up/Caption")->GetComponent<QelLocalization>();
    EXPECT_EQ(caption->GetLocalId(), 1006);
    // The last argument picks the caption, 1006 for levelling up or 2008 for information; the one
    // before it decides whether the button is shown at all.
    tooltip->Set(1, 1, 2, true, false);
    EXPECT_EQ(caption->GetLocalId(), 2008);
    tooltip->Set(1, 1, 2, false, false);
    EXPECT_FALSE(root->Find("Up")->IsActive());
}

TEST_F(CollectionTooltips, TheWyvelTooltipPopsASkillUnderTheTappedIconAndClosesOnASecondTap) {
    LoadTable<DbUnit>("id,skill_1,skill_2\n3,4021,0\n4,4021,4022");
    // Card 1002 leads to unit 4 with two skills, while 1003 names no unit. That makes three icons:
    // 4021, 4022 and a 0 for the card without a unit.
    LoadTable<DbCard>("id,type,uIds,skills\n1002,2,4,[7]\n1003,2,,[7]");
    const std::string row = R"({"name": "Row", "Widget": {"size": [400, 100]}, "Panel": {"clips": true,
        "clipSize": [400, 100]}, "ScrollView": {"movement": "horizontal"}, "children": [{"name": "Grid", "Grid": {}}]})";
    // The tree starts inactive, so the tooltip fills its grids at SetActive below. Doubled braces
    // are literal ones for fmt; the two bare pairs take the rows, renamed from one shared text.
    WyvelTooltip* tooltip = Make<WyvelTooltip>(fmt::format(
        R"({{"active": false, "WyvelTooltip": {{"_wyvelGrid": "$Wyvels/Grid", "_wyvelTemplate": "$Icon",
        "_skillGrid": "$Skills/Grid", "_skillTemplate": "$Icon", "_skillTooltip": "$Pop"}},
        "children": [{}, {}, {{"name": "Icon", "active": false, "Widget": {{"size": 100}}, "Sprite": {{}},
        "Button": {{}}, "WyvelTooltipSkill": {{"_button": "$Icon"}}}}, {{"name": "Pop", "SkillTooltip": {{"nameLabel":
        "$Pop/Name"}}, "children": [{{"name": "Name", "Label": {{}}}}]}}]}})",
        ReplaceAll(row, R"("Row")", R"("Wyvels")"), ReplaceAll(row, R"("Row")", R"("Skills")")));
    root->SetActive(true);
    const Node* wyvels = root->Find("Wyvels/Grid");
    ASSERT_EQ(wyvels->ChildCount(), 3);
    EXPECT_EQ(root->Find("Skills/Grid")->ChildCount(), 1) << "the skills of the first Wyvel";
    std::vector<int> skills;
    for (const Node* icon : wyvels->Children()) skills.push_back(icon->GetComponent<WyvelTooltipSkill>()->skillId());
    EXPECT_THAT(skills, ElementsAre(4021, 4022, 0));

    const Node* pop = root->Find("Pop");
    EXPECT_FALSE(pop->IsActive());
    wyvels->Child(0)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(pop->IsActive());
    // Tapping another icon moves the open pop-up to that skill instead of closing it. Both skills
    // use text 500, so the name reads the same for either.
    wyvels->Child(1)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(pop->IsActive());
    EXPECT_EQ(TextOf(root->Find("Pop/Name")), "Fire Breath");
    wyvels->Child(1)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(pop->IsActive()) << "a second tap on the same icon closes it";
    wyvels->Child(2)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(pop->IsActive()) << "a Wyvel without a unit has no skill to show";

    ClearTables();
    // The unit table is not loaded again, so each of the two cards gives a single icon, as 1003
    // did before. Two icons for three existing cells leave one over.
    LoadTable<DbCard>("id,type,uIds,skills\n1001,2,3,[7]\n1002,2,4,[7]");
    tooltip->UpdateWyvelList();
    std::vector<bool> shown;
    for (const Node* icon : wyvels->Children()) shown.push_back(icon->IsActive());
    EXPECT_THAT(shown, ElementsAre(false, true, true)) << "the cell left over is hidden, the others move to the end";
}

}  // namespace
}  // namespace Ostrevan::Outgame
