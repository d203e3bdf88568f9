#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "outgame/shell/widgets/day_limit.h"

namespace Ostrevan::inline Engine {
class Grid;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::UseMap {

class ThemeButton;

// The theme selector: one button for each theme of its league in the theme table. Tapping an owned theme asks for
// the change, tapping a buy button asks the data manager to buy it, tapping the background closes the selector.
// A choice blocks further taps until the selector is shown again; closing works even while a purchase is out.
class ThemeSelect : public Component {
public:
    using ThemeChanger = std::function<void(int themeId)>;
    using SuccessCallback = std::function<void(bool success)>;
    using Callback = std::function<void()>;

    void MakeThemeButton(ThemeButton* theme);
    void SetHandlers(ThemeChanger themeChanger, SuccessCallback onBuyComplete, Callback onClose);
    void SetCurTheme(int themeId) { _curThemeId = themeId; }
    void OnToggle(ThemeButton* theme);
    void OnBuy(ThemeButton* theme);
    void BuyResponse(bool success);
    void OnClickBackground();
    static bool HasTheme(int userThemes, int themeId);
    void UpdateThemes();

    OSV_FIELDS(_leagueType, Optional(_grid), Optional(_prefab))
    OSV_METHODS(OnClickBackground)

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    std::vector<ThemeButton*> ListButtons() const;
    int GetUserThemes() const;
    void FallBack();

    Outgame::LeagueType _leagueType = Outgame::LeagueType::Racing;
    Handle<Grid> _grid;
    Handle<ThemeButton> _prefab;
    ThemeChanger _themeChanger;
    SuccessCallback _onBuyComplete;
    Callback _onClose;
    int _curThemeId = 0;
    bool _onBuy = false;
    bool _onToggle = false;
    bool _onExit = false;
};

}  // namespace Ostrevan::Ingame::UseMap
