#pragma once

// Components that developers bind to debug buttons. None of them is on the road of a normal battle.
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {
class Label;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::Control {

// Each of these five acts on the running battle, and does nothing outside one.
class TestKillBoss : public Component {
public:
    void DoTest();
    OSV_METHODS(DoTest)
};

class TestKillLeader : public Component {
public:
    void DoTest();
    OSV_METHODS(DoTest)
};

class TestKillWyvel : public Component {
public:
    void DoTest();
    OSV_METHODS(DoTest)
};

class TestKillMinions : public Component {
public:
    void DoTest();
    OSV_METHODS(DoTest)
};

// Wins with all three gold boxes.
class TestResultWin : public Component {
public:
    void DoTest();
    OSV_METHODS(DoTest)
};

// Races a sprint course against made-up opponents.
class TestSprint : public Component {
public:
    int _stageId = 0;
    // The outgame is shown again by the race's end itself; bind this to what restarts the outgame's music, which
    // stands on a higher floor.
    Event onIngameClosed;

    OSV_FIELDS(_stageId, onIngameClosed)

    void DoTest();
    void OnIngameClosed(bool win);
    OSV_METHODS(DoTest)
};

// Switches the faults that are injected into signing in and the cloud save, and lists those that are on.
class TestCloudSaveLoad : public Component {
public:
    Handle<Label> _label;

    OSV_FIELDS(Optional(_label))

    void ToggleSocialLoginFail();
    void ToggleCloudSaveFail();
    void ToggleCloudSaveIgnoreConflict();
    void ToggleCloudLoadFail();
    void ToggleCloudLoadIgnoreConflict();
    void ToggleCloudForceSaveFail();
    void ClearTest();
    void UpdateLabel();
    OSV_METHODS(ToggleSocialLoginFail, ToggleCloudSaveFail, ToggleCloudSaveIgnoreConflict, ToggleCloudLoadFail,
                ToggleCloudLoadIgnoreConflict, ToggleCloudForceSaveFail, ClearTest, UpdateLabel)
};

// Markers without behaviour.
class MapCombiner : public Component {};
class LabelFinder : public Component {};
class TileMapTester : public Component {};

class ComponentFinder : public Component {
public:
    std::string folderPath;
    Handle<Node> uiRoot;

    OSV_FIELDS(folderPath, Optional(uiRoot))
};

}  // namespace Ostrevan::Ingame::Control
