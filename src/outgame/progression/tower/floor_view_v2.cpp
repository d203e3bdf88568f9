/*
 * Turns a floor id and the player's progress into one row's icons, number, reward and marks. Set
 * reads the level and reward from the tower table first, since the sprites and the choice among
 * the three reward marks follow from them. Hide clears that state again, so a row out of use
 * answers floor id 0 and level 0. Clicks pass the row itself to the handlers, so the receiver can
 * ask it which floor it shows now.
 */
#include "outgame/progression/tower/floor_view_v2.h"

#include "core/tables/db_reward.h"
#include "core/tables/db_stage_tower.h"
#include "player/reward_figure.h"

namespace Ostrevan::Outgame {
namespace {

constexpr int kBossEvery = 5;

}  // namespace

void FloorViewV2::OnCreate() {
    const Handle<FloorViewV2> self = this;
    // The handler is looked up at the click, so SetClickHandlers may run before or after OnCreate.
    SetClickHandler(_floorButton, [self] {
        if (!self) return;
        if (const FloorHandler handler = self->_floorClickHandler) handler(self.get());
    });
    SetClickHandler(_rewardButton, [self] {
        if (!self) return;
        if (const FloorHandler handler = self->_rewardClickHandler) handler(self.get());
    });
}

void FloorViewV2::SetClickHandlers(FloorHandler floorClickHandler, FloorHandler rewardClickHandler) {
    _floorClickHandler = std::move(floorClickHandler);
    _rewardClickHandler = std::move(rewardClickHandler);
}

void FloorViewV2::Set(int floorId, int bestRecordLevel, bool canGetReward, int nextLevel) {
    const DbStageTower* table = DbStageTower::instance();
    const DbStageTower_Record* record = table->GetRecord(floorId);
    _floorId = floorId;
    _level = table->GetInt(record, DbStageTower_Int::level);
    _cachedRewardFig = table->GetCachedRewardFigure(record);
    _rewardType = _cachedRewardFig ? DbReward::instance()->GetRewardType(_cachedRewardFig) : RewardType::None;
    _canGetReward = canGetReward && _rewardType != RewardType::None;

    // Rows are recycled as the list scrolls; the name finds a floor's row whichever it is.
    node()->SetName("Floor" + std::to_string(_level));
    // With next level 11, floors up to 11 get the "on" sprites and floor 12 the "off" one, even if
    // the best record is 12.
    const bool reached = _level <= nextLevel;
    if (_icon && _sharedData)
        _icon->SetSpriteName(reached ? _sharedData->iconOnSpriteName : _sharedData->iconOffSpriteName);
    if (_bossIcon) {
        const bool boss = _level % kBossEvery == 0;
        _bossIcon->node()->SetActive(boss);
        if (boss && _sharedData)
            _bossIcon->SetSpriteName(reached ? _sharedData->bossIconOnSpriteName : _sharedData->bossIconOffSpriteName);
    }
    SetText(_numberLabel, std::to_string(_level) + "  F");
    if (_rewardView) {
        if (_rewardType != RewardType::None) {
            _rewardView->Set(_rewardType, _cachedRewardFig, 0);
        } else {
            _rewardView->Hide();
        }
    }
    ShowFxNextStage(nextLevel == _level);
    ShowFxBestRecord(bestRecordLevel == _level);
    // An open claim wins over the record. With no claim and best record 12, floor 13 is still out
    // of reach and floor 12 counts as rewarded.
    if (_canGetReward) {
        ShowFxCanGetReward();
    } else if (bestRecordLevel < _level) {
        ShowFxCanNotGetReward();
    } else {
        ShowFxWasRewarded();
    }
    node()->SetActive(true);
}

void FloorViewV2::Hide() {
    _floorId = 0;
    _level = 0;
    _cachedRewardFig = nullptr;
    _rewardType = RewardType::None;
    _canGetReward = false;
    node()->SetActive(false);
}

const Node* FloorViewV2::GetRewardParticleStartPos() const {
    return _rewardView ? _rewardView->node() : node();
}

void FloorViewV2::ShowFxReward(const Handle<Node>& shown) {
    const bool hasReward = _rewardType != RewardType::None;
    // Marks are matched by address, so callers must pass the member itself; a copy would turn all
    // three off.
    for (const Handle<Node>* fx : {&_fx_canGetReward, &_fx_canNotGetReward, &_fx_wasRewarded})
        SetActive(*fx, hasReward && fx == &shown);
}

void FloorViewV2::HideFxReward() {
    SetActive(_fx_canGetReward, false);
    SetActive(_fx_canNotGetReward, false);
    SetActive(_fx_wasRewarded, false);
}

}  // namespace Ostrevan::Outgame
