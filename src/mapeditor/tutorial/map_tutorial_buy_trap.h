#pragma once

#include "mapeditor/tutorial/map_tutorial.h"

namespace Ostrevan::Outgame::Legacy {
class BuyCard;
}  // namespace Ostrevan::Outgame::Legacy

namespace Ostrevan::Ingame::UseMap {

// Leads the player to pick the free traps that the profile grants in the purchase pop-up. The pop-up's cancel button
// is held off until the picks are made, so the player can still leave while the request is out.
class MapTutorialBuyTrap : public MapTutorial {
public:
    void InitTutorial() override;
    void StopTutorial() override;
    void PlayTutorial() override;
    void PopupChanged(Node* onPopup) override;

    // Told by the pop-up.
    void SetSelectedCount(int count);
    void BuyCompleted();
    void Skip_Tutorial();

    OSV_DERIVED_FIELDS(OutgameTutorial, Optional(_mode), Optional(_buyTrap), _messageLocalId)
    OSV_METHODS(Skip_Tutorial)

private:
    void UpdateArrow();
    void CancelOnOff(bool onOff);
    Node* PopupNode() const;

    Handle<MapSettingMode> _mode;
    Handle<Outgame::Legacy::BuyCard> _buyTrap;
    int _messageLocalId = 0;
    bool _on = false;
    bool _popupSeen = false;
};

}  // namespace Ostrevan::Ingame::UseMap
