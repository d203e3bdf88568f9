#pragma once

#include <gmock/gmock.h>

#include "battle/setup/loader/prefab_store.h"
#include "core/components.h"
#include "engine/base/content.h"
#include "engine/base/temp_folder.h"
#include "engine/services/data_folder.h"
#include "engine/services/preferences.h"
#include "engine/ui/components.h"
#include "outgame/collection/components.h"
#include "outgame/shell/widgets/components.h"
#include "player/data_mngr.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Outgame {

// A world with the collection screens' components and a real data manager over only the tables that the test loads:
// the shipped tables stay out. Nothing may be logged as a problem.
class OutgameDataTest : public Ostrevan::Testing::WorldTest {
protected:
    OutgameDataTest() {
        Content::SetFolder(content.path());
        RegisterUiComponents();
        RegisterCoreComponents();
        RegisterWidgetComponents();
        RegisterCollectionComponents();
    }
    ~OutgameDataTest() override {
        EXPECT_THAT(log.problems, testing::IsEmpty());
        ClearTables();
        Content::SetFolder(shippedContent);
    }

    // The data manager and a new profile; once the tables are loaded, as the profile reads them.
    void StartData() {
        EXPECT_EQ(DataFolder::Open(folder.path()), std::nullopt);
        Preferences::Open(folder.path() / "preferences.json");
        Node* managers = Node::Create("Managers");
        data = managers->AddComponent<DataMngr>(managers->AddComponent<PrefabStore>());
        data->GetUserData(nullptr);
        RunFrames(2);
    }
    User& user() { return *data->user(); }

    const Path shippedContent = Content::Folder();
    TempFolder content;
    TempFolder folder;
    DataMngr* data = nullptr;
};

}  // namespace Ostrevan::Outgame
