/*
 * Keeps the list of languages, the highlighted button and the label of the current language in
 * step. OnCreate gathers the buttons into _countries, and a position in that list is what the
 * other methods pass around as an index. Enabling the component selects the current language by
 * the same path as a tap, so _setLocal runs then too.
 */
#include "outgame/shell/settings/country_selector.h"

#include "core/text/local_mngr.h"
#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan::Outgame {

void CountrySelector::OnCreate() {
    if (_button) _button->onClick.Add(this, [this] { OnClickButton(); });
    if (!_countryGrid) return;
    for (CountryButton* country : _countryGrid->node()->GetComponentsInChildren<CountryButton>(true)) {
        // Taken before the push, so it equals the button's position; each click handler keeps its
        // own copy.
        const int index = static_cast<int>(_countries.size());
        _countries.push_back(country);
        if (country->button) country->button->onClick.Add(this, [this, index] { OnSelectCountry(index); });
    }
}

void CountrySelector::OnEnable() {
    const LocalMngr* languages = LocalMngr::instance();
    // With no buttons the index is -1, and the call only hides the list.
    OnSelectCountry(GetCountryButtonIndex(languages ? languages->GetLocalType() : Localization::english));
}

CountryButton* CountrySelector::CountryAt(int index) const {
    return index >= 0 && index < std::ssize(_countries) ? _countries[index].get() : nullptr;
}

void CountrySelector::OnSelectCountry(int buttonIndex) {
    HideCountryList();
    const CountryButton* country = CountryAt(buttonIndex);
    if (!country) return;
    if (buttonIndex != _selectedIndex) {
        // The exchange stores the new index and hands back the old one: going from 2 to 5, button
        // 2 gets the default sprite and button 5 the selected one. At first the old index is -1,
        // which CountryAt turns into null.
        SetCountryButtonSelected(std::exchange(_selectedIndex, buttonIndex), false);
        SetCountryButtonSelected(buttonIndex, true);
    }
    ShowSelectedCountry(country);
    Call(_setLocal, country->language);
}

void CountrySelector::SetCountryButtonSelected(int buttonIndex, bool selected) {
    const CountryButton* country = CountryAt(buttonIndex);
    if (country && country->button) country->button->SetNormalSprite(selected ? _selectedSprite : _defaultSprite);
}

void CountrySelector::ShowSelectedCountry(const CountryButton* countryButton) {
    if (!countryButton || !countryButton->label || !_label) return;
    const Label& name = *countryButton->label;
    // The font goes along with the text, since a name in one script may lack glyphs in the font of
    // another.
    _label->SetFont(name.font());
    _label->SetText(name.text());
    _label->SetFontSize(name.fontSize());
    _label->SetSpacing(name.spacing());
}

int CountrySelector::GetCountryButtonIndex(Localization local) const {
    int english = -1;
    int last = -1;
    // Runs from the back, so of two buttons for one language the later wins. With English, Korean
    // and French buttons, a request for German gives 0; without the English one it gives the last
    // index.
    for (int index = static_cast<int>(_countries.size()) - 1; index >= 0; --index) {
        const CountryButton* country = _countries[index];
        if (!country) continue;
        if (country->language == local) return index;
        if (country->language == Localization::english) english = std::max(english, index);
        last = std::max(last, index);
    }
    return english >= 0 ? english : last;
}

}  // namespace Ostrevan::Outgame
