// Signs that tell the player why: a card refused for its price or its recharge.
#include "battle/ui/input/skill_button.h"
#include "battle/ui/manager/ui_mngr.h"

namespace Ostrevan::Ingame::UI {

// The order that the model refuses is the one tapped last, as a rule; a refusal that neither the price nor the
// recharge explains, such as a leader busy with a skill, keeps the general notice.
void UIMngr::ShowMessage_CannotSummonCard() {
    const UI::SkillButton* card = GetSkill(_lastCard);
    if (card && card->IsShortOfSp()) return ShowNotice(cardCostMsg);
    if (card && card->IsRecharging()) return ShowNotice(cardRechargeMsg);
    ShowNotice(cannotSummonCardMsg);
}

}  // namespace Ostrevan::Ingame::UI
