/*
 * Registers the concrete UI component types in four groups: what is drawn, what takes input, what
 * arranges or scrolls, and what tweens.
 */
#include "engine/ui/components.h"

#include "engine/scene/register_components.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_drop_item.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/grid.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/layout.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite_animation.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_list.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/wrap_content.h"

namespace Ostrevan::inline Engine {

void RegisterUiComponents() {
    RegisterComponents<UiRoot, Panel, Widget, Anchor, Sprite, SpriteAnimation, Picture, Label, TextList>();
    RegisterComponents<HitBox, KeyBinding, Button, ButtonScale, ButtonActivate, EventTrigger, Toggle, ProgressBar,
                       Slider, ScrollBar, TextInput, DragDropItem>();
    // Arranger is absent because it is abstract; only the classes derived from it that can be
    // created, Grid and Table, are listed. A new arranger needs an entry of its own, since
    // registering a base does not name its subclasses.
    RegisterComponents<Grid, Table, ScrollView, SpringPanel, WrapContent>();
    RegisterComponents<TweenPosition, TweenScale, TweenRotation, TweenColor, TweenAlpha>();
}

}  // namespace Ostrevan::inline Engine
