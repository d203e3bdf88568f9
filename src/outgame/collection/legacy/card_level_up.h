#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/collection/legacy/level_up_stat.h"
#include "outgame/shell/widgets/popup.h"

namespace Ostrevan::Outgame::Legacy {

// The older pop-up that celebrates an owned card's new level: its icon, its name with the level-up text, and a set of
// stat rows. Shown empty, it only blocks the input behind it.
class CardLevelUp : public Component {
public:
    // Does nothing for a card that the player does not own.
    void Set(int id);
    void Show();
    void Hide();
    void BlockInput();
    void SetFromLevel(int fromLevel);
    void ClearFromLevel();
    // Closes only a pop-up that shows a level-up.
    void ClickBackground();

    bool IsPlaying() const { return _onPlay; }

    Handle<Popup> popup;
    Handle<Node> background;
    Handle<Node> levelUpRoot;
    Handle<Sprite> icon;
    Handle<Label> nameLabel;
    OSV_FIELDS(Optional(popup), Optional(background), Optional(levelUpRoot), Optional(icon), Optional(nameLabel),
               Optional(_stats))
    OSV_METHODS(Show, Hide, BlockInput, ClickBackground)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<LevelUpStatSet> _stats;
    bool _onPlay = false;
    bool _hasFromLevel = false;
    int _fromLevel = 0;
};

}  // namespace Ostrevan::Outgame::Legacy
