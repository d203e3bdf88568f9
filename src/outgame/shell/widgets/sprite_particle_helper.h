#pragma once

#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/sprite_particle_system.h"

namespace Ostrevan {
class RewardFigure;
}

namespace Ostrevan::Outgame {

// Turns a reward into bursts: it knows each kind's icon, its target and how many icons stand for an amount. Gold, gems
// and energy are held back from the top bar's counters until their first icon lands. In battle all goes to the bag.
//
// Each target has one parameter slot, made on first use and refilled in place on every burst that it serves, so the
// bag that is told of a landing sees the slot as the latest burst filled it. Effects that ride on item and card icons
// come from pools that are likewise made on first use, under the router's own node.
class SpriteParticleHelper : public Component {
public:
    using MoveParam = SpriteParticleSystem::MoveParam;
    using IParticleParam = SpriteParticleSystem::IParticleParam;
    using FxFactory = SpriteParticleFx::Factory;

    struct AbsorberParam {
        Handle<Node> absorber;
        SpriteParticle::AbsorberTweens absorberTweens;
        OSV_FIELDS(Optional(absorber), absorberTweens)
    };

    // A burst's parameters read through the look, target, movement and effect that a slot names.
    class MergedParam final : public IParticleParam, public std::enable_shared_from_this<MergedParam> {
    public:
        // None when the look, the target or the movement is missing; else the slot, made when empty, names these.
        static MergedParam* Make(std::shared_ptr<MergedParam>& slot, const SpriteParticleIconParam* icon,
                                 const AbsorberParam* absorber, const MoveParam* move, FxFactory* fxFactory);

        const Asset<Atlas>& GetAtlas() const override;
        const std::string& GetDefaultIcon() const override;
        bool HasWidthHeight() const override { return icon && icon->hasWidthHeight; }
        int GetWidth() const override { return icon ? icon->width : 0; }
        int GetHeight() const override { return icon ? icon->height : 0; }
        bool HasDepth() const override { return icon && icon->hasDepth; }
        int GetDepth() const override { return icon ? icon->depth : 0; }
        float GetIconScale() const override { return 1; }
        Node* GetAbsorber() const override { return absorber->absorber; }
        const SpriteParticle::AbsorberTweens& GetAbsorberTweens() const override { return absorber->absorberTweens; }
        float GetSpreadRange() const override { return move->spreadRange; }
        float GetSpreadTime() const override { return move->spreadTime; }
        float GetAbsorbTimeMin() const override { return move->absorbTimeMin; }
        float GetAbsorbTimeMax() const override { return move->absorbTimeMax; }
        bool IsWithTitle() const override { return move->withTitle; }
        FxFactory* GetFxFactory() const override { return _fxFactory; }

        Handle<const SpriteParticleIconParam> icon;
        const AbsorberParam* absorber = nullptr;
        const MoveParam* move = nullptr;

    private:
        FxFactory* _fxFactory = nullptr;
    };

    // What has landed in the battle's bag. The parameters are the slot that the burst used, and are none once the
    // router has gone.
    struct RewardInfo {
        RewardType rewardType = RewardType::None;
        int dbKey = 0;
        int count = 0;
        const MergedParam* particleParam = nullptr;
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
    // The bag sets its movement and target each time it is cleared; until then nothing flies in battle.
    void SetIngameBagParam(const MoveParam& move, const AbsorberParam& absorber);
    // None for a reward that has no icon or no target. Items, cards, tokens and buffs name a sprite of their own.
    MergedParam* GetMergedParam(bool forOutgame, RewardType rewardType, int dbKey, int grade,
                                std::string& customIconSpriteName);

    // Each reserves the amount unless a key is given, and answers what releases it; none without the hub.
    static Callback MakeOutgameGoldUpCallback(int goldUp, ResvKey resvKey);
    static Callback MakeOutgameGemUpCallback(int gemUp, ResvKey resvKey);
    static Callback MakeOutgameEnergyUpCallback(int energyUp, ResvKey resvKey);
    static void ApplyGoldUp(ResvKey resvKey);
    static void ApplyGemUp(ResvKey resvKey);
    static void ApplyEnergyUp(ResvKey resvKey);
    // The factory in the slot, made from `fx` with its pool under `poolParentTr` when the slot is empty.
    static FxFactory* GetFxFactory(std::unique_ptr<FxFactory>& slot, SpriteParticleFx* fx, Node* poolParentTr);

    OSV_FIELDS(_system, Optional(_goldIconParam), Optional(_gemIconParam), Optional(_energyIconParam),
               Optional(_boxKeyIconParam), Optional(_goldKeyIconParam), Optional(_weaponScrollIconParam),
               Optional(_armorScrollIconParam), Optional(_acceScrollIconParam), Optional(_weaponIconParam),
               Optional(_armorIconParam), Optional(_acceIconParam), Optional(_cardIconParam), Optional(_tokenIconParam),
               Optional(_buffIconParam), Optional(_weaponIconFx), Optional(_armorIconFx), Optional(_acceIconFx),
               Optional(_cardIconFx), _outgameMoveParam, _outgameGoldAbsorberParam, _outgameGemAbsorberParam,
               _outgameEnergyAbsorberParam, _outgameBoxKeyAbsorberParam, _outgameGoldKeyAbsorberParam,
               _outgameInvenAbsorberParam, _outgameUserAbsorberParam)

private:
    // What one kind of reward draws on in one mode: its look, its target, its slot and the pool of its effect.
    struct Route {
        const SpriteParticleIconParam* icon = nullptr;
        const AbsorberParam* absorber = nullptr;
        std::shared_ptr<MergedParam>* slot = nullptr;
        std::unique_ptr<FxFactory>* fxSlot = nullptr;
        SpriteParticleFx* fx = nullptr;
    };

    Route OutgameRoute(RewardType rewardType, int dbKey);
    Route IngameBagRoute(RewardType rewardType, int dbKey);
    // The look, battle slot and effect of an item or a scroll by its type; none for any other type.
    Route ItemRoute(int itemType, bool scroll);

    Handle<SpriteParticleSystem> _system;
    Handle<SpriteParticleIconParam> _goldIconParam, _gemIconParam, _energyIconParam, _boxKeyIconParam,
        _goldKeyIconParam, _weaponScrollIconParam, _armorScrollIconParam, _acceScrollIconParam, _weaponIconParam,
        _armorIconParam, _acceIconParam, _cardIconParam, _tokenIconParam, _buffIconParam;
    Handle<SpriteParticleFx> _weaponIconFx, _armorIconFx, _acceIconFx, _cardIconFx;
    MoveParam _outgameMoveParam;
    AbsorberParam _outgameGoldAbsorberParam, _outgameGemAbsorberParam, _outgameEnergyAbsorberParam,
        _outgameBoxKeyAbsorberParam, _outgameGoldKeyAbsorberParam, _outgameInvenAbsorberParam,
        _outgameUserAbsorberParam;

    std::optional<MoveParam> _ingameBagMoveParam;
    std::optional<AbsorberParam> _ingameBagAbsorberParam;
    std::unique_ptr<FxFactory> _ingameBagWeaponFxFactory, _ingameBagArmorFxFactory, _ingameBagAcceFxFactory,
        _ingameBagCardFxFactory;
    std::shared_ptr<MergedParam> _ingameBagGoldParam, _ingameBagGemParam, _ingameBagEnergyParam,
        _ingameBagWeaponScrollParam, _ingameBagArmorScrollParam, _ingameBagAcceScrollParam, _ingameBagWeaponParam,
        _ingameBagArmorParam, _ingameBagAcceParam, _ingameBagCardParam, _ingameBagTokenParam, _outgameGoldParam,
        _outgameGemParam, _outgameEnergyParam, _outgameBoxKeyParam, _outgameGoldKeyParam, _outgameInvenParam;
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
