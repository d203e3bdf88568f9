#pragma once

#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/sprite_particle_system.h"

namespace Ostrevan {
class RewardFigure;
}

namespace Ostrevan::Outgame {

// Turns a reward into bursts: it knows each kind's icon, its target and how many icons stand for an amount. Gold, gems
// and energy are held back from the top bar's counters until their first icon lands. In battle all goes to the bag.
class SpriteParticleHelper : public Component {
public:
    using MoveParam = SpriteParticleSystem::MoveParam;
    using MergedParam = SpriteParticleSystem::ParticleParam;

    struct AbsorberParam {
        Handle<Node> absorber;
        SpriteParticle::AbsorberTweens absorberTweens;
        OSV_FIELDS(Optional(absorber), absorberTweens)
    };

    // What has landed in the battle's bag.
    struct RewardInfo {
        RewardType rewardType = RewardType::None;
        int dbKey = 0;
        int count = 0;
        MergedParam particleParam;
        std::string iconSpriteName;  // Empty for the kind's default.
    };
    using BagCallback = std::function<void(const RewardInfo&)>;

    // `valueOrGrade` is the grade of an item or card, else the amount. A `resvKey` is taken as reserved already, and is
    // always released, even when nothing flies.
    void SpreadParticles(RewardType rewardType, int dbKey, int valueOrGrade, const Node* startPos, bool forOutgame,
                         BagCallback ingameBagCallback = {}, Callback spreadOnFinished = {}, ResvKey resvKey = 0);
    // One burst for each part; experience and revivals are not shown.
    void SpreadParticles(const RewardFigure* reward, const Node* startPos, bool forOutgame,
                         const BagCallback& ingameBagCallback = {}, const Callback& spreadOnFinished = {});
    void SetIngameBagParam(const MoveParam& move, const AbsorberParam& absorber);
    // None for a reward that has no icon or no target.
    std::optional<MergedParam> GetMergedParam(bool forOutgame, RewardType rewardType, int dbKey, int grade,
                                              std::string& customIconSpriteName);

    // Reserves the amount unless a key is given, and answers what releases it.
    static Callback MakeOutgameUpCallback(RewardType rewardType, int up, ResvKey resvKey);

    OSV_FIELDS(_system, Optional(_goldIconParam), Optional(_gemIconParam), Optional(_energyIconParam),
               Optional(_boxKeyIconParam), Optional(_goldKeyIconParam), Optional(_weaponScrollIconParam),
               Optional(_armorScrollIconParam), Optional(_acceScrollIconParam), Optional(_weaponIconParam),
               Optional(_armorIconParam), Optional(_acceIconParam), Optional(_cardIconParam), Optional(_tokenIconParam),
               Optional(_buffIconParam), Optional(_weaponIconFx), Optional(_armorIconFx), Optional(_acceIconFx),
               Optional(_cardIconFx), _outgameMoveParam, _outgameGoldAbsorberParam, _outgameGemAbsorberParam,
               _outgameEnergyAbsorberParam, _outgameBoxKeyAbsorberParam, _outgameGoldKeyAbsorberParam,
               _outgameInvenAbsorberParam, _outgameUserAbsorberParam)

private:
    struct Bag {
        MoveParam move;
        AbsorberParam absorber;
    };

    const SpriteParticleIconParam* IconOf(RewardType rewardType, int dbKey) const;
    const AbsorberParam& OutgameAbsorberOf(RewardType rewardType) const;
    std::shared_ptr<SpriteParticleFx::Factory> GetFxFactory(bool forOutgame, const SpriteParticleIconParam* icon);

    Handle<SpriteParticleSystem> _system;
    Handle<SpriteParticleIconParam> _goldIconParam, _gemIconParam, _energyIconParam, _boxKeyIconParam,
        _goldKeyIconParam, _weaponScrollIconParam, _armorScrollIconParam, _acceScrollIconParam, _weaponIconParam,
        _armorIconParam, _acceIconParam, _cardIconParam, _tokenIconParam, _buffIconParam;
    Handle<SpriteParticleFx> _weaponIconFx, _armorIconFx, _acceIconFx, _cardIconFx;
    MoveParam _outgameMoveParam;
    AbsorberParam _outgameGoldAbsorberParam, _outgameGemAbsorberParam, _outgameEnergyAbsorberParam,
        _outgameBoxKeyAbsorberParam, _outgameGoldKeyAbsorberParam, _outgameInvenAbsorberParam,
        _outgameUserAbsorberParam;

    std::optional<Bag> _ingameBag;
    std::array<std::shared_ptr<SpriteParticleFx::Factory>, 4> _fxFactories;
};

// Lets a reward screen show its rewards first and let them fly later, at the latest when it closes. The counters are
// held back from the start.
class SpriteParticleResver : public Component {
public:
    void ResvParticles(RewardType rewardType, const Node* startPos, int count, int dbKey);
    void ResvParticlesGold(int gold, const Node* startPos) { ResvParticles(RewardType::Gold, startPos, gold, 0); }
    void ResvParticlesGold(int gold) { ResvParticlesGold(gold, _goldParticleStartPos); }
    void ResvParticlesGem(int gem, const Node* startPos) { ResvParticles(RewardType::Gem, startPos, gem, 0); }
    void ResvParticlesGem(int gem) { ResvParticlesGem(gem, _gemParticleStartPos); }
    // These release what was recorded before.
    void ResvParticles(const RewardFigure* rewardFigure, const Node* goldParticleStartPos,
                       const Node* gemParticleStartPos, const Node* defaultStartPos);
    void ResvParticles(const RewardFigure* rewardFigure, const Node* defaultStartPos) {
        ResvParticles(rewardFigure, _goldParticleStartPos, _gemParticleStartPos, defaultStartPos);
    }

    bool HasResvdParticles() const { return !_particleList.empty(); }
    void StartResvdParticles();
    // Releases the counters without any icons.
    void ClearResvdParticles();

    OSV_FIELDS(Optional(_particle), Optional(_goldParticleStartPos), Optional(_gemParticleStartPos))
    OSV_METHODS(StartResvdParticles)

private:
    struct ParticlesInfo {
        RewardType rewardType;
        ResvKey resvKey;
        Handle<const Node> startPos;
        int count;
        int dbKey;
    };

    void OnDisable() override { StartResvdParticles(); }

    Handle<SpriteParticleHelper> _particle;
    Handle<Node> _goldParticleStartPos, _gemParticleStartPos;
    std::vector<ParticlesInfo> _particleList;
};

}  // namespace Ostrevan::Outgame
