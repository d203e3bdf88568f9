#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"

namespace Ostrevan::Ingame::Setting {
class MapSetting;
class ThemeSetting;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class UseMapBoard;

// Puts a theme on a stage: loads the trap pieces that the theme needs, hands the stage's blocks the theme's builder
// and has the editor's board re-skin its pieces. It lives on the object of the stage's battle builder, so it serves
// the editor and the battles that follow it on the same stage. Theme settings are made once per theme and kept under
// its node for as long as it lives.
class UseMapThemeMngr : public Component {
public:
    int GetThemeId() const { return _themeId; }

    // Without a board only the blocks follow.
    Task InitThemeAsync(int themeId, Setting::MapSetting* mapSetting, UseMapBoard* board);
    void InitTheme(int themeId, Setting::MapSetting* mapSetting, UseMapBoard* board);
    // The theme that the player picked. The board may be gone by the time its pieces are loaded, and then only the
    // blocks follow; the requesting mark is taken down in any case.
    Task ChangingTheme(int themeId, Setting::MapSetting* mapSetting, std::weak_ptr<UseMapBoard> board);
    void ChangeTheme(int themeId, Setting::MapSetting* mapSetting, std::weak_ptr<UseMapBoard> board);
    // In a battle, the stage's start walls, authored in `fromThemeId`, become those of `toThemeId`.
    void ChangeStartWall(int toThemeId, int fromThemeId, Node* monsterRoot);

    Setting::ThemeSetting* GetThemeSetting(int themeId);
    Setting::ThemeSetting* MakeThemeSetting(int themeId);

private:
    int _themeId = 0;
    std::map<int, Handle<Setting::ThemeSetting>> _themeSettingDic;
};

}  // namespace Ostrevan::Ingame::UseMap
