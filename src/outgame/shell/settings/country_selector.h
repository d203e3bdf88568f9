#pragma once

#include <functional>

#include "core/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"

namespace Ostrevan::Outgame {

// One language of the list, under its own name.
class CountryButton : public Component {
public:
    Handle<Button> button;
    Handle<Label> label;
    Localization language = Localization::english;
    OSV_FIELDS(button, label, language)
};

// Shows the current language, and opens the list that switches it.
class CountrySelector : public Component {
public:
    void SetClickHandler(std::function<void(Localization)> setLocal) { _setLocal = std::move(setLocal); }
    bool IsListShown() const { return _selectableRoot && _selectableRoot->IsActive(); }
    void HideCountryList() { SetActive(_selectableRoot, false); }
    void OnClickButton() { SetActive(_selectableRoot, !IsListShown()); }
    void OnSelectCountry(int buttonIndex);
    void ShowSelectedCountry(const CountryButton* countryButton);
    void SetCountryButtonSelected(int buttonIndex, bool selected);
    // English stands in for a language without a button, and the last button for English; -1 without any.
    int GetCountryButtonIndex(Localization local) const;

    OSV_FIELDS(_selectableRoot, _button, _label, _countryGrid, _selectedSprite, _defaultSprite)
    OSV_METHODS(HideCountryList)

private:
    void OnCreate() override;
    void OnEnable() override;
    CountryButton* CountryAt(int index) const;

    Handle<Node> _selectableRoot;
    Handle<Button> _button;
    Handle<Label> _label;
    Handle<Grid> _countryGrid;
    std::string _selectedSprite = "button_x_bg_on";
    std::string _defaultSprite = "button_x_bg";

    std::vector<Handle<CountryButton>> _countries;
    int _selectedIndex = -1;
    std::function<void(Localization)> _setLocal;
};

}  // namespace Ostrevan::Outgame
