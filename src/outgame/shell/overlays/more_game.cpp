/*
 * Deals the catalogue's apps to the slots and dresses the frame with the catalogue's pictures.
 * Show turns the node on and calls FillSlots; after the first deal that succeeds, it sets the
 * frame's pictures once. Where the deal fails, the screen turns itself off and reports through the
 * handler kept by SetHandlers, which therefore has to run before Show.
 */
#include "outgame/shell/overlays/more_game.h"

#include "engine/services/settings.h"
#include "engine/text/unicode.h"
#include "publisher/catalogue/more_game_mngr.h"

namespace Ostrevan::Outgame {

namespace {

using Etc = Palunex::MoreGame_Data::MoreGame_Etc;

Handle<Picture> PictureOn(const Component* button) {
    return button ? Handle<Picture>(button->node()->GetComponent<Picture>()) : Handle<Picture>();
}

// A type without an entry gives a null texture. For the slot background or the mark, that makes
// every slot hide itself in Set.
std::shared_ptr<Texture> TextureOf(const Palunex::MoreGame_Data& data, Etc type) {
    Palunex::MoreGame_EtcInfo* info = data.GetEtcInfo(type);
    return info ? info->texture() : nullptr;
}

void ShowImage(const Handle<Picture>& picture, const Palunex::MoreGame_Data& data, Etc type) {
    if (picture) picture->SetTexture(TextureOf(data, type));
}

// Letter case is ignored, so "com.Foo.Bar" and "com.foo.bar" count as the same app.
bool IsOwnApp(const std::string& package) {
    return Unicode::ToLower(package) == Unicode::ToLower(Settings::Get("packageId").AsString());
}

}  // namespace

void MoreGame::OnCreate() {
    _closeTex = PictureOn(_close);
    _moreTex = PictureOn(_more);
    _startTex = PictureOn(_start);
    if (_more) _more->onClick.Add(this, [this] { MoreButton(); });
    for (MoreGamePackage* slot : node()->GetComponentsInChildren<MoreGamePackage>(true)) _packages.emplace_back(slot);
}

void MoreGame::SetHandlers(std::function<void()> close, std::function<void()> closedItself) {
    if (_close) _close->SetClickHandler(close);
    if (_start) _start->SetClickHandler(close);
    _closedItself = std::move(closedItself);
}

void MoreGame::Show() {
    node()->SetActive(true);
    // The flag is set only after a successful deal, so a showing that closed itself leaves the
    // pictures to a later one.
    if (!FillSlots() || _imagesSet) return;
    _imagesSet = true;
    SetImages();
}

void MoreGame::Close() {
    node()->SetActive(false);
}

void MoreGame::MoreButton() {
    Palunex::MoreGameMngr::OpenMoregameDeveloperPage();
}

// The game's own app is passed over, so a list of exactly as many apps as slots that holds it is one short.
bool MoreGame::FillSlots() {
    const std::shared_ptr<Palunex::MoreGame_Data>& data = Palunex::MoreGameMngr::instance()->data();
    if (!data) return CloseItself(), false;
    const std::vector<std::shared_ptr<Palunex::MoreGame_PackageInfo>>& apps = data->GetRandomPackageInfos();
    if (_packages.size() > apps.size()) return CloseItself(), false;
    const std::shared_ptr<Texture> background = TextureOf(*data, Etc::IconBackground);
    const std::shared_ptr<Texture> gotIt = TextureOf(*data, Etc::GotIt);
    size_t position = 0;
    for (const Handle<MoreGamePackage>& slot : _packages) {
        // Once the own app is skipped, position runs one ahead of the slots: with it at index 1,
        // the first three slots take apps 0, 2 and 3. A null entry is not skipped; it goes to Set,
        // which hides that slot.
        if (position < apps.size() && apps[position] && IsOwnApp(apps[position]->package)) ++position;
        if (position >= apps.size()) return CloseItself(), false;
        if (slot) slot->Set(apps[position], background, gotIt);
        ++position;
    }
    return true;
}

void MoreGame::SetImages() {
    const std::shared_ptr<Palunex::MoreGame_Data>& data = Palunex::MoreGameMngr::instance()->data();
    if (!data) return CloseItself();
    ShowImage(_background, *data, Etc::Background);
    ShowImage(_closeTex, *data, Etc::X_button);
    ShowImage(_moreTex, *data, Etc::More_button);
    ShowImage(_startTex, *data, Etc::Start_button);
}

// The controller hears of it, so that the overlay does not stay open behind a hidden screen.
void MoreGame::CloseItself() {
    node()->SetActive(false);
    // Runs from a local copy, so the function stays alive even if the call replaces the stored
    // handler.
    const std::function<void()> closedItself = _closedItself;
    if (closedItself) closedItself();
}

}  // namespace Ostrevan::Outgame
