/*
 * Checks two kinds of value sets that are kept as text in Preferences, by saving through one store
 * and reading back the raw text or a fresh store with the same key.
 */
#include "core/data_store.h"
#include "core/int_store.h"
#include "engine/base/field_types.h"
#include "engine/services/preferences.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

using Stores = WorldTest;

TEST_F(Stores, NewMarkersAreWrittenOnlyByAWholeSave) {
    DataStore<int> store("seen");
    store.Add(3);
    store.Add(17);
    // The argument's type picks the overload: 17 settles that value alone. The 3 stays new, so
    // NewCount counts it, Contains denies it, and the text lacks it until Save(false).
    store.Save(17);
    store.Save(true);
    EXPECT_EQ(Preferences::GetString("seen"), R"({"data":[17]})");
    EXPECT_FALSE(store.Contains(3));
    EXPECT_EQ(store.NewCount(), 1);

    store.Save(false);
    EXPECT_TRUE(DataStore<int>("seen").Contains(3));
    EXPECT_FALSE(DataStore<int>("seen").IsDirty());
    store.Reset();
    EXPECT_EQ(Preferences::GetString("seen", "absent"), "");

    DataStore<std::string> logs("logs");
    logs.Save("a\"b");
    logs.Save(false);
    EXPECT_TRUE(DataStore<std::string>("logs").Contains("a\"b"));
}

TEST_F(Stores, ADamagedTextIsAnEmptySet) {
    // Each text holds a 1 that must not come through. Even the list spoiled only by its second
    // element is dropped whole, with one problem reported.
    for (const char* text : {R"({"data":[1)", "[1]", R"({"data":1})", R"({"data":[1,"x"]})"}) {
        log.problems.clear();
        Preferences::SetString("seen", text);
        EXPECT_FALSE(DataStore<int>("seen").Contains(1)) << text;
        EXPECT_EQ(log.problems.size(), 1u) << text;
    }
}

TEST_F(Stores, AnIntStoreAnswersFromItsLastLoad) {
    IntStore store;
    EXPECT_FALSE(store.Contains(4));
    EXPECT_TRUE(log.Has("NewItemMngr has no key"));

    FromJson(Json::Object({{"_key", "runes"}}), store);
    Preferences::SetString("runes", "4  x 9");
    // Contains loads by itself once there is a key, and skips the extra space and the x.
    EXPECT_TRUE(store.Contains(9));
    store.Save({5, 6});
    EXPECT_EQ(Preferences::GetString("runes"), "5 6");
    // Save writes the text but leaves the loaded set alone, so 5 is unknown until Load.
    EXPECT_FALSE(store.Contains(5));
    store.Load();
    EXPECT_TRUE(store.Contains(5));
}

}  // namespace
}  // namespace Ostrevan::Testing
