#pragma once

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "publisher/catalogue/more_game_data.h"

namespace Ostrevan::Outgame {

// One slot of the cross-promotion screen: an app's icon on the slot's background, marked when the app is on the
// device. A tap opens the app's page in the store.
class MoreGamePackage : public Component {
public:
    // Without any of the three the slot hides.
    void Set(std::shared_ptr<Palunex::MoreGame_PackageInfo> data, std::shared_ptr<Texture> background,
             std::shared_ptr<Texture> gotIt);
    void Hide();
    void OnClicked();

    const std::shared_ptr<Palunex::MoreGame_PackageInfo>& data() const { return _data; }

    OSV_FIELDS(Optional(_background), Optional(_icon), Optional(_gotIt), Optional(_button))

private:
    void OnCreate() override;

    Handle<Picture> _background, _icon, _gotIt;
    Handle<Button> _button;
    std::shared_ptr<Palunex::MoreGame_PackageInfo> _data;
};

}  // namespace Ostrevan::Outgame
