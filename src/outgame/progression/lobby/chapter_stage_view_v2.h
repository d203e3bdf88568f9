/*
 * Declares the stage button that ChapterViewV2 fills, joins with lines and listens to. Set gives
 * it a stage and shows it, HideView takes the stage away, and ChapterStageSelectV2 reads its pivot
 * and depth to place the marker.
 */
#pragma once

#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// One stage button of the chapter map, with the lines that lead on from it.
class ChapterStageViewV2 : public Component {
public:
    using Handler = std::function<void(ChapterStageViewV2*)>;

    // Both handlers receive this view. The tooltip one runs before the tooltip is toggled.
    void SetClickHandler(Handler clickHandler, Handler tooltipClickHandler);
    // Hides itself for a stage that does not exist.
    void Set(int stageType, int id, int maxPlayableLevel, bool hasReward);
    void HideView();
    // DrawLines takes this as the sign that a cell holds a stage, so the stages must be set first.
    bool IsOn() const { return node()->IsActive(); }

    void ShowStar(int count);
    void HideStar() { SetActive(_starsRoot, false); }
    void ShowChance(int stageType, int level);
    void HideLines();
    void HideTooltips();
    static void ShowLine(Node* line, bool onOff) { SetActive(line, onOff); }
    // Adds one line and leaves those already shown, so HideLines has to clear the old ones first.
    void ShowLine(bool right, bool up, bool down, bool longLine);

    // -1 after HideView, so a search by stage id passes over hidden buttons.
    int id() const { return _id; }
    bool locked() const { return _locked; }
    // Without a pivot the marker stands on the button itself.
    Node* pivotForMarker() const { return _pivotForMarker ? _pivotForMarker.get() : node(); }
    // The marker's icon and shadow go one and two below this. With no sprite they get -1 and -2.
    int spriteDepth() const { return _spriteForDepth ? _spriteForDepth->depth : 0; }

    OSV_FIELDS(Optional(_buttonHandler), Optional(_levelLabel), Optional(_starsRoot), _stars, Optional(_fx_cleared),
               Optional(_fx_locked), Optional(_fx_reward), Optional(_pivotForMarker), Optional(_spriteForDepth),
               Optional(_line_up), Optional(_line_upUp), Optional(_line_right), Optional(_line_rightUp),
               Optional(_line_rightDown), Optional(_chance_gold), Optional(_chance_token), Optional(_chance_scroll),
               Optional(_chance_gold_tooltip), Optional(_chance_token_tooltip), Optional(_chance_scroll_tooltip))

private:
    void OnCreate() override;
    void OnClicked();
    void OnChanceGoldClicked() { ToggleTooltip(_chance_gold_tooltip); }
    void OnChanceTokenClicked() { ToggleTooltip(_chance_token_tooltip); }
    void OnChanceScrollClicked() { ToggleTooltip(_chance_scroll_tooltip); }
    void ToggleTooltip(Node* tooltip);

    Handle<ButtonHandler> _buttonHandler;
    Handle<Label> _levelLabel;
    Handle<Node> _starsRoot;
    std::vector<Handle<Sprite>> _stars;
    Handle<Node> _fx_cleared, _fx_locked, _fx_reward;
    Handle<Node> _pivotForMarker;
    Handle<Sprite> _spriteForDepth;
    Handle<Node> _line_up, _line_upUp, _line_right, _line_rightUp, _line_rightDown;
    Handle<ButtonHandler> _chance_gold, _chance_token, _chance_scroll;
    Handle<Node> _chance_gold_tooltip, _chance_token_tooltip, _chance_scroll_tooltip;

    int _id = -1;
    bool _locked = false;
    Handler _clickHandler, _tooltipClickHandler;
};

}  // namespace Ostrevan::Outgame
