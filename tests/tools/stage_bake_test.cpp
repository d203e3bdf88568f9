#include <gmock/gmock.h>

#include <fstream>

#include <fmt/ranges.h>

#include "app/stage_option.h"
#include "bake/bake.h"
#include "bake/stages/bake_stages.h"
#include "battle/setup/builder/scene_encoder.h"
#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/map_data.h"
#include "core/tables/db_theme.h"
#include "drive/bot/fight.h"
#include "drive/driver.h"
#include "engine/base/content.h"
#include "engine/base/format.h"
#include "engine/base/temp_folder.h"
#include "engine/scene/templates.h"
#include "support/tables.h"

namespace Ostrevan::Testing {
namespace {

using testing::HasSubstr;

// The programs stand in build/PRESET.
const Path kSources = Files::ProgramFolder() / "../../content";

// The problems of a stage with this map, whose rows are separated by spaces.
std::string ProblemsOf(std::string_view rows, std::string_view more = "") {
    const TempFolder folder;
    std::filesystem::create_directories(folder.path() / "stages/test");
    for (const char* shared : {"themes", "effects", "stages/_stage.yaml", "stages/_legend.yaml"})
        std::filesystem::create_symlink(kSources / shared, folder.path() / shared);
    std::ofstream(folder.path() / "stages/test/1.yaml")
        << "use: _stage\ntheme: meadow\nmap: \"" << ReplaceAll(rows, " ", "\\n") << "\"\n"
        << "legend: {B: {unit: lich, role: boss}, W: {unit: wave_base, role: base}, P: {portal: 1}}\n"
        << more;

    Baking::Bake bake(folder.path(), folder.path() / "out");
    bake.Attempt([&] { Baking::DescribeStage(bake, "stages/test/1.yaml"); });
    return fmt::to_string(fmt::join(bake.Problems(), "\n"));
}

TEST(StageBake, RefusesAStageThatCannotBePlayed) {
    const struct {
        const char* rows;
        const char* more;
        const char* problem;
    } cases[] = {
        {"@?.=B=", "", "1.yaml:3: the legend has no meaning for '?'"},
        {"...=B=", "", "exactly one start"},
        {"@..===", "", "exactly one boss"},
        {"@B.===", "", "the boss must stand in the boss room"},
        {"@.~=B=", "", "cannot reach lich"},
        {"@~P~1=B=", "", "cannot reach"},
        {"@.W=B= ...===", "", "the wave base must fill the boss room's door"},
        {"@..=B=", "floors: \"001111\"", "cannot reach lich"},
        {"@..=B=", "floors: \"0>1111\"", "a slope is two or three blocks long"},
        {"@..=B=", "triggers: [{dead: g}]", "1.yaml:5: there is no 'g' on the map"},
        {"@..=B=", "triggers: [{say: 7}]", "there is no text 7"},
        {"@..=B=", "triggers: [{message: Hello}]", "use `say`"},
    };
    for (const auto& [rows, more, problem] : cases) EXPECT_THAT(ProblemsOf(rows, more), HasSubstr(problem)) << rows;

    EXPECT_EQ(ProblemsOf("@P~1=B="), "");
    EXPECT_EQ(ProblemsOf("@.W=B= ###==="), "");
    EXPECT_EQ(ProblemsOf("@..=B=", "floors: \"0>>111\""), "");
}

TEST(StageBake, RefusesAThemeRowWithoutItsTheme) {
    const TempFolder folder;
    for (const char* shared : {"themes", "effects"})
        std::filesystem::create_symlink(kSources / shared, folder.path() / shared);
    LoadTable<DbTheme>("id,theme_type\n1,1\n9,1");
    Baking::Bake bake(folder.path(), folder.path() / "out");
    // The bake reads the tables that it has written, and here it has written none.
    const Path baked = Content::Folder();
    Content::SetFolder(bake.Output());
    Baking::BakeStages(bake);
    Content::SetFolder(baked);
    ClearTables();
    EXPECT_EQ(fmt::to_string(fmt::join(bake.Problems(), "\n")),
              "DbTheme, row 9: there is no theme with id 9 in themes/");
}

// The stored form keeps a rotation as a direction, which changes its last bits; a fight makes much of those.
void RoundRotations(const Node& layout) {
    std::vector<std::pair<Node*, Vec3>> facings;
    for (Node* child : layout.Children()) facings.emplace_back(child, child->Forward());
    for (size_t next = 0; next < facings.size(); ++next) {
        for (Node* child : facings[next].first->Children()) facings.emplace_back(child, child->Forward());
    }
    for (const auto& [node, forward] : facings) node->SetForward(forward);
}

// The bot's first seconds on a stage: from the baked template, or from the tree before it was folded.
uint64_t Play(int id, bool fromSource) {
    std::ostringstream output;
    Driving::Driver driver({.game = {.scene = "root"}}, output);
    const std::string path = fmt::format("stages/stage/{}", id);
    if (fromSource) {
        ResLoader::LoadClientDb(ResLoader::GetLocalDbTable());
        Baking::Bake bake(kSources, {});
        const Node* stage = Templates::Build(path, Baking::DescribeStage(bake, path + ".yaml"));
        RoundRotations(*stage->GetComponentInChildren<Ingame::Setting::MapData>(true)->node());
    }
    EXPECT_EQ(Templates::Load(path)->GetComponentInChildren<Ingame::Control::SceneEncoder>(true) == nullptr,
              fromSource);

    EXPECT_EQ((StageOption{StageOption::Kind::Stage, id}.Open()), std::nullopt);
    const Driving::FightReport report = Driving::Fight(driver, {.seconds = 20});
    EXPECT_GT(report.steps, 300);
    return report.hash;
}

TEST(StageBake, AnEncodedStageAndItsSourceGiveTheSameBattle) {
    // Between them: camps, a shuffler and an ambush; floors and waves; a patrol; portals; switches.
    for (const int id : {4, 7, 8, 9, 15}) EXPECT_EQ(Play(id, false), Play(id, true)) << "stage " << id;
    ClearTables();
}

}  // namespace
}  // namespace Ostrevan::Testing
