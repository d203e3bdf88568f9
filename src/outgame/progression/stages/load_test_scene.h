#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Ostrevan::Outgame {

class AdventureMode;
class OpenBox;

// Starts a test battle from a control of its template, and brings the outgame back after it.
class LoadTestScene : public Component {
public:
    void Load();

    OSV_FIELDS(sceneId, Optional(openBox))
    OSV_METHODS(Load)

    int sceneId = 0;
    Handle<OpenBox> openBox;

private:
    void OnDestroy() override;
    void OnClosed();
    void Finish();

    bool _locked = false;
};

// Only holds its template's mode grid and adventure picker.
class SinglePlayerMode : public Component {
public:
    OSV_FIELDS(Optional(modeGrid), Optional(adventureMode))

    Handle<Node> modeGrid;
    Handle<AdventureMode> adventureMode;
};

}  // namespace Ostrevan::Outgame
