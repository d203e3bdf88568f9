/*
 * Connects the floor mode buttons to the editor's setting handler and lights the indicator of the
 * current mode. Init passes down through the nested groups, each adding its part, until every
 * button holds a full combination of mode, direction and up or down. ShowMode takes the same path,
 * and groups that do not match receive None, which switches their indicators off.
 */
#include "mapeditor/panel/floor_button_set.h"

#include "engine/ui/button.h"
#include "mapeditor/handler/use_map_setting_handler.h"

namespace Ostrevan::Ingame::UseMap {

void ModeAndButton::Init(FloorButtonSet* set, FloorModeType modeType, FloorSlopeDirType dirType,
                         FloorUpDownType upDownType) {
    // Either part may be absent; with neither there is nothing to connect.
    if (!mode && !button) return;
    // The click keeps a handle instead of the raw pointer and tests it when it fires, so it does
    // nothing once the handle is empty.
    const auto click = [handle = Handle<FloorButtonSet>(set), modeType, dirType, upDownType] {
        if (handle) handle->OnClickFloorButton(modeType, dirType, upDownType);
    };
    if (mode) {
        mode->onClick.Add(set, click);
        // Indicators start hidden, as no mode is on yet.
        mode->node()->SetActive(false);
    }
    if (button) button->onClick.Add(set, click);
}

void ModeAndButton::ShowMode(bool onOff) {
    SetActive(mode, onOff);
}

void UpDownSet::Init(FloorButtonSet* set, FloorModeType modeType, FloorSlopeDirType dirType) {
    up.Init(set, modeType, dirType, FloorUpDownType::Up);
    down.Init(set, modeType, dirType, FloorUpDownType::Down);
}

// None matches neither side, so it hides both indicators.
void UpDownSet::ShowMode(FloorUpDownType upDownType) {
    up.ShowMode(upDownType == FloorUpDownType::Up);
    down.ShowMode(upDownType == FloorUpDownType::Down);
}

void DirUpDownSet::Init(FloorButtonSet* set, FloorModeType modeType) {
    east.Init(set, modeType, FloorSlopeDirType::East);
    west.Init(set, modeType, FloorSlopeDirType::West);
    south.Init(set, modeType, FloorSlopeDirType::South);
    north.Init(set, modeType, FloorSlopeDirType::North);
}

void DirUpDownSet::ShowMode(FloorSlopeDirType dirType, FloorUpDownType upDownType) {
    // All four directions are updated on each call, which clears the one lit before: for West and
    // Up, west receives Up and the others None.
    east.ShowMode(dirType == FloorSlopeDirType::East ? upDownType : FloorUpDownType::None);
    west.ShowMode(dirType == FloorSlopeDirType::West ? upDownType : FloorUpDownType::None);
    south.ShowMode(dirType == FloorSlopeDirType::South ? upDownType : FloorUpDownType::None);
    north.ShowMode(dirType == FloorSlopeDirType::North ? upDownType : FloorUpDownType::None);
}

void DirSet::Init(FloorButtonSet* set, FloorModeType modeType) {
    // Turning a slope has no up or down part, so None fills that place.
    east.Init(set, modeType, FloorSlopeDirType::East, FloorUpDownType::None);
    west.Init(set, modeType, FloorSlopeDirType::West, FloorUpDownType::None);
    south.Init(set, modeType, FloorSlopeDirType::South, FloorUpDownType::None);
    north.Init(set, modeType, FloorSlopeDirType::North, FloorUpDownType::None);
}

void DirSet::ShowMode(FloorSlopeDirType dirType) {
    east.ShowMode(dirType == FloorSlopeDirType::East);
    west.ShowMode(dirType == FloorSlopeDirType::West);
    south.ShowMode(dirType == FloorSlopeDirType::South);
    north.ShowMode(dirType == FloorSlopeDirType::North);
}

void FloorButtonSet::Init() {
    floor.Init(this, FloorModeType::Floor, FloorSlopeDirType::None);
    oneThirdSlope.Init(this, FloorModeType::OneThirdSlope);
    oneSecondSlope.Init(this, FloorModeType::OneSecondSlope);
    slopeDir.Init(this, FloorModeType::SlopeDir);
}

// Passes the click on without changing an indicator itself; without a handler the click is
// dropped.
void FloorButtonSet::OnClickFloorButton(FloorModeType modeType, FloorSlopeDirType dirType, FloorUpDownType upDownType) {
    if (IUseMapSettingHandler* handler = UseMapSettingHandler::instance()) {
        handler->ClickFloorButton(modeType, dirType, upDownType);
    }
}

void FloorButtonSet::ShowMode(FloorModeType modeType, FloorSlopeDirType dirType, FloorUpDownType upDownType) {
    const auto none = FloorUpDownType::None;
    // For OneThirdSlope, East and Up, just oneThirdSlope.east.up lights. The half slope group also
    // receives East, but with None, so it stays dark.
    floor.ShowMode(modeType == FloorModeType::Floor ? upDownType : none);
    oneThirdSlope.ShowMode(dirType, modeType == FloorModeType::OneThirdSlope ? upDownType : none);
    oneSecondSlope.ShowMode(dirType, modeType == FloorModeType::OneSecondSlope ? upDownType : none);
    slopeDir.ShowMode(modeType == FloorModeType::SlopeDir ? dirType : FloorSlopeDirType::None);
}

void FloorButtonSet::ClearAllModes() {
    ShowMode(FloorModeType::None, FloorSlopeDirType::None, FloorUpDownType::None);
}

}  // namespace Ostrevan::Ingame::UseMap
