/*
 * Checks how the game picks its language, remembers it and rewrites visible texts when it changes.
 * The manager chooses at start between the stored choice and the device's locale, so tests restart
 * it to see what was kept. Text components hold an id and arguments rather than finished words,
 * which lets an active label be written again from the tables in the new language.
 */
#include <fmt/format.h>

#include "core/text/level_text.h"
#include "core/text/local_mngr.h"
#include "core/text/qel_localization.h"
#include "engine/services/device.h"
#include "engine/services/preferences.h"
#include "engine/services/wall_clock.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

using enum Localization;

class Languages : public WorldTest {
protected:
    Languages() {
        ClearTables();
        // Id 1 appears twice and the later row counts. Its French text swaps the two arguments, so
        // a mix-up of their order would show.
        LoadTexts("id,english,french\n1,old,vieux\n1,\"{0} left, {1}\",{1} : {0}\n2,Wave {0},Vague {0}");
        Device::SetLocale("en");
    }
    ~Languages() override { ClearTables(); }

    LocalMngr* Start() {
        // The earlier manager has to go first, since the new one takes its place as the shared
        // instance. Preferences stay, as they would between two runs of the game.
        if (const LocalMngr* earlier = LocalMngr::instance()) Destroy(earlier->node());
        auto* mngr = Node::Create("LocalMngr")->AddComponent<LocalMngr>();
        RunFrames();
        return mngr;
    }

    static QelLocalization* AddText(int id) {
        Node* node = Node::Create("Text");
        node->AddComponent<Label>();
        auto* text = node->AddComponent<QelLocalization>();
        text->localId = id;
        return text;
    }
};

TEST_F(Languages, TheDeviceDecidesUntilThePlayerHasChosen) {
    const std::pair<const char*, Localization> locales[] = {{"de_DE", english},
                                                            {"ar", english},
                                                            {"ko_KR", korean},
                                                            {"zh", chinese_simplified},
                                                            {"zh_TW", chinese_traditional},
                                                            {"pt_PT", portuguese_brazilian}};
    for (const auto& [locale, language] : locales) {
        Device::SetLocale(locale);
        EXPECT_EQ(LocalMngr::GetSystemLangauge(), language) << locale;
    }

    LocalMngr::hooks().isEuCountry = [] { return true; };
    // The device is still set to pt_PT from the loop; the hook turns its Portuguese from the
    // Brazilian into the European one.
    EXPECT_EQ(Start()->GetLocalType(), portuguese_european);
    EXPECT_TRUE(LocalMngr::instance()->ChangeLocal(french));
    EXPECT_EQ(Start()->GetLocalType(), french);

    for (int damaged : {-1, 17}) {
        Preferences::SetInt("local", damaged);
        EXPECT_EQ(Start()->GetLocalType(), portuguese_european);
        // A stored number that is no language is ignored and also replaced by the language chosen
        // in its place, here 7.
        EXPECT_EQ(Preferences::GetInt("local"), 7);
    }
}

TEST_F(Languages, WriteTheDateInTheirOwnOrder) {
    WallClock::SetVirtual(1798459200);  // Noon of Monday the 28th of December 2026, in UTC: that day nearly everywhere.
    LocalMngr* mngr = Start();
    const std::pair<Localization, const char*> cases[] = {
        {korean, "2026/12/28"}, {english, "12/28/2026"}, {french, "12/28/2026"}};
    for (const auto& [language, date] : cases) {
        mngr->SetLocalType(language, /*skipSave=*/true);
        EXPECT_EQ(mngr->GetLocalTime(), date) << static_cast<int>(language);
    }
    // The clock is shared by the whole process, so later tests would otherwise keep the fixed
    // date.
    WallClock::UseMachine();
}

TEST_F(Languages, AChangeRewritesLabelsWithTheirArguments) {
    QelLocalization* wave = AddText(2);
    QelLocalization* count = AddText(0);
    QelLocalization* hidden = AddText(2);
    QelLocalization* doomed = AddText(2);
    LocalMngr* mngr = Start();
    // The string is a temporary and too long for a string's inner buffer. The label must keep its
    // own copy, because the change to French writes it again much later.
    count->SetTextId(1, {5, std::string("a name too long to lie inside the string")});
    EXPECT_EQ(wave->GetLabel()->text(), "Wave 0");
    hidden->node()->SetActive(false);
    // A destroyed text must also drop out of the next language change, or that change would reach
    // a dead object.
    Destroy(doomed->node());
    RunFrames();

    int told = 0;
    LocalMngr::hooks().onLanguageSet = [&] { ++told; };
    EXPECT_TRUE(mngr->ChangeLocal(french));
    EXPECT_FALSE(mngr->ChangeLocal(french));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(count->GetLabel()->text(), "a name too long to lie inside the string : 5");
    // An inactive text keeps its old words and catches up when it is activated.
    EXPECT_EQ(hidden->GetLabel()->text(), "Wave 0");
    hidden->node()->SetActive(true);
    EXPECT_EQ(hidden->GetLabel()->text(), "Vague 0");

    mngr->ChangeLocal(thai);
    EXPECT_EQ(DbLocal::instance()->GetStr(2), "");
    // There is no Thai column, so the lookup is empty, but the label keeps its last words instead
    // of going blank.
    EXPECT_EQ(wave->GetLabel()->text(), "Vague 0");
}

// A level reads as the language writes it, and as the English original where the text is missing.
TEST_F(Languages, WriteLevelsInTheirOwnWords) {
    // The doubled braces come out of the formatting as {0}, the place where the level goes.
    LoadTexts(fmt::format("id,english,french\n{},Lv. {{0}},Niv. {{0}}", LevelForms::Dotted.localId));
    EXPECT_EQ(FormatLevel(LevelForms::Dotted, 12), "Lv. 12");
    DbLocal::instance()->SetLocal(french);
    EXPECT_EQ(FormatLevel(LevelForms::Dotted, 12), "Niv. 12");
    // This form's text isn't loaded, so French falls back to the English wording.
    EXPECT_EQ(FormatLevel(LevelForms::NameWide, "Fury", 3), "Fury  Lv  3");
}

}  // namespace
}  // namespace Ostrevan::Testing
