#pragma once

#include <string>

#include "mapeditor/tutorial/map_tutorial.h"
#include "mapeditor/tutorial/map_tutorial_arrow_anchor.h"

namespace Ostrevan::Ingame::UseMap {

class TrapButton;

// A step that teaches placing a number of units of one palette entry. The arrow leads to the entry until the player
// is in its trap mode, then to the next block where the unit can go.
class MapTutorialPlacement : public MapTutorial {
public:
    void StopTutorial() override;
    void PlayTutorial() override;
    void TrapModeChanged() override;
    void PopupChanged(Node* onPopup) override;
    void SetNextAllocableBlock(Node* blockTr) override { _nextAllocableBlock = blockTr; }

    int GetCount() const { return _count; }
    bool IsOn() const { return _on; }

protected:
    // The palette entry taught, or none; and whether the trap-mode indicator shows another entry than it.
    virtual TrapButton* FindEntry() = 0;
    virtual bool IsOtherEntry(const TrapButton* indicator, const TrapButton* entry) const = 0;
    virtual const char* DefaultMessage() const = 0;

    void AddCount(int add);

    Handle<MapSettingMode> _mode;
    int _totalCount = 0;
    int _messageLocalId = 0;
    bool _on = false;
    int _count = 0;
    Handle<TrapButton> _entry;
    bool _canArrowToBlock = false;
    Handle<Node> _nextAllocableBlock;
    MapTutorialArrowAnchor _arrowAnchor;

private:
    void OnLateUpdate() override;
    void UpdateArrow(bool popupOn);
};

// Teaches laying ground blocks.
class MapTutorialGround : public MapTutorialPlacement {
public:
    void GroundAdded(int add) override;

    OSV_DERIVED_FIELDS(OutgameTutorial, Optional(_mode), _totalCount, _messageLocalId)

protected:
    TrapButton* FindEntry() override;
    bool IsOtherEntry(const TrapButton* indicator, const TrapButton* entry) const override;
    const char* DefaultMessage() const override { return "Ground"; }
};

// Teaches placing traps of one id.
class MapTutorialTrap : public MapTutorialPlacement {
public:
    static constexpr int DefaultTrapId = 3003;

    void TrapAdded(int trapId, int add) override;

    OSV_DERIVED_FIELDS(OutgameTutorial, Optional(_mode), _totalCount, _messageLocalId, _trapId)

protected:
    TrapButton* FindEntry() override;
    bool IsOtherEntry(const TrapButton* indicator, const TrapButton* entry) const override;
    const char* DefaultMessage() const override { return "Trap"; }

private:
    int _trapId = DefaultTrapId;
};

}  // namespace Ostrevan::Ingame::UseMap
