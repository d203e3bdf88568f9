/*
 * Small shared calls with which the panels drive optional parts. The pointer is either checked
 * here or handed on to the helpers of the outgame widgets and the tier table.
 */
#include "battle/ui/panels/screen_parts.h"

#include "battle/ui/hud/event_tween.h"
#include "core/tables/db_tier.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"

namespace Ostrevan::Ingame::UI::Parts {

void AddClick(Button* button, const Object* owner, Action onClick) {
    if (button) button->onClick.Add(owner, std::move(onClick));
}

void ShowText(Label* label, std::string_view text) {
    SetText(label, text);
    // Enabled after the text is set, so that the label does not come on with its old text.
    Enable(label, true);
}

void SetColor(Widget* widget, const Color& color) {
    if (widget) widget->SetColor(color);
}

void SetTierIcon(Sprite* icon, int tierId) {
    DbTier::instance()->SetStrSprite(icon, tierId, DbTier::Str::icon);
}

void Reposition(Grid* grid) {
    if (grid) grid->Reposition();
}

void ShowEvent(EventTween* event) {
    if (event) event->ShowEvent();
}

void StopEvent(EventTween* event) {
    if (event) event->StopEvent(false);
}

}  // namespace Ostrevan::Ingame::UI::Parts
