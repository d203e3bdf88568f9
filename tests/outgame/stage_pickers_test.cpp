#include "core/tables/db_card.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_stage.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/ui/atlas.h"
#include "outgame/collection/lists/skill_tooltip.h"
#include "outgame/outgame_data_test.h"
#include "outgame/progression/components.h"
#include "outgame/progression/stages/boss_tooltip.h"
#include "outgame/progression/stages/dungeon_mode.h"
#include "outgame/progression/stages/stage_reward.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;

class StagePickers : public OutgameDataTest {
protected:
    StagePickers() {
        RegisterProgressionComponents();
        Atlas::Rescan();  // Only this test's content, which has no pictures unless it writes some.
    }

    template <class T>
    T* Make(std::string_view description) {
        root = Instantiate(Templates::Build("made", Json::Parse(description).value()));
        return root->GetComponentInChildren<T>(true);
    }

    Node* root = nullptr;
};

// Only a stage at or beyond the reached level keeps a gem reward to show; a reward text that does not parse shows
// nothing, and says so.
TEST_F(StagePickers, AStageShowsAGemOnlyWhileItsGemsAreAhead) {
    LoadTable<DbStage>(R"(id,type,level,reward
                          1,0,1,"{""gem"":10}"
                          2,0,2,"{""gem"":0,""gold"":5}"
                          3,0,3,"{""gold"":5}"
                          4,0,4,"{""gem"":1}"
                          5,0,5,"{gem")");
    StartData();
    user().progress.front().level = 2;
    struct Case {
        int stage;
        size_t icons;
    };
    for (const Case& expected : {Case{1, 0}, Case{2, 0}, Case{3, 0}, Case{4, 1}, Case{5, 0}}) {
        SCOPED_TRACE(expected.stage);
        StageReward reward(expected.stage, expected.stage);
        const std::vector<std::string>* icons = reward.GetRewardIcons();
        ASSERT_NE(icons, nullptr);
        EXPECT_EQ(icons->size(), expected.icons);
    }
    EXPECT_THAT(log.problems, ElementsAre("Fail to load stage reward."));
    log.problems.clear();

    // The answer is kept until the stage has been played again.
    StageReward reward(4, 4);
    EXPECT_EQ(reward.GetRewardIcons()->size(), 1u);
    user().progress.front().level = 5;
    EXPECT_EQ(reward.GetRewardIcons()->size(), 1u);
    reward.SetBad();
    EXPECT_EQ(reward.GetRewardIcons()->size(), 0u);
}

// The strip is as wide as its icons and hides when there are none, or fewer sprites than icons.
TEST_F(StagePickers, TheRewardStripFitsItsIcons) {
    LoadTable<DbStage>("id,type,level,reward\n4,0,4,\"{\"\"gem\"\":1}\"\n1,0,1,\"{\"\"gem\"\":1}\"");
    StartData();
    user().progress.front().level = 2;
    auto* strip = Make<StageRewardCtrl>(R"({"name": "Strip",
        "StageRewardCtrl": {"_rewardRegion": "$Region", "_rewardGrid": "$Region/Icons", "_rewardRegionMargin": 50},
        "children": [{"name": "Region", "Sprite": {}, "children": [
            {"name": "Icons", "Grid": {"cell": [90, 90]}, "children": [{"name": "A", "Sprite": {}}, {"name": "B", "Sprite": {}}]}]}]})");
    const auto* region = root->Find("Region")->GetComponent<Sprite>();
    StageReward ahead(4, 4);
    strip->Show(&ahead);
    EXPECT_TRUE(region->node()->IsActive());
    EXPECT_EQ(region->width(), 140);
    EXPECT_TRUE(root->Find("Region/Icons/A")->GetComponent<Sprite>()->IsEnabled());
    EXPECT_FALSE(root->Find("Region/Icons/B")->GetComponent<Sprite>()->IsEnabled());

    StageReward cleared(1, 1);
    strip->Show(&cleared);
    EXPECT_FALSE(region->node()->IsActive());
    EXPECT_EQ(ahead.Show(nullptr), 0);
}

// One row for each boss look, in the card table's order, with the skills its card has; a tap on a skill opens its
// tooltip, a second tap on it closes it, and a tap on another skill moves it there.
TEST_F(StagePickers, TheBossTooltipListsEachLookOnceAndTogglesASkillsTooltip) {
    LoadTable<DbCard>(R"(id,type,icon,skills
                         101,0,portrait_leader,
                         2001,3,portrait_goblin_king,"[7,8]"
                         2002,3,portrait_goblin_chief,"[8]"
                         2003,3,portrait_lich,"[9]"
                         2004,3,portrait_boar_lord,"[7]"
                         2005,3,,)");
    LoadTable<DbCardSkill>("id,type,level,icon\n70,7,1,skill_a\n80,8,1,skill_b");
    // The looks that have a picture: the boar's has none.
    std::filesystem::create_directories(content.path() / "art");
    Files::Replace(content.path() / "art" / "looks.json",
                   R"({"portrait_goblin": {"page": "art/looks-0"}, "portrait_lich": {"page": "art/looks-0"}})");
    Atlas::Rescan();
    StartData();
    auto* tooltip = Make<BossTooltip>(R"({"name": "Bosses", "active": false,
        "BossTooltip": {"_bossGrid": "$Grid", "_bossPrefab": "$Templates/Boss", "_skillTooltip": "$Skill"},
        "children": [{"name": "Grid", "Grid": {}},
                     {"name": "Skill", "active": false, "SkillTooltip": {}},
                     {"name": "Templates", "active": false, "children": [
                         {"name": "Boss", "BossTooltipItem": {"_boss": "$Look", "_skillGrid": "$Skills"},
                          "children": [{"name": "Look", "Sprite": {}}, {"name": "Skills", "Grid": {}, "children": [
                              {"name": "S1", "Sprite": {}, "Button": {}, "ButtonHandler": {}},
                              {"name": "S2", "Sprite": {}, "Button": {}, "ButtonHandler": {}},
                              {"name": "S3", "Sprite": {}, "Button": {}, "ButtonHandler": {}}]}]}]}]})");
    root->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(tooltip->GetBossCount(), 2);
    Node* grid = root->Find("Grid");
    std::vector<std::vector<int>> rows;
    for (Node* row : grid->Children()) {
        if (!row->IsActive()) continue;
        std::vector<int>& skills = rows.emplace_back();
        for (int index = 0; index < 3; ++index) {
            if (row->Find("Skills")->Child(index)->IsActive())
                skills.push_back(row->GetComponent<BossTooltipItem>()->GetSkillId(index));
        }
    }
    // The lich's one skill has no row in the skill table: its button stays, without a skill.
    EXPECT_THAT(rows, ElementsAre(ElementsAre(70, 80), ElementsAre(0)));

    const auto tap = [&](int row, int skill) {
        grid->Child(row)->Find("Skills")->Child(skill)->GetComponent<Button>()->OnClick();
        return root->Find("Skill")->IsActive();
    };
    EXPECT_TRUE(tap(0, 0));
    EXPECT_FALSE(tap(0, 0));
    EXPECT_TRUE(tap(0, 0));
    EXPECT_TRUE(tap(0, 1));
    EXPECT_TRUE(tap(1, 0));  // No skill there: the open tooltip stays.
    tooltip->OnClickBackground();
    EXPECT_FALSE(root->Find("Skill")->IsActive());

    std::filesystem::remove(content.path() / "art" / "looks.json");
    Atlas::Rescan();
}

// No kind of dungeon has content: choosing one hides every dungeon, and the kinds' panel closes it again.
TEST_F(StagePickers, ADungeonKindShowsNoDungeon) {
    auto* mode = Make<DungeonMode>(R"({"name": "Dungeons", "active": false,
        "DungeonMode": {"selectMode": "$Select"},
        "children": [{"name": "Select", "active": false, "DungeonSelectMode": {"nameLabel": "$Name", "buttons": ["$D1", "$D2"]},
                      "children": [{"name": "Name", "Label": {}},
                                   {"name": "D1", "Button": {}, "DungeonButton": {"button": "$"}},
                                   {"name": "D2", "Button": {}, "DungeonButton": {"button": "$"}}]}]})");
    root->SetActive(true);
    root->Find("Select")->GetComponent<DungeonSelectMode>()->Set(1);
    EXPECT_TRUE(root->Find("Select")->IsActive());
    EXPECT_FALSE(root->Find("Select/D1")->IsActive());
    EXPECT_FALSE(root->Find("Select/D2")->IsActive());
    EXPECT_EQ(root->Find("Select/Name")->GetComponent<Label>()->text(), "");
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(root->Find("Select")->IsActive());
    EXPECT_NE(mode, nullptr);
}

}  // namespace
}  // namespace Ostrevan::Outgame
