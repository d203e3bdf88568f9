/*
 * Lists the themes of one league type, lets the player choose or buy one, and reports through the
 * callbacks given to SetHandlers. UpdateThemes fills the buttons on each enable and again after a
 * successful purchase. The flags _onBuy, _onToggle and _onExit keep actions from overlapping;
 * OnEnable clears all three.
 */
#include "mapeditor/ui/theme_select.h"

#include "core/tables/db_theme.h"
#include "engine/scene/templates.h"
#include "engine/ui/grid.h"
#include "mapeditor/ui/theme_button.h"
#include "player/data_mngr.h"
#include "player/league.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Ingame::UseMap {

void ThemeSelect::OnCreate() {
    std::vector<ThemeButton*> buttons = ListButtons();
    // Wires the buttons that the template already holds; UpdateThemes wires the ones it adds.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) MakeThemeButton(*it);
}

void ThemeSelect::OnEnable() {
    _onBuy = _onToggle = _onExit = false;
    UpdateThemes();
}

std::vector<ThemeButton*> ThemeSelect::ListButtons() const {
    return _grid ? _grid->node()->GetComponentsInChildren<ThemeButton>(true) : std::vector<ThemeButton*>();
}

void ThemeSelect::MakeThemeButton(ThemeButton* theme) {
    if (!theme) return;
    // The button is held by a handle, so OnToggle and OnBuy get null once it is gone and return.
    theme->SetHandlers([this, theme = Handle(theme)] { OnToggle(theme.get()); },
                       [this, theme = Handle(theme)] { OnBuy(theme.get()); });
}

void ThemeSelect::SetHandlers(ThemeChanger themeChanger, SuccessCallback onBuyComplete, Callback onClose) {
    _themeChanger = std::move(themeChanger);
    _onBuyComplete = std::move(onBuyComplete);
    _onClose = std::move(onClose);
}

void ThemeSelect::OnToggle(ThemeButton* theme) {
    if (!theme || _onBuy || _onToggle || _onExit) return;
    if (!_themeChanger) return;
    // Stays set until the next OnEnable, so one opening makes one choice. Without a changer it is
    // not set at all.
    _onToggle = true;
    const ThemeChanger changer = _themeChanger;
    changer(theme->themeId());
}

void ThemeSelect::OnBuy(ThemeButton* theme) {
    if (!theme || _onBuy || _onToggle || _onExit) return;
    DataMngr* dataMngr = DataMngr::instance();
    if (!dataMngr) return;
    // Set before the request, so that BuyResponse can clear it even if the answer comes at once.
    _onBuy = true;
    dataMngr->BuyTheme(static_cast<int>(_leagueType), theme->themeId(), [self = Handle(this)](bool success) {
        if (self) self->BuyResponse(success);
    });
}

void ThemeSelect::BuyResponse(bool success) {
    // _onBuy is still set during the callback, so a choice or purchase started from inside it is
    // refused.
    if (const SuccessCallback onBuyComplete = _onBuyComplete) onBuyComplete(success);
    _onBuy = false;
    if (success) UpdateThemes();
}

// A purchase that never answers must not shut the player in: the background closes the selector even then.
void ThemeSelect::OnClickBackground() {
    if (_onToggle || _onExit) return;
    if (!_onClose) return;
    _onExit = true;
    const Callback onClose = _onClose;
    onClose();
}

bool ThemeSelect::HasTheme(int userThemes, int themeId) {
    // Theme ids count from 1 and bits from 0: userThemes 5, binary 101, holds themes 1 and 3. The
    // mask keeps the shift below 32, and ids 1 to 32 each have a bit of their own.
    const unsigned bit = static_cast<unsigned>(themeId - 1) & 31u;
    return ((static_cast<unsigned>(userThemes) >> bit) & 1u) != 0;
}

int ThemeSelect::GetUserThemes() const {
    const User* user = CurrentUser();
    const League* league = user ? user->GetLeague(static_cast<int>(_leagueType)) : nullptr;
    // Without a user or league the answer is 0, which shows the themes as locked.
    return league ? league->theme : 0;
}

void ThemeSelect::UpdateThemes() {
    if (!_grid) return FallBack();
    const std::vector<ThemeButton*> listed = ListButtons();
    size_t used = 0;
    bool reuse = true;
    bool added = false;
    bool shown = false;

    const DbTheme* table = DbTheme::instance();
    if (DataMngr::instance() && table && !table->GetKeys().empty()) {
        const int owned = GetUserThemes();
        for (const int id : table->GetKeys()) {
            if (table->GetInt(id, DbTheme_Int::league_type) != static_cast<int>(_leagueType)) continue;
            ThemeButton* button = nullptr;
            // Existing buttons are used up first, and new ones are made from the template after
            // that.
            if (reuse && used < listed.size()) {
                button = listed[used++];
            } else if (!_prefab) {
                // With no template to add more, the themes already placed stay; the fallback is
                // for when there are none.
                if (shown) return;
                return FallBack();
            } else {
                button = Instantiate(_prefab.get(), _grid->node());
                MakeThemeButton(button);
                reuse = false;
                added = true;
            }
            if (!button) continue;
            button->Set(id);
            button->Lock(!HasTheme(owned, id));
            button->SetSelected(id == _curThemeId);
            shown = true;
        }
    }
    // If a button was added, the listed ones had all been used, so there are no leftovers to hide.
    if (!added) {
        for (size_t index = used; index < listed.size(); ++index) listed[index]->Set(-1);
    }
    if (shown) {
        _grid->Reposition();
        return;
    }
    FallBack();
}

// With no theme to offer, the map keeps the first theme and the selector closes.
void ThemeSelect::FallBack() {
    // Called directly, past the busy flags. As UpdateThemes runs from OnEnable, the selector may
    // close itself while it is opening.
    if (const ThemeChanger changer = _themeChanger) changer(DbTheme::DefaultThemeId);
    node()->SetActive(false);
}

}  // namespace Ostrevan::Ingame::UseMap
