/*
 * Checks how table records reach the screen: which sprite name and atlas, which label text, and
 * what a reward shows. The fixture fills the static tables with a few rows, gives each atlas slot
 * its own object and registers a Goods as the player's belongings. The tests then call the tables'
 * setters on one sprite and one label and read them back.
 */
#include "core/tables/db_box.h"
#include "core/tables/db_card.h"
#include "core/tables/db_item.h"
#include "core/tables/db_lv_item.h"
#include "core/tables/db_reward.h"
#include "core/tables/db_scroll.h"
#include "core/tables/db_stat.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

// Gold, one Wyvel card and one scroll stack; as belongings, item 77 and four scrolls.
struct Goods final : IRewardBundle, IOwnedGoods {
    int GetAmount(RewardType type) const override { return type == RewardType::Gold ? gold : 0; }
    std::optional<RewardEntry> GetEntry(RewardType type, int number) const override {
        // There is one entry for each type, so a number above zero finds nothing. The rewards test
        // uses this to ask for an entry that is missing.
        if (number != 0) return std::nullopt;
        // Answers for both card types alike, which lets a test see which one is reported first.
        if (type == RewardType::Unit || type == RewardType::Wyvel) return RewardEntry{1001, 3};
        return type == RewardType::Scroll && hasScroll ? std::optional(RewardEntry{1, 0, 2500}) : std::nullopt;
    }
    std::optional<RewardEntry> FindOwnedCard(int) const override { return std::nullopt; }
    std::optional<RewardEntry> FindOwnedItem(int id) const override {
        // The belonging with id 77 is an item of table row 5 in tier 4, so its own id and the
        // table's id differ.
        return id == 77 ? std::optional(RewardEntry{5, 4}) : std::nullopt;
    }
    int GetOwnedScrollCount(int) const override { return 4; }

    int gold = 500;
    bool hasScroll = true;
};

class TableWidgets : public WorldTest {
protected:
    TableWidgets() {
        ClearTables();
        LoadTexts("id,english\n1,Ember\n2,Axe\n3,Attack\n1526,acquired!");
        LoadTable<DbCard>("id,type,jobType,icon,icon_token,name\n1001,2,9,boss_orc_t1,orc_token,1");
        LoadTable<DbItem>("id,type,icon,name\n5,1,axe_t1,2");
        LoadTable<DbScroll>("id,icon\n1,scroll");
        // Each its own, so that a sprite shows from the wrong one, or from the one it had, is seen.
        for (Asset<Atlas>* atlas :
             {&sprites->cardAtlas, &sprites->itemAtlas, &sprites->scrollAtlas, &sprites->boxAtlas})
            *atlas = std::make_shared<Atlas>();
        IOwnedGoods::instance = &goods;
    }
    // The pointer refers to a member of this fixture, so it is cleared before that member is
    // destroyed.
    ~TableWidgets() override { IOwnedGoods::instance = nullptr; }

    // A disabled sprite may still carry its last name, so it is reported as hidden rather than by
    // that name.
    std::string Shown() const { return sprite->IsEnabled() ? sprite->spriteName() : "(hidden)"; }

    Goods goods;
    SpriteData* sprites = Node::Create("Sprites")->AddComponent<SpriteData>();
    Sprite* sprite = Node::Create("Icon")->AddComponent<Sprite>();
    Label* label = Node::Create("Text")->AddComponent<Label>();
};

TEST_F(TableWidgets, CardSpritesDeriveFromTheIconAndHideWhenMissing) {
    using enum CardSpriteType;
    // The names are built from the record's icon and the tier 3 passed below: boss_orc_t1 gives
    // boss_orc_t3, boss_orc_off and plain boss_orc. Shown and hidden cases follow one another, so
    // a sprite that was hidden must also come back on.
    const std::pair<CardSpriteType, const char*> cases[] = {
        {Icon, "boss_orc_t3"},          {JobTypeOff, "(hidden)"},
        {IconOff, "boss_orc_off"},      {BossType, "boss_orc"},
        {FrameGrade, "Wyvel_frame_t3"}, {AtkTypeOff, "character_attack_multi_off"},
        {CardTypeWhite, "(hidden)"},    {Token, "orc_token"}};
    for (const auto& [type, shown] : cases) {
        // Starts each case from the wrong atlas, so the check below passes only if SetSprite
        // assigned the card atlas itself.
        sprite->SetAtlas(sprites->itemAtlas);
        DbCard::instance()->SetSprite(sprite, 1001, type, 3);
        EXPECT_EQ(Shown(), shown);
        if (sprite->IsEnabled()) {
            EXPECT_EQ(sprite->atlas(), sprites->cardAtlas) << shown;
        }
    }
    // There is no card 12345, and the sprite that still shows the last case must be hidden rather
    // than left as it was.
    DbCard::instance()->SetStrSprite(sprite, 12345, DbCard_Str::icon);
    EXPECT_EQ(Shown(), "(hidden)");

    LoadTable<DbBox>("id,icon_001\n3,big_box");
    DbBox::instance()->SetStrSprite(sprite, BoxType::BigBox, DbBox_Str::icon_001);
    EXPECT_EQ(Shown(), "big_box");
    EXPECT_EQ(sprite->atlas(), sprites->boxAtlas);
}

TEST_F(TableWidgets, LabelsTakeTheRecordsOwnFormat) {
    LoadTable<DbStat>("id,name,expression\n2,3, +{0}");
    // Switched off first, to see that setting the text also shows the label.
    label->SetEnabled(false);
    DbStat::instance()->SetLocalLabel(label, DbStatType::Atk, DbStat_Local::nameWithStat, {12});
    // Row 2 names text 3, Attack, and its expression begins with a space that must survive the
    // reading of the file. With 12 put in, the two join to Attack +12.
    EXPECT_EQ(label->text(), "Attack +12");
    EXPECT_TRUE(label->IsEnabled());

    DbCard::instance()->SetNameAndCardGet(label, 1001);
    EXPECT_EQ(label->text(), "Ember acquired!");
    LoadTable<DbLvItem>("id,scroll\n7,9");
    DbItem::instance()->SetItemLevelUpScroll(label, 5, 7);
    // Four scrolls are owned, and row 7 of the level table asks for nine.
    EXPECT_EQ(label->text(), "4/9");
    DbCard::instance()->SetIntLabel(label, 12345, DbCard_Int::sp);
    EXPECT_EQ(label->text(), "");
}

TEST_F(TableWidgets, RewardsResolveFromBundlesAndBelongings) {
    const DbReward& rewards = *DbReward::instance();
    // Gold comes before the cards and scrolls that the bundle also holds.
    EXPECT_EQ(rewards.GetRewardType(&goods), RewardType::Gold);
    EXPECT_EQ(rewards.GetCountStr(RewardType::Scroll, &goods, 0), "2,500");
    EXPECT_EQ(rewards.GetNameStr(RewardType::Wyvel, &goods, 0), "[3E97FF]Ember[-]");
    rewards.SetSprite(sprite, RewardType::Scroll, &goods, 2);
    // The bundle has no third scroll entry, so the sprite is hidden, though its width is still
    // set.
    EXPECT_EQ(Shown(), "(hidden)");
    EXPECT_EQ(sprite->width(), 72);

    goods.gold = 0;
    goods.hasScroll = false;
    // With gold and scrolls gone the card is left, and it is reported as a Wyvel although the
    // bundle gives the same entry for a Unit.
    EXPECT_EQ(rewards.GetRewardType(&goods), RewardType::Wyvel);

    const Reward axe{RewardType::Item, 77, 1};
    const Reward sold{RewardType::Item, 78, 1};
    rewards.SetSprite(sprite, &axe);
    // Belonging 77 leads to item row 5 and tier 4, so the icon axe_t1 becomes axe_t4. The tier
    // comes from the belonging and not from the reward.
    EXPECT_EQ(Shown(), "axe_t4");
    EXPECT_EQ(rewards.GetBgSpriteName(&axe), "Result_itemT4");
    EXPECT_EQ(rewards.GetCountStr(&axe), "");
    // Belonging 78 is not owned, so there is no item to name and the text is empty.
    EXPECT_EQ(rewards.GetNameStr(&sold), "");
}

}  // namespace
}  // namespace Ostrevan::Testing
