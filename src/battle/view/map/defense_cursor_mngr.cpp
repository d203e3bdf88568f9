/*
 * Creates cursors under one parent and remembers the shown one in a handle, so that it can be
 * hidden before another appears.
 */
#include "battle/view/map/defense_cursor_mngr.h"

#include "engine/scene/templates.h"

namespace Ostrevan::Ingame::View {

using Setting::DefenseCursor;

DefenseCursor* DefenseCursorMngr::MakeCursor(DefenseCursor* cursorPrefab) {
    if (!cursorPrefab) return nullptr;
    Node* obj = Instantiate(cursorPrefab->node(), _parentTr);
    obj->SetActive(false);
    return obj->GetComponent<DefenseCursor>();
}

void DefenseCursorMngr::ShowCursor(DefenseCursor* cursor, Vec3 pos, bool canSummon) {
    // Comes before the null check, so showing null hides the current cursor. The cursor already
    // shown is only moved, not switched off and on.
    if (cursor != _curCursor.get()) HideCursor();
    if (!cursor) return;
    cursor->node()->SetPosition(pos + cursor->offset);
    SetActive(cursor->canSummonFx, canSummon);
    SetActive(cursor->cannotSummonFx, !canSummon);
    cursor->node()->SetActive(true);
    _curCursor = cursor;
}

void DefenseCursorMngr::HideCursor() {
    if (_curCursor) _curCursor->node()->SetActive(false);
    _curCursor = nullptr;
}

}  // namespace Ostrevan::Ingame::View
