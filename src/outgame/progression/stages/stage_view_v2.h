/*
 * Declares a reusable stage cell with its state and scene parts. Set fills it, and a later Set or
 * HideView overwrites the id, level and lock that the getters answer. Selection is kept apart and
 * changes only through SetSelected.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Outgame {

// One stage of a stage list: its level, its stars, and whether it can be played yet.
class StageViewV2 : public Component {
public:
    static constexpr float SelectedScale = 1.3f;
    static inline const Color _onColor{1, 1, 1, 1};
    static inline const Color _offColor{0.5f, 0.5f, 0.5f, 1};

    // With star at 2, the first two entries of _stars show and the rest are hidden.
    void Set(int id, int maxPlayableLevel, int star, int currentPlayLevel);
    void SetSelected(bool isSelected);
    void HideView();
    void SetClickHandler(std::function<void(StageViewV2*)> clickHandler) { _clickHandler = std::move(clickHandler); }
    int GetId() const { return _id; }
    int GetLevel() const { return _level; }
    bool IsLocked() const { return _locked; }
    bool IsSelected() const { return _selected; }

    OSV_FIELDS(Optional(_scaleAnchor), Optional(_buttonHandler), Optional(_levelLabel), _stars, Optional(_fx_locked),
               Optional(_fx_nextStage))

private:
    void OnCreate() override;

    // When null, the cell's own node is scaled instead.
    Handle<Node> _scaleAnchor;
    Handle<ButtonHandler> _buttonHandler;
    Handle<Label> _levelLabel;
    std::vector<Handle<Sprite>> _stars;
    Handle<Node> _fx_locked, _fx_nextStage;

    // An id of -1 and a level of 0 mark an empty cell, which also counts as locked.
    int _id = -1;
    int _level = 0;
    bool _locked = true;
    bool _selected = false;
    std::function<void(StageViewV2*)> _clickHandler;
};

}  // namespace Ostrevan::Outgame
