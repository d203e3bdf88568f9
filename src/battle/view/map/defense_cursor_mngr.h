#pragma once

#include "battle/setup/records/defense_cursor.h"

namespace Ostrevan::Ingame::View {

// Makes the placement cursors of a defence battle and shows at most one of them.
class DefenseCursorMngr {
public:
    explicit DefenseCursorMngr(Node* parent) : _parentTr(parent) {}

    // A hidden instance of the template, owned by the parent node.
    Setting::DefenseCursor* MakeCursor(Setting::DefenseCursor* cursorPrefab);
    void ShowCursor(Setting::DefenseCursor* cursor, Vec3 pos, bool canSummon);
    void HideCursor();
    void ResetMngr() { HideCursor(); }

private:
    Handle<Node> _parentTr;
    Handle<Setting::DefenseCursor> _curCursor;
};

}  // namespace Ostrevan::Ingame::View
