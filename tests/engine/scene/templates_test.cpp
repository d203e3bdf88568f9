/*
 * Checks that node trees described in JSON can be loaded, written out again, instanced and swapped
 * as scenes. The fixture serves the descriptions from a map in memory, and probes in them show
 * which nodes woke and when. Templates themselves stay asleep; instances of them run hooks.
 */
#include "engine/scene/templates.h"

#include "engine/scene/probe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace Ostrevan::Testing {
namespace {

// Nests in itself and holds an optional list, so copying has to go through all levels and keep an
// empty list apart from none.
struct Slot {
    Handle<Node> target;
    std::optional<std::vector<int>> numbers;
    std::vector<Slot> inner;
    OSV_FIELDS(target, numbers, inner)
};

class Holder : public Component {
public:
    std::vector<Slot> slots;
    std::unique_ptr<Slot> owned;
    Handle<Probe> probe;
    Handle<Holder> other;
    Event fired;
    // Left out of OSV_FIELDS, so neither loading nor instancing carries its value over.
    int unlisted = 0;
    OSV_FIELDS(slots, owned, probe, other, fired)
};

class TemplateTest : public ProbeTest {
protected:
    TemplateTest() {
        RegisterComponents<Holder>();
        Templates::SetSource([this](std::string_view path) { return Json::Parse(sources[std::string(path)]); },
                             nullptr);
    }

    // In a reference, the part before $ names another template and none means the same one. A path
    // of node names follows, then if needed a component with its index: "$Left:Probe[1]" is the
    // second probe on Left.
    std::map<std::string, std::string> sources{
        {"a",
         R"json({"Holder": {"slots": [{"target": "$Left/Tip", "numbers": []}, {"inner": [{"target": "$Right/Tip"}]}],
                             "owned": {"target": "b$Part"}, "probe": "$Left:Probe[1]", "other": "b",
                             "fired": ["$Left.Mark(3)", "$Left.Note(hi)"]},
                  "children": [{"name": "Left", "at": [1, 2], "Probe": [{}, {"enabled": false}], "children": [{"name": "Tip"}]},
                               {"name": "Right", "active": false, "children": [{"name": "Tip"}]}]})json"},
        {"b", R"({"Holder": {"other": "a"}, "children": [{"name": "Part"}]})"},
        {"scenes/one", R"({"children": [{"name": "Stays", "Probe": {}}, {"name": "Goes", "Probe": {}}]})"},
        {"scenes/two", R"({"children": [{"name": "New", "Probe": {}}]})"},
    };
};

TEST_F(TemplateTest, InstancingRemapsInsideAndSharesOutside) {
    Node* loaded = Templates::Load("a");
    loaded->GetComponent<Holder>()->unlisted = 5;
    // The loaded template goes out to text and back, and the checks below must hold for the result
    // as they do for the first.
    Node* rewritten = Templates::Build("again", *Json::Parse(Templates::Describe(*loaded).Dump()));
    EXPECT_EQ(Journal(), "") << "a template never wakes";

    for (Node* source : {loaded, rewritten}) {
        Holder* holder = Instantiate(source->GetComponent<Holder>());
        Node* copy = holder->node();
        // Left has two probes, the second disabled, hence two creates and one enable.
        EXPECT_EQ(Journal(), "Left.create Left.create Left.enable");
        EXPECT_EQ(holder->slots[0].target, copy->Find("Left/Tip"));
        EXPECT_EQ(holder->slots[1].inner[0].target, copy->Find("Right/Tip"));
        EXPECT_EQ(holder->probe, copy->Find("Left")->GetComponents<Probe>()[1]);
        // Part lies in another template, so the copy points at the same node as its source, unlike
        // the targets inside, which move to the copy. The owned slot itself is a new object.
        EXPECT_EQ(holder->owned->target, Templates::Load("b")->Find("Part"));
        EXPECT_NE(holder->owned, source->GetComponent<Holder>()->owned);
        EXPECT_EQ(holder->other->other->node(), loaded) << "templates may form a cycle";
        EXPECT_TRUE(holder->slots[0].numbers && !holder->slots[1].numbers) << "an empty list is not an absent one";
        EXPECT_EQ(holder->unlisted, 0);
        EXPECT_EQ(copy->Find("Left")->Position(), Vec3(1, 2, 0));

        // The new name shows whose probe the event calls: had the copy kept its source's targets,
        // the entries would read Left.
        copy->Find("Left")->SetName("Copy");
        holder->fired.Invoke();
        EXPECT_EQ(Journal(), "Copy.3 Copy.hi");
    }
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

TEST_F(TemplateTest, ASingleLoadWaitsForTheFrameAndSparesKeptNodes) {
    ASSERT_TRUE(Scenes::LoadNow("one"));
    const Handle<Node> stays = Scenes::ActiveRoot()->Find("Stays");
    const Handle<Node> goes = Scenes::ActiveRoot()->Find("Goes");
    Scenes::KeepAcrossLoads(stays);
    // Starting the load leaves the old scene alone. The next frame destroys Goes completely before
    // New is created, and one more lets the loading step end.
    const StepHandle loading = world.StartStep(Scenes::LoadAsync("two"));
    EXPECT_TRUE(goes);
    RunFrames();
    EXPECT_THAT(Journal(), testing::EndsWith("Goes.disable Goes.destroy New.create New.enable"));
    RunFrames();
    EXPECT_TRUE(stays && !goes && !loading.IsRunning());
    // The clock was reset by the load one frame ago, so it holds exactly one frame's time.
    EXPECT_FLOAT_EQ(Time::SinceSceneLoad(), Time::DeltaTime());

    Scenes::LoadNow("one", SceneMode::Additive);
    EXPECT_FLOAT_EQ(Time::SinceSceneLoad(), Time::DeltaTime()) << "an added scene keeps the clock";
    EXPECT_TRUE(Scenes::IsLoaded("one") && Scenes::ActiveRoot()->Find("New"));
    // A scene that cannot be loaded leaves those already there in place.
    EXPECT_FALSE(Scenes::LoadNow("none"));
    EXPECT_TRUE(Scenes::IsLoaded("two"));
}

}  // namespace
}  // namespace Ostrevan::Testing
