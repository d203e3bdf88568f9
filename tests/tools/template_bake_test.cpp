/*
 * Bakes small YAML templates written by each test and compares the resulting JSON or the reported
 * problems. Source puts a file into the temporary folder, Run bakes its ui folder, and an empty
 * text from Run means that nothing went wrong. Signpost exists for these tests alone and gives the
 * bake node references, an event and a text to fill.
 */
#include <fstream>

#include "bake/templates/bake_templates.h"
#include "engine/base/temp_folder.h"
#include "engine/scene/register_components.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

class Signpost : public Component {
public:
    Handle<Node> target;
    Handle<Node> spare;
    Event onRead;
    std::string text;
    OSV_FIELDS(target, Optional(spare), onRead, text)
};

class TemplateBake : public WorldTest {
protected:
    TemplateBake() { RegisterComponents<Signpost>(); }

    void Source(const std::string& path, std::string_view text) {
        std::filesystem::create_directories((folder.path() / path).parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Run reads it.
        std::ofstream(folder.path() / path) << text;
    }
    std::string Run() {
        constexpr std::string_view kFolders[] = {"ui"};
        Baking::Bake bake(folder.path(), folder.path() / "out");
        Baking::BakeTemplates(bake, {kFolders});
        return fmt::to_string(fmt::join(bake.Problems(), "\n"));
    }

    TempFolder folder;
};

TEST_F(TemplateBake, IncludesTakeArgumentsAndOverrides) {
    Source("ui/kit/post.yaml", R"(
partial: true
params: {word: none, size: ~}
scale: =size
Signpost: {target: $Tip, text: "say ${word}"}
children: [{name: Tip}, {name: Foot}])");
    Source("ui/town/square.yaml", R"(
children:
  - use: kit/post
    with: {Tip: {at: [0, 1]}, Foot: remove}
    each: [{name: A, word: hi, size: 2}, {name: B, Signpost: {spare: $A/Tip}}])");
    // A failed bake has to stop the test here, because the next check dereferences the file it
    // reads.
    ASSERT_EQ(Run(), "");
    // The ids fit a count in document order with square as 0: A is 1, its Tip 2, B 3 and its Tip
    // 4, while the removed Foot takes none. B passes no size, so it gets no scale.
    EXPECT_EQ(Json::Parse(*Files::Read(folder.path() / "out/templates/ui/town/square.json")),
              Json::Parse(R"({"name": "square", "children": [
        {"name": "A", "scale": [2, 2, 2], "Signpost": [{"target": "#2", "text": "say hi"}], "children": [{"name": "Tip", "at": [0, 1, 0]}]},
        {"name": "B", "Signpost": [{"target": "#4", "spare": "#2", "text": "say none"}], "children": [{"name": "Tip", "at": [0, 1, 0]}]}]})"));
}

TEST_F(TemplateBake, MistakesAreNamedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Signpost: {target: $, txet: a}", "unknown field 'txet'"},
        {"Signpost: {target: $Nowhere}", "names nothing"},
        {"Signpost: {target: ui/missing}", "names nothing"},
        {"Signpost: {}", "Signpost.target of Bad is not bound"},
        {"Signpost: {target: $, text: 3}", "expected a text"},
        {"Signpost: {target: $, onRead: $.Fly}", "operation 'Fly'"},
        {"Sinpost: {}", "neither a component"},
        {"use: kit/none", "no 'kit/none'"},
        {"name: Twice", "given twice"},
    };
    for (const auto& [line, reason] : cases) {
        Source("ui/bad.yaml", fmt::format("name: Bad\n{}\n", line));
        EXPECT_THAT(Run(), testing::AllOf(testing::StartsWith("ui/bad.yaml:2: "), testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace Ostrevan::Testing
