#pragma once

#include <functional>
#include <set>
#include <string>

#include "battle/view/common/view_fwd.h"

namespace Ostrevan {
class User;
}  // namespace Ostrevan

namespace Ostrevan::Ingame::Setting {
class TutorialData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::View {

// What the battle's builder asks of the battle UI. The UI manager implements it beside `IBattleUi`, through which it is
// found.
class IBattleSetupUi {
public:
    static IBattleSetupUi* instance();

    // The header of the battle.
    virtual void SetSingleMode() = 0;
    virtual void SetMultiMode() = 0;
    virtual void SetStageName(const std::string& stageName) = 0;
    virtual void SetStageLevelLimit(int level) = 0;
    virtual void SetLeaguePlayerInfo(const std::string& userName, int tierId, int point, const std::string& enemyName,
                                     int enemyTierId, int enemyPoint) = 0;
    virtual void StealOnOff(bool onOff) = 0;
    virtual void SetSprinterName(int index, const std::string& name) = 0;
    // Reads and clears the developers' switch for top-level units.
    virtual bool PopTestMaxLevel() = 0;

    // The card and trap panel of a league battle, where the UI has one.
    virtual void SetCardsAndTraps(int bossCardDotId, const std::set<int>& usedTrapUids, const User* user,
                                  int leagueType) = 0;
    virtual void SetCardsAndTraps(const Setting::TutorialData& tutorialData) = 0;

    // Shows the battle, and reports it to the scene manager.
    virtual void LoadIngameUI(bool hideStageStarter) = 0;
    virtual void SetHudEnabled(bool onOff) = 0;
    // Begins the sequence that opens the input and starts the clock.
    virtual void ShowStageStarter() = 0;

    // The look around the map before the battle. Without an explorer these do nothing.
    virtual bool HasExplorer() const = 0;
    virtual void ClearMapOwner() = 0;
    virtual void SetMapOwner(const std::string& name, int tierId, int gold, int key) = 0;
    virtual void StartExplorer(Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData,
                               std::function<void()> startHandler, std::function<void()> exitHandler, bool hasUnitRange,
                               float unitPosMin_x, float unitPosMax_x, float unitPosMin_z, float unitPosMax_z) = 0;

protected:
    ~IBattleSetupUi() = default;
};

}  // namespace Ostrevan::Ingame::View
