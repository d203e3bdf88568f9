/*
 * Plays one box opening and reports the moment the lid comes off. Show loads the sprites and
 * restarts the tweens, OnUpdate then watches the opening tween's factor, and Hide runs the
 * callback if that moment never came. Without the icon or the opening tween OnUpdate does nothing,
 * so the callback waits for Hide.
 */
#include "outgame/shop/box/box_open_v2.h"

#include "core/tables/db_shop.h"
#include "engine/scene/node.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

void BoxOpenV2::OnCreate() {
    if (_boxOpenStartTween) _boxOpenStartTweenCtrl.emplace(std::vector<Handle<Tween>>{_boxOpenStartTween});
    _boxTweens.emplace(_boxIcon ? _boxIcon->node() : nullptr);
}

void BoxOpenV2::Show(int shopId, Action onOpened, Action onBgClicked) {
    _onOpened = nullptr;
    // The plain handler takes the place of any indexed one.
    if (_background) _background->SetClickHandler(std::move(onBgClicked));
    const DbShop* shop = DbShop::instance();
    const DbShop_Record* row = shop ? shop->GetRecord(shopId) : nullptr;
    if (_boxIcon && row) {
        _closedBoxSpriteName = row->GetStr(DbShop_Str::icon_closed);
        _openedBoxSpriteName = row->GetStr(DbShop_Str::icon_opened);
        _boxIcon->SetSpriteName(row->GetStr(DbShop_Str::icon));
    }
    // Created only once the object is first shown: the groups are made then.
    node()->SetActive(true);
    if (_boxTweens) _boxTweens->PlayAllForward();
    if (_boxOpenStartTweenCtrl) _boxOpenStartTweenCtrl->PlayAllForward();
    // Forces the next update to set sprite and effect even if the lid state is the same as after
    // the last showing.
    _badOpenedBoxSprite = true;
    // Stored only once the tweens are back at their start, so the end state of an earlier opening
    // cannot fire it.
    _onOpened = std::move(onOpened);
}

void BoxOpenV2::Hide() {
    node()->SetActive(false);
    // Runs after the object is hidden, so a callback that calls Show again is not undone.
    Fire(_onOpened);
}

void BoxOpenV2::OnUpdate() {
    if (!_boxIcon || !_boxOpenStartTween) return;
    // At the default 0.4 the lid comes off two fifths of the way through the tween.
    const bool opened = _boxOpenStartTween->tweenFactor() >= _boxSpriteChangeFactor;
    if (opened) Fire(_onOpened);
    if (opened == _openedBoxSprite && !_badOpenedBoxSprite) return;
    _badOpenedBoxSprite = false;
    _openedBoxSprite = opened;
    SetActive(_openedFx.get(), opened);
    const std::string& spriteName = opened ? _openedBoxSpriteName : _closedBoxSpriteName;
    if (!spriteName.empty()) _boxIcon->SetSpriteName(spriteName);
}

}  // namespace Ostrevan::Outgame
