#pragma once

#include <gmock/gmock.h>

#include "battle/setup/loader/prefab_store.h"
#include "engine/base/content.h"
#include "engine/base/temp_folder.h"
#include "engine/services/data_folder.h"
#include "engine/services/preferences.h"
#include "player/data_mngr.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {

// A world with a real data manager and a new profile over only the tables that the test loads. Nothing may be logged
// as a problem.
class IoTest : public Testing::WorldTest {
protected:
    IoTest() { Content::SetFolder(content.path()); }
    ~IoTest() override {
        EXPECT_THAT(log.problems, testing::IsEmpty());
        ClearTables();
        Content::SetFolder(shippedContent);
    }

    void StartData() {
        EXPECT_EQ(DataFolder::Open(folder.path()), std::nullopt);
        Preferences::Open(folder.path() / "preferences.json");
        Node* managers = Node::Create("Managers");
        data = managers->AddComponent<DataMngr>(managers->AddComponent<PrefabStore>());
        data->GetUserData(nullptr);
        RunFrames(2);
        user().traps.clear();
        user().cards.clear();
    }
    User& user() { return *data->user(); }
    std::shared_ptr<Card> AddCard(int id, int cardId) {
        auto card = std::make_shared<Card>();
        card->id = id;
        card->card_id = cardId;
        user().cards.push_back(card);
        return card;
    }

    const Path shippedContent = Content::Folder();
    TempFolder content;
    TempFolder folder;
    DataMngr* data = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
