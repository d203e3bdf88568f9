/*
 * Sends bursts of icons from the opened boxes and from the level-up position into reward slots,
 * then raises a finish event. GetGolds and GetGems tell beforehand how much is due to fly.
 * SetSlots must come before StartParticles, since Spreading passes over a burst that has no slot.
 * A burst's count-up callback goes through AbsorbStarted to the slot's own counter.
 */
#include "battle/ui/results/play_reward_particle_ctrl.h"

#include "battle/ui/results/ingame_result_box.h"
#include "battle/ui/results/play_reward.h"
#include "core/tables/db_lv_user.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UI {

int PlayRewardParticleCtrl::GetGolds() const {
    if (!_particle || !_goldParticleParam) return 0;
    int golds = 0;
    for (const IngameResultBox* box : _boxs) golds += box ? box->GetCheckedGold() : 0;
    return golds;
}

// Sums the gem column over the levels left behind: going from lastLevel 3 to level 5 adds rows 3
// and 4, not 5.
int PlayRewardParticleCtrl::GetGems() const {
    const DataMngr* data = DataMngr::instance();
    if (!_particle || !_gemParticleParam || !_levelUpGemStartPos || !data || !data->user()) return 0;
    int gems = 0;
    for (int level = data->lastLevel; level < data->user()->level; ++level)
        gems += DbLvUser::instance()->GetInt(level, DbLvUser::Int::gem);
    return gems;
}

void PlayRewardParticleCtrl::SetSlots(Handle<PlayReward> goldSlot, std::vector<GemSlot> gemSlots) {
    _goldSlot = goldSlot;
    _gemSlots = std::move(gemSlots);
}

void PlayRewardParticleCtrl::StartParticles() {
    if (node()->IsActiveInTree()) StartStep(Spreading());
}

Task PlayRewardParticleCtrl::Spreading() {
    // Goes with the first burst, if there is one.
    Parts::Action finish = [self = Handle(this)] {
        if (self) self->DoFinished();
    };

    for (const Handle<IngameResultBox>& box : _boxs) {
        if (!_particle || !_goldParticleParam || !_goldSlot || !box || box->GetCheckedGold() <= 0) continue;
        // The exchange hands `finish` to the first burst and leaves null for the later ones, so
        // one run cannot raise the event twice.
        Spread(*_goldParticleParam, box->node(), _goldSlot, box->GetCheckedGold(), std::exchange(finish, nullptr));
        // Only a box that sent gold costs a wait: three such boxes burst at about 0, 0.1 and 0.2
        // seconds, and the gems follow at 0.3, all together.
        co_await Seconds(kSecondsBetweenBoxes);
    }
    for (const auto& [slot, gems] : _gemSlots) {
        if (!_particle || !_gemParticleParam || !_levelUpGemStartPos || !slot || gems <= 0) continue;
        Spread(*_gemParticleParam, _levelUpGemStartPos, slot, gems, std::exchange(finish, nullptr));
    }
    // Still set only when nothing flew, so the event is raised in that case too.
    Parts::Call(finish);
}

void PlayRewardParticleCtrl::Spread(ParticleParam param, Node* from, PlayReward* slot, int value,
                                    Parts::Action onArrived) {
    // `param` is a copy, so the slot's absorber does not stay behind in the configured member.
    param.absorber = slot->node();
    param.absorberTweens = slot->particleAbsorberTweens;
    const auto countUp = [self = Handle(this), slot = Handle(slot), value] {
        if (self) self->AbsorbStarted(slot, value);
    };
    // The icon count is only for show: 35 gives 3 icons and 7 gives 1, while countUp carries the
    // whole value.
    _particle->SpreadParticles(GetParticleCount(value), "", from, &param, nullptr, countUp, std::move(onArrived),
                               nullptr);
}

void PlayRewardParticleCtrl::AbsorbStarted(PlayReward* playReward, int rewardCount) {
    if (playReward) playReward->AddCount(rewardCount);
}

}  // namespace Ostrevan::Ingame::UI
