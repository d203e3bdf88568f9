/*
 * Binds one app of the catalogue to a slot and opens that app's page on a tap.
 */
#include "outgame/shell/overlays/more_game_package.h"

#include "publisher/catalogue/more_game_mngr.h"

namespace Ostrevan::Outgame {

void MoreGamePackage::OnCreate() {
    if (_button) _button->onClick.Add(this, [this] { OnClicked(); });
}

void MoreGamePackage::Set(std::shared_ptr<Palunex::MoreGame_PackageInfo> data, std::shared_ptr<Texture> background,
                          std::shared_ptr<Texture> gotIt) {
    // Tested before anything is assigned, so a slot that hides here keeps its earlier app and
    // pictures.
    if (!data || !background || !gotIt) return Hide();
    _data = std::move(data);
    if (_background) _background->SetTexture(std::move(background));
    if (_gotIt) {
        _gotIt->SetTexture(std::move(gotIt));
        // Decided at every Set, so a reused slot does not keep the mark of its previous app.
        _gotIt->node()->SetActive(_data->installed());
    }
    if (_icon) _icon->SetTexture(_data->texture());
    node()->SetActive(true);
}

void MoreGamePackage::Hide() {
    node()->SetActive(false);
}

void MoreGamePackage::OnClicked() {
    if (_data) Palunex::MoreGameMngr::OpenMoregameUrl(_data->package);
}

}  // namespace Ostrevan::Outgame
