/*
 * Hands the widget component types to the engine's registration in a single call. The whole job is
 * done by the template argument list below, and the widget headers are included to supply the
 * types named in it. Some headers supply several: change_digit.h brings ChangeDigit and ChangeBar,
 * button_handler.h brings ButtonLockV2 and ButtonHandler.
 */
#include "outgame/shell/widgets/components.h"

#include "engine/scene/register_components.h"
#include "outgame/shell/widgets/activators.h"
#include "outgame/shell/widgets/back_button.h"
#include "outgame/shell/widgets/back_key.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/button_lock.h"
#include "outgame/shell/widgets/change_digit.h"
#include "outgame/shell/widgets/day_limit.h"
#include "outgame/shell/widgets/dialog_view_v2.h"
#include "outgame/shell/widgets/exp_bar.h"
#include "outgame/shell/widgets/gem_up.h"
#include "outgame/shell/widgets/label_animation.h"
#include "outgame/shell/widgets/new_count_mngr.h"
#include "outgame/shell/widgets/outgame_tutorial.h"
#include "outgame/shell/widgets/popup.h"
#include "outgame/shell/widgets/press_effects.h"
#include "outgame/shell/widgets/racing_fx_ctrl.h"
#include "outgame/shell/widgets/render_queue.h"
#include "outgame/shell/widgets/scalers.h"
#include "outgame/shell/widgets/screen_ratio.h"
#include "outgame/shell/widgets/shared_obj_on_off.h"
#include "outgame/shell/widgets/simple_dialogs.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "outgame/shell/widgets/sprite_particle.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "outgame/shell/widgets/sprite_particle_system.h"
#include "outgame/shell/widgets/time_labels.h"
#include "outgame/shell/widgets/trap_popup.h"
#include "outgame/shell/widgets/tween_player.h"
#include "outgame/shell/widgets/wrap_ctrl.h"

namespace Ostrevan::Outgame {

// A new widget component needs both its header above and its type in this list. The compiler does
// not report a type left out of the list, so check the two together when adding or renaming one.
// ButtonLock and ButtonLockV2 are separate classes, and each needs its own entry. Helpers that do
// not derive from Component, such as DialogViewV2::Pool, have no place here.
void RegisterWidgetComponents() {
    RegisterComponents<TweenActive, ChainOn, ObjActivator, BackButton, BackKey, ButtonLockV2, ButtonHandler, ButtonLock,
                       ChangeDigit, ChangeBar, DayLimit, DialogViewV2, ExpBar, GemUp, LabelAnimation, NewCountMngr,
                       OutgameTutorialUI, Popup, InscriptionOffset, ButtonPresser, RacingFxCtrl, RenderQueueChanger,
                       RenderQueueModifier, SafeAreaGrid, RatioOfWidget, ScreenRatio_4_3, SharedObjOnOff, DialogYesNo,
                       SocialLoginConflict, QuitAppPopup, Reconnect, ServerMaintenance, VersionError, ShowMsg,
                       SoundMngr, SpriteParticleTitle, SpriteParticle, SpriteParticleFx, SpriteParticleIconParam,
                       SpriteParticleHelper, SpriteParticleResver, SpriteParticleSystem, RestTimeLabel, TimeLabel,
                       BuffTime, TrapPopup, TweenPlayer, WrapCtrl>();
}

}  // namespace Ostrevan::Outgame
