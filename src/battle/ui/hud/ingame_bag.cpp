/*
 * Turns rewards that are picked up into flying icons and running totals. AddToBag launches the
 * icons, and a total grows once the particle system calls back into OnParticleAbsorbed, which
 * chooses the pile and lets Add find it a slot and redraw it. Slots go out in the order in which
 * kinds first land, until Clear empties the piles and starts again from the first slot.
 */
#include "battle/ui/hud/ingame_bag.h"

#include <algorithm>

#include "battle/ui/hud/hud_util.h"
#include "battle/view/hud/hud_space.h"
#include "engine/render/camera.h"

namespace Ostrevan::Ingame::UI {

void IngameBagSlot::Show(const Outgame::SpriteParticleSystem::IParticleParam* particleParam,
                         const std::string& iconSpriteName, int count) {
    if (_icon && particleParam) {
        const auto& param = *particleParam;
        _icon->SetAtlas(param.GetAtlas());
        _icon->SetSpriteName(iconSpriteName.empty() ? param.GetDefaultIcon() : iconSpriteName);
        if (param.HasWidthHeight()) {
            _icon->SetSize(Vec2(param.GetWidth(), param.GetHeight()));
        } else {
            _icon->MakePixelPerfect();
        }
        // Set in both cases, since after Clear the slot may hold another kind, whose icon would
        // otherwise keep the former scale.
        _icon->node()->SetLocalScale(Vec3(param.HasWidthHeight() ? 1 : param.GetIconScale()));
        if (param.HasDepth()) _icon->depth = param.GetDepth();
    }
    if (count > 0) SetText(_label, std::to_string(count));
    UI::SetEnabled(_label, count > 0);
    node()->SetActive(true);
}

void IngameBag::Clear() {
    _gold = _gem = _energy = {};
    _scrolls = {};
    _nextSlotIndex = 0;
    for (IngameBagSlot* slot : _slots) SetActive(slot, false);
    if (_particleSystem) _particleSystem->SetIngameBagParam(_particleMoveParam, _particleAbsorbParam);
}

void IngameBag::AddToBag(Vec3 worldPos, const RewardFigure* reward, std::optional<Vec3> taker) {
    if (!_particleSystem) return;
    _particleSystem->SpreadParticles(reward, GetParticleStartPos(worldPos, taker), false,
                                     [self = Handle(this)](const Helper::RewardInfo& info) {
                                         if (self) self->OnParticleAbsorbed(info);
                                     });
}

Node* IngameBag::GetParticleStartPos(Vec3 worldPos, std::optional<Vec3> taker) {
    if (_particleStartPos && Camera::main() && View::GetHudCamera()) {
        Vec3 start = View::WorldToHudPos(worldPos);
        // With the pick-up at height 100, the taker at 160 and a lift of 40, the icons start at
        // 200; x stays the pick-up's.
        if (taker) start.y = std::max(start.y, View::WorldToHudPos(*taker).y);
        _particleStartPos->SetPosition(start + Vec3(0, _particleLift, 0));
    }
    return _particleStartPos;
}

void IngameBag::OnParticleAbsorbed(const Helper::RewardInfo& rewardInfo) {
    Pile ownPile;
    switch (rewardInfo.rewardType) {
        case RewardType::Gold: return Add(_gold, rewardInfo);
        case RewardType::Gem: return Add(_gem, rewardInfo);
        case RewardType::Energy: return Add(_energy, rewardInfo);
        case RewardType::Scroll:
            // Keys 1 to 3 map to indexes 0 to 2; a scroll with another key is not counted.
            if (rewardInfo.dbKey < 1 || rewardInfo.dbKey > std::ssize(_scrolls)) return;
            return Add(_scrolls[rewardInfo.dbKey - 1], rewardInfo);
        // The pile lives for this call, so two such rewards fill two slots and are not summed.
        default: return Add(ownPile, rewardInfo);
    }
}

void IngameBag::Add(Pile& pile, const Helper::RewardInfo& rewardInfo) {
    while (!pile.slot && _nextSlotIndex < _slots.size()) pile.slot = _slots[_nextSlotIndex++];
    // The count grows even when no slot is left to show it.
    pile.count += rewardInfo.count;
    if (pile.slot) pile.slot->Show(rewardInfo.particleParam, rewardInfo.iconSpriteName, pile.count);
}

}  // namespace Ostrevan::Ingame::UI
