#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"

namespace Ostrevan::Ingame::UI {

// One kind of reward in the bag, with its total.
class IngameBagSlot : public Component {
public:
    // Without parameters the icon stays as it is.
    void Show(const Outgame::SpriteParticleSystem::IParticleParam* particleParam, const std::string& iconSpriteName,
              int count);
    void Hide() { node()->SetActive(false); }

    OSV_FIELDS(Optional(_icon), Optional(_label))

private:
    Handle<Sprite> _icon;
    Handle<Label> _label;
};

// Collects what is picked up in a battle: the icons fly into it, and each kind fills the next free slot.
class IngameBag : public Component {
public:
    using Helper = Outgame::SpriteParticleHelper;

    void Clear();
    // The icons set off from WORLDPOS, and no lower on the screen than TAKER, the one who took it, where he is given.
    void AddToBag(Vec3 worldPos, const RewardFigure* reward, std::optional<Vec3> taker = std::nullopt);
    Node* GetParticleStartPos(Vec3 worldPos, std::optional<Vec3> taker = std::nullopt);
    void OnParticleAbsorbed(const Helper::RewardInfo& rewardInfo);

    Handle<Helper> _particleSystem;
    Helper::MoveParam _particleMoveParam;
    Helper::AbsorberParam _particleAbsorbParam;
    std::vector<Handle<IngameBagSlot>> _slots;
    Handle<Node> _particleStartPos;
    // How far above the place of the pick-up, or above the leader who took it where he stands higher on the screen, as
    // behind a chest that he struck open, the icons set off, so that they fly clear of him.
    float _particleLift = 0;
    OSV_FIELDS(Optional(_particleSystem), _particleMoveParam, _particleAbsorbParam, Optional(_slots),
               Optional(_particleStartPos), _particleLift)

private:
    struct Pile {
        Handle<IngameBagSlot> slot;
        int count = 0;
    };

    void Add(Pile& pile, const Helper::RewardInfo& rewardInfo);

    size_t _nextSlotIndex = 0;
    Pile _gold, _gem, _energy;
    std::array<Pile, 3> _scrolls;  // Weapon, armour and accessory.
};

}  // namespace Ostrevan::Ingame::UI
