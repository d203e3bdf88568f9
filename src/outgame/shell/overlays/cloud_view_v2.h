/*
 * Declares the steps of a cloud save or load and the view that draws them. The controller passes
 * each step to Show, and a false result keeps it from going on with that step.
 */
#pragma once

#include "core/text/qel_localization.h"
#include "engine/ui/grid.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Outgame {

// Save and Load are the steps that wait for the cloud; the others follow from its answer or from
// the player's.
enum class CloudProcess {
    Save,
    Saved,
    SaveConflict,
    Load,
    Loaded,
    LoadConflict,
    LoadConflictLoaded,
    SaveError,
    LoadError
};

// The wait for the cloud, and then its answer or its question.
class CloudViewV2 : public Component {
public:
    // Text ids for the warning part. LoadConflictLoaded has none, as Show leaves the view alone
    // for it.
    static constexpr int LOCAL_SAVE_DONE = 3057;
    static constexpr int LOCAL_SAVE_FAILED = 3058;
    static constexpr int LOCAL_LOAD_FAILED = 3059;
    static constexpr int LOCAL_SAVE_CONFLICT = 3048;
    static constexpr int LOCAL_LOAD_CONFLICT = 3056;
    static constexpr int LOCAL_LOADED = 3060;

    void SetClickHandlers(std::function<void()> yes, std::function<void()> no);
    bool Show(CloudProcess type);
    void Hide() { node()->SetActive(false); }

    OSV_FIELDS(_waitingRoot, _warningRoot, _grid, _yes, _no, _label)

private:
    // Shows exactly one of the two roots: the waiting one for true, the warning one for false.
    bool ShowPart(bool waiting);
    bool ShowMessage(int localId, bool isQuestion);

    Handle<Node> _waitingRoot, _warningRoot;
    Handle<Grid> _grid;
    Handle<ButtonHandler> _yes, _no;
    Handle<QelLocalization> _label;
};

}  // namespace Ostrevan::Outgame
