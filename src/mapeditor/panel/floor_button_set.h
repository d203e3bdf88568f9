#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "mapeditor/panel/floor_mode.h"

namespace Ostrevan::inline Engine {
class Button;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::UseMap {

class FloorButtonSet;

// One floor mode's button, and the indicator that shows the mode is on. The indicator is clickable too, and sends the
// same mode, so that tapping it switches the mode off.
struct ModeAndButton {
    Handle<Button> mode;
    Handle<Button> button;

    OSV_FIELDS(Optional(mode), Optional(button))

    void Init(FloorButtonSet* set, FloorModeType modeType, FloorSlopeDirType dirType, FloorUpDownType upDownType);
    void ShowMode(bool onOff);
};

// Raising and lowering, or a slope's two ways.
struct UpDownSet {
    ModeAndButton up;
    ModeAndButton down;

    OSV_FIELDS(up, down)

    void Init(FloorButtonSet* set, FloorModeType modeType, FloorSlopeDirType dirType);
    void ShowMode(FloorUpDownType upDownType);
};

// A slope's two ways in each of the four directions.
struct DirUpDownSet {
    UpDownSet east;
    UpDownSet west;
    UpDownSet south;
    UpDownSet north;

    OSV_FIELDS(east, west, south, north)

    void Init(FloorButtonSet* set, FloorModeType modeType);
    void ShowMode(FloorSlopeDirType dirType, FloorUpDownType upDownType);

private:
    UpDownSet* Get(FloorSlopeDirType dirType);
};

// The four directions that a slope can be turned to.
struct DirSet {
    ModeAndButton east;
    ModeAndButton west;
    ModeAndButton south;
    ModeAndButton north;

    OSV_FIELDS(east, west, south, north)

    void Init(FloorButtonSet* set, FloorModeType modeType);
    void ShowMode(FloorSlopeDirType dirType);
};

// The panel's buttons that choose a floor mode (raise or lower a floor, lay a third or a half slope in a direction,
// turn a slope) and the indicators of the mode that is on. A click goes to the editor controller, which toggles the
// mode and shows the result back through the panel.
class FloorButtonSet : public Component {
public:
    void Init();
    void OnClickFloorButton(FloorModeType modeType, FloorSlopeDirType dirType, FloorUpDownType upDownType);
    // Shows the indicator of exactly that mode and hides every other.
    void ShowMode(FloorModeType modeType, FloorSlopeDirType dirType, FloorUpDownType upDownType);
    void ClearAllModes();

    UpDownSet floor;
    DirUpDownSet oneThirdSlope;
    DirUpDownSet oneSecondSlope;
    DirSet slopeDir;

    OSV_FIELDS(floor, oneThirdSlope, oneSecondSlope, slopeDir)
};

}  // namespace Ostrevan::Ingame::UseMap
