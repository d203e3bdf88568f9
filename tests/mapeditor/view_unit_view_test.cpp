/*
 * Drives the map editor's unit view through its handles and checks the scene nodes and records
 * that come out. A handle's calls ask for a unit, a mark or an animation, and the tests call
 * UpdateView before they look at most of the results. UnitViewTest builds one small map, a pool
 * and a view, and registers one template; the theme and animation fixtures derive from it and
 * register more. A template has to be registered with the view before a handle can make a unit
 * from it.
 */
#include "battle/setup/loader/prefab_store.h"
#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/components.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "core/components.h"
#include "core/go_pool.h"
#include "core/tables/db_theme.h"
#include "core/tables/db_trap.h"
#include "engine/anim/animator.h"
#include "engine/anim/components.h"
#include "engine/audio/components.h"
#include "engine/render/components.h"
#include "engine/scene/templates.h"
#include "mapeditor/components.h"
#include "mapeditor/view/use_map_anim_ctrl.h"
#include "mapeditor/view/use_map_unit_view.h"
#include "mapeditor/view/use_map_unit_view_pool.h"
#include "mapeditor/view/use_map_unit_view_unit.h"
#include "support/tables.h"
#include "support/test_map.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using Setting::UseMapUnitData;
using View = UseMapUnitView;

class UnitViewTest : public Testing::WorldTest {
protected:
    // The order matters at the end: the view takes the map, the settings, the root and the pool,
    // so it is built after them, and the trap is registered once the view exists. The "2" in the
    // map is the raised block at x 1, z 0.5; the other cells have height 0.
    UnitViewTest() {
        RegisterAnimComponents();
        RegisterAudioComponents();
        RegisterRenderComponents();
        RegisterCoreComponents();
        Setting::RegisterRecordComponents();
        RegisterEditorViewComponents();
        map = Testing::MakeTestMap({"..2", "..."});
        settingData = Node::Create("Setting")->AddComponent<Setting::UseMapSettingData>();
        settingData->deployableFxPrefab = Templates::Create("Attachable");
        settingData->undeployableFxPrefab = Templates::Create("Unattachable");
        settingData->noMoreTrapWarningFxPrefab = Templates::Create("Warning");
        root = Node::Create("Objs");
        pool = std::make_unique<UseMapUnitViewPool>(root);
        view = std::make_unique<View>(map, settingData, root, pool.get());
        trap = MakeTemplate("Trap", 0);
        view->RegisterUnitPrefab(trap);
    }
    // Table rows loaded by a derived fixture are dropped here, so they do not carry over into the
    // next test.
    ~UnitViewTest() override { ClearTables(); }

    // A placeable template whose unit view data carries `unitId`; "test/NAME" loads it.
    static UseMapUnitData* MakeTemplate(const std::string& name, int unitId) {
        Node* node = Templates::Create(name, "test/" + name);
        auto* data = node->AddComponent<UseMapUnitData>();
        data->impactAreaObj = Node::Create("Impact", node);
        node->AddComponent<Setting::UnitViewData>()->unitData.id = unitId;
        return data;
    }

    // Reads the head of the list anew on each call. It is null once the list is empty, so a test
    // may look through it only while a unit has a record.
    View::Unit* Record() const { return view->GetList()->GetHead(); }
    // False both for an empty handle and for an inactive node. Tests that need a mark to have gone
    // back to its pool check the handle itself instead.
    static bool Shown(const Handle<Node>& node) { return node && node->IsActive(); }

    Setting::MapSetting* map;
    Setting::UseMapSettingData* settingData;
    Node* root;
    // Declared before the view, so it is destroyed after it; the view is given only a raw pointer
    // to this pool.
    std::unique_ptr<UseMapUnitViewPool> pool;
    std::unique_ptr<View> view;
    UseMapUnitData* trap;
};

// MakeUnit followed by an update creates the node but leaves it inactive; only ShowBody(true) and
// another update make it active.
TEST_F(UnitViewTest, ANewUnitStaysHiddenUntilItsBodyIsShown) {
    auto handle = view->MakeUnitHandle();
    handle->MakeUnit(trap, Vec3(1, 7, 0.5f));
    ASSERT_TRUE(handle->HasUnit());
    view->UpdateView();
    Node* tr = handle->GetTr();
    ASSERT_TRUE(tr);
    EXPECT_FALSE(tr->IsActive());
    EXPECT_FALSE(Shown(Record()->_attachableFxTr));
    EXPECT_FALSE(Shown(Record()->_noMoreTrapWarningFxTr));

    handle->ShowBody(true);
    handle->ShowImpactArea(false);
    view->UpdateView();
    EXPECT_TRUE(tr->IsActive());
    EXPECT_FALSE(handle->GetData()->impactAreaObj->IsActive());
    // The unit was asked for at y 7, but x 1, z 0.5 falls on the block of height 2, so it stands
    // at y 2.
    EXPECT_EQ(tr->Position(), Vec3(1, 2, 0.5f)) << "It stands on the raised block, whatever y was asked";
    // The point lies over flat cells, so its y of 9 comes back as 0.
    EXPECT_EQ(handle->GetBoundsCenter(Vec3(-1, 9, 0)).y, 0);
}

TEST_F(UnitViewTest, PlacementMarksComeFromTheirPoolsAndGoBack) {
    auto handle = view->MakeUnitHandle();
    handle->MakeUnit(trap, Vec3(0));
    // The first argument turns the marks on or off and the second picks which one: (true, false)
    // gives the unattachable mark and (true, true) the attachable one.
    handle->ShowAttachable(true, false);
    view->UpdateView();
    EXPECT_FALSE(Record()->_attachableFxTr);
    ASSERT_TRUE(Shown(Record()->_unattachableFxTr));
    EXPECT_EQ(Record()->_unattachableFxTr->Parent(), handle->GetTr());

    handle->ShowAttachable(true, true);
    view->UpdateView();
    EXPECT_TRUE(Shown(Record()->_attachableFxTr));
    EXPECT_FALSE(Shown(Record()->_unattachableFxTr));

    handle->ShowAttachable(false, true);
    view->UpdateView();
    // Hidden is not enough after the marks are turned off: both handles must be empty, which shows
    // that the effects were given back.
    EXPECT_FALSE(Record()->_attachableFxTr);
    EXPECT_FALSE(Record()->_unattachableFxTr);
}

// A hide and a show between two updates must end as shown, because the later request wins. The
// last step hides without a new show, which proves that the hide itself works.
TEST_F(UnitViewTest, AWarningShownAgainBeforeTheUpdateStaysOn) {
    auto handle = view->MakeUnitHandle();
    handle->MakeUnit(trap, Vec3(0));
    handle->ShowNoMoreTrapWarning();
    view->UpdateView();
    ASSERT_TRUE(Shown(Record()->_noMoreTrapWarningFxTr));

    view->HideNoMoreTrapWarning();
    handle->ShowNoMoreTrapWarning();
    view->UpdateView();
    EXPECT_TRUE(Shown(Record()->_noMoreTrapWarningFxTr));

    view->HideNoMoreTrapWarning();
    view->UpdateView();
    EXPECT_FALSE(Shown(Record()->_noMoreTrapWarningFxTr));
}

TEST_F(UnitViewTest, AUnitClearedInTheFrameItWasMadeLeavesNothingOut) {
    auto handle = view->MakeUnitHandle();
    handle->MakeUnit(trap, Vec3(0));
    handle->ShowAttachable(true, true);
    // The handle's own update puts the object and its mark out before the view's update has run,
    // which is the state ClearUnit has to undo here.
    handle->UpdateView();
    // Kept before ClearUnit, since the handle has no unit afterwards. The node can still be read
    // because it goes back to its pool and is not destroyed.
    Node* tr = handle->GetTr();
    handle->ClearUnit();
    EXPECT_FALSE(handle->HasUnit());
    EXPECT_FALSE(tr->IsActive());
    EXPECT_NE(tr->Parent(), root) << "It is back under its pool";
    view->UpdateView();
    EXPECT_EQ(view->GetList()->GetHead(), nullptr) << "The dead record is released";

    // The record is reused for the next unit, which starts clean.
    handle->MakeUnit(trap, Vec3(0));
    view->UpdateView();
    // The earlier unit had its attachable mark on, so a zero flag and an empty mark handle show
    // that nothing of it was carried over.
    EXPECT_EQ(Record()->_flag, 0);
    EXPECT_FALSE(Record()->_attachableFxTr);
}

TEST_F(UnitViewTest, AHandleWithoutARecordDoesNothing) {
    auto handle = view->MakeUnitHandle();
    // The template exists but was never passed to RegisterUnitPrefab, so MakeUnit leaves the
    // handle empty.
    handle->MakeUnit(MakeTemplate("Unregistered", 0), Vec3(0));
    EXPECT_FALSE(handle->HasUnit()) << "No pool for it";
    // The cast selects the overload that takes a scene node; the other calls in this fixture's
    // tests mostly use the one that takes a position.
    handle->MakeUnit(trap, static_cast<Node*>(nullptr));
    EXPECT_FALSE(handle->HasUnit());
    handle->ShowBody(true);
    handle->StartAnimDown();
    // Without a unit the point comes back unchanged, y included, whereas a handle with a unit puts
    // it at the height of the map.
    EXPECT_EQ(handle->GetBoundsCenter(Vec3(1, 2, 3)), Vec3(1, 2, 3));
    EXPECT_EQ(handle->GetSignAnchor(), nullptr);
    view->UpdateView();
}

TEST_F(UnitViewTest, ASceneObjectIsHiddenForGoodAndACopyTakesItsPlace) {
    Node* placed = Instantiate(trap->node(), Node::Create("Scene"));
    placed->SetPosition(Vec3(-0.5f, 3, 0.5f));
    auto handle = view->MakeUnitHandle();
    handle->MakeUnit(trap, placed);
    handle->ShowBody(true);
    view->UpdateView();
    EXPECT_FALSE(placed->IsActive());
    ASSERT_TRUE(handle->GetTr());
    EXPECT_NE(handle->GetTr(), placed);
    // The copy takes x and z from the placed node, but its y is the ground's 0 and not the 3 the
    // node had.
    EXPECT_EQ(handle->GetTr()->Position(), Vec3(-0.5f, 0, 0.5f));
}

// Theme 3 has fewer traps than the base theme: the traps it lacks keep their base objects, even when theme 2 came
// before it.
class UnitViewThemeTest : public UnitViewTest {
protected:
    // Trap 10 maps unit 101 to 201 and 301; trap 11 maps 102 to 202 and has a blank third column.
    // The store's path "test" and its file names match the paths MakeTemplate gives, and loading
    // runs to its end before the two base templates are registered. The templates of themes 2 and
    // 3 are never registered by hand.
    UnitViewThemeTest() {
        LoadTable<DbTheme>("id,theme_type\n1,1\n2,2\n3,3");
        LoadTable<DbTrap>(R"(id,type1_uIds,type2_uIds,type3_uIds
                             10,101,201,301
                             11,102,202,)");
        auto* store = Node::Create("Store")->AddComponent<PrefabStore>();
        store->_unitPrefabPath = "test";
        for (const int id : {101, 102, 201, 202, 301}) {
            const std::string name = "Trap" + std::to_string(id);
            templates[id] = MakeTemplate(name, id);
            store->_unitFileNames.push_back({id, name});
        }
        RunToEnd(ResLoader::instance()->LoadingPrefabStore(store, nullptr, nullptr));
        view->RegisterUnitPrefab(templates[101]);
        view->RegisterUnitPrefab(templates[102]);
    }

    // Updates the view first, so that the object read is the one for the current theme. The handle
    // must have a unit; -1 means that its object carries no unit view data.
    int ShownUnitId(const View::UnitHandle& handle) const {
        view->UpdateView();
        const auto* viewData = handle.GetTr()->GetComponent<Setting::UnitViewData>();
        return viewData ? viewData->unitData.id : -1;
    }

    std::map<int, UseMapUnitData*> templates;
};

TEST_F(UnitViewThemeTest, EachThemeIsMadeFromTheBaseTheme) {
    auto first = view->MakeUnitHandle();
    auto second = view->MakeUnitHandle();
    first->MakeUnit(templates[101], Vec3(0));
    second->MakeUnit(templates[102], Vec3(0));
    first->ShowBody(true);
    second->ShowNoMoreTrapWarning();
    ASSERT_EQ(ShownUnitId(*second), 102);

    view->ChangeTheme(2);
    EXPECT_EQ(ShownUnitId(*first), 201);
    EXPECT_EQ(ShownUnitId(*second), 202);
    EXPECT_TRUE(first->GetTr()->IsActive()) << "The new object takes the whole state";
    // The test does not rely on the order of the two records, so the warning may belong to either.
    // The second record is read only if the head has no warning.
    EXPECT_TRUE(Shown(Record()->_noMoreTrapWarningFxTr) || Shown(Record()->nextNode->_noMoreTrapWarningFxTr));

    view->ChangeTheme(3);
    EXPECT_EQ(ShownUnitId(*first), 301);
    // Coming from theme 2, where the object was 202, the second trap goes back to 102 and does not
    // keep the object of the theme before.
    EXPECT_EQ(ShownUnitId(*second), 102) << "Theme 3 has no second trap";

    const GoPool* themeTwo = nullptr;
    view->ChangeTheme(2);
    // Pools are looked up by the base template even while another theme is on, so the same key can
    // return a different pool after each change.
    themeTwo = pool->GetUnitPool(templates[102]);
    view->ChangeTheme(1);
    EXPECT_EQ(ShownUnitId(*second), 102);
    view->ChangeTheme(2);
    EXPECT_EQ(pool->GetUnitPool(templates[102]), themeTwo) << "A theme met before makes no new pools";
    EXPECT_EQ(ShownUnitId(*second), 202);
}

// Switching to the base theme when no other has been used adds no child under the root, and the
// pool for 101 still makes its objects from the base template.
TEST_F(UnitViewThemeTest, TheBaseThemeFirstMakesNoPools) {
    const int before = root->ChildCount();
    view->ChangeTheme(1);
    EXPECT_EQ(root->ChildCount(), before);
    EXPECT_EQ(pool->GetUnitPool(templates[101])->GetPrefab(), templates[101]->node());
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap

namespace Ostrevan::Ingame::UseMap {
namespace {

// A unit whose animator has the five parameters of the editor's clips.
class UnitAnimTest : public UnitViewTest {
protected:
    // The parameter names differ from the names of the fields that hold them, so On() tells which
    // field was used. The closing update brings out the object with its body shown, and the tests
    // start from there.
    UnitAnimTest() {
        animated = MakeTemplate("Animated", 0);
        Node* body = Node::Create("Body", animated->node());
        auto graph = std::make_shared<AnimGraph>();
        for (const char* name : {"Placed", "Broken", "Rise", "Float", "Land"}) graph->parameters.push_back({name});
        graph->states = {{.name = "Idle", .loop = true}};
        animated->animator = body->AddComponent<Animator>();
        animated->animator->graph = graph;
        animated->useMapAnimParamName = "Placed";
        animated->offAnimParamName = "Broken";
        animated->upAnimParamName = "Rise";
        animated->floatingAnimParamName = "Float";
        animated->downAnimParamName = "Land";
        view->RegisterUnitPrefab(animated);
        handle = view->MakeUnitHandle();
        handle->MakeUnit(animated, Vec3(0));
        handle->ShowBody(true);
        view->UpdateView();
    }

    // The parameters that are on, in the order above.
    std::string On() const {
        const Animator* animator = handle->GetData()->animator;
        std::string on;
        for (const char* name : {"Placed", "Broken", "Rise", "Float", "Land"}) {
            if (animator->GetBool(AnimId(name))) on += on.empty() ? name : std::string(" ") + name;
        }
        return on;
    }

    UseMapUnitData* animated;
    std::unique_ptr<View::UnitHandle> handle;
};

// A landing takes two updates: the first turns on only the floating parameter, the second replaces
// it with the landing one.
TEST_F(UnitAnimTest, ALandingFloatsForAFrameAndThenComesDown) {
    handle->StartAnimDown();
    view->UpdateView();
    EXPECT_EQ(On(), "Float");
    view->UpdateView();
    EXPECT_EQ(On(), "Land");
}

// PlayDetached leaves a floating unit as it is. After PlayAttached has brought it down, the same
// call gives "Rise".
TEST_F(UnitAnimTest, ARiseComesOnlyFromThePlacedState) {
    handle->StartAnim();
    view->UpdateView();
    EXPECT_EQ(On(), "Float");
    handle->PlayDetached();
    view->UpdateView();
    EXPECT_EQ(On(), "Float") << "Already floating";

    handle->PlayAttached();
    view->UpdateView();
    EXPECT_EQ(On(), "Land");
    handle->PlayDetached();
    view->UpdateView();
    EXPECT_EQ(On(), "Rise");
}

TEST_F(UnitAnimTest, ShowingTheBodyAgainRestoresWhatTheAnimatorForgot) {
    // This unit was not floating, so attaching it gives "Placed" at once and not "Land". The
    // malfunction parameter is on beside it and does not replace it.
    handle->PlayAttached();
    handle->SetMalfunctioning(true);
    view->UpdateView();
    ASSERT_EQ(On(), "Placed Broken");

    handle->ShowBody(false);
    // This update makes the hide take effect before the body is shown again, so the state really
    // has to be restored.
    view->UpdateView();
    handle->ShowBody(true);
    view->UpdateView();
    EXPECT_EQ(On(), "Placed Broken");
}

TEST_F(UnitAnimTest, ShakeEventsOutsideTheListDoNothing) {
    // The fixture adds no UseMapAnimCtrl itself; one has come onto the animator's node by the time
    // the unit is made.
    auto* ctrl = handle->GetData()->animator->node()->GetComponent<UseMapAnimCtrl>();
    ASSERT_TRUE(ctrl);
    animated->shakeParams.clear();
    // Only the unit's own list has an entry, the template's being empty. Index 0 is therefore the
    // one valid event; 3 and -1 must pass without effect.
    handle->GetData()->shakeParams = {{0.5f, 1, -1}};
    ctrl->ShakeUseMap(3);
    ctrl->ShakeUseMap(-1);
    ctrl->ShakeUseMap(0);
    RunFrames(2);
    EXPECT_NE(map->node()->Position(), Vec3(0)) << "The board shakes";
    view->DisableShake();
    // A second is left for the board to settle, and it must then be back at exactly its starting
    // position.
    RunSeconds(1);
    EXPECT_EQ(map->node()->Position(), Vec3(0));
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
