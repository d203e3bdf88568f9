#pragma once

#include "outgame/shell/widgets/dialog_view_v2.h"

namespace Ostrevan::Outgame {

// The dialog of the go-to-shop offer: one text for gold, one for both gem kinds.
class SuggestViewV2 : public Component {
public:
    SuggestViewV2();

    void SetClickHandlers(DialogViewV2::ClickHandler yesClickHandler, DialogViewV2::ClickHandler noClickHandler,
                          DialogViewV2::ClickHandler backClickHandler);
    bool Show(DialogViewV2::Type type);
    void Hide();

    OSV_FIELDS(_dialog, _toShopGemInfo, _toShopGoldInfo, _panelDepth)

private:
    Handle<DialogViewV2> _dialog;
    DialogViewV2::Info _toShopGemInfo;
    DialogViewV2::Info _toShopGoldInfo;
    int _panelDepth = 640;
};

}  // namespace Ostrevan::Outgame
