#include "outgame/shell/widgets/sprite_particle_helper.h"

#include "core/tables/db_item.h"
#include "core/tables/db_reward.h"
#include "player/reward_figure.h"

namespace Ostrevan::Outgame {

namespace {

constexpr int kGoldAnIcon = 10;

bool IsCard(RewardType type) {
    return type == RewardType::Wyvel || type == RewardType::Unit;
}
bool IsGraded(RewardType type) {
    return type == RewardType::Item || IsCard(type);
}
bool IsKey(RewardType type) {
    return type == RewardType::BoxKey || type == RewardType::GoldKey;
}

int IconCount(RewardType type, int amount) {
    if (IsGraded(type)) return 1;
    return type == RewardType::Gold && amount >= 1 ? std::max(amount / kGoldAnIcon, 1) : amount;
}

const SpriteParticleIconParam* ByItemType(int type, const std::array<const SpriteParticleIconParam*, 3>& icons) {
    return type >= 1 && type <= std::ssize(icons) ? icons[type - 1] : nullptr;
}

}  // namespace

void SpriteParticleHelper::SetIngameBagParam(const MoveParam& move, const AbsorberParam& absorber) {
    _ingameBag = Bag{move, absorber};
}

const SpriteParticleIconParam* SpriteParticleHelper::IconOf(RewardType rewardType, int dbKey) const {
    switch (rewardType) {
        case RewardType::Gem: return _gemIconParam;
        case RewardType::Gold: return _goldIconParam;
        case RewardType::Energy: return _energyIconParam;
        case RewardType::BoxKey: return _boxKeyIconParam;
        case RewardType::GoldKey: return _goldKeyIconParam;
        case RewardType::Item:
            return ByItemType(DbItem::instance()->GetInt(dbKey, DbItem_Int::type),
                              {_weaponIconParam, _armorIconParam, _acceIconParam});
        case RewardType::Scroll:
            return ByItemType(dbKey, {_weaponScrollIconParam, _armorScrollIconParam, _acceScrollIconParam});
        case RewardType::Wyvel:
        case RewardType::Unit: return _cardIconParam;
        case RewardType::Token: return _tokenIconParam;
        case RewardType::Buff: return _buffIconParam;
        default: return nullptr;
    }
}

const SpriteParticleHelper::AbsorberParam& SpriteParticleHelper::OutgameAbsorberOf(RewardType rewardType) const {
    switch (rewardType) {
        case RewardType::Gem: return _outgameGemAbsorberParam;
        case RewardType::Gold: return _outgameGoldAbsorberParam;
        case RewardType::Energy: return _outgameEnergyAbsorberParam;
        case RewardType::BoxKey: return _outgameBoxKeyAbsorberParam;
        case RewardType::GoldKey: return _outgameGoldKeyAbsorberParam;
        case RewardType::Buff: return _outgameUserAbsorberParam;
        default: return _outgameInvenAbsorberParam;
    }
}

// Items carry an effect everywhere, cards only in battle.
std::shared_ptr<SpriteParticleFx::Factory> SpriteParticleHelper::GetFxFactory(bool forOutgame,
                                                                              const SpriteParticleIconParam* icon) {
    const SpriteParticleIconParam* const icons[] = {_weaponIconParam, _armorIconParam, _acceIconParam,
                                                    forOutgame ? nullptr : _cardIconParam.get()};
    SpriteParticleFx* const effects[] = {_weaponIconFx, _armorIconFx, _acceIconFx, _cardIconFx};
    const size_t kind = std::ranges::find(icons, icon) - icons;
    if (kind == std::size(icons) || !effects[kind]) return nullptr;
    if (!_fxFactories[kind]) _fxFactories[kind] = std::make_shared<SpriteParticleFx::Factory>(effects[kind], node());
    return _fxFactories[kind];
}

std::optional<SpriteParticleHelper::MergedParam> SpriteParticleHelper::GetMergedParam(
    bool forOutgame, RewardType rewardType, int dbKey, int grade, std::string& customIconSpriteName) {
    customIconSpriteName.clear();
    const SpriteParticleIconParam* icon = IconOf(rewardType, dbKey);
    if (!icon || (!forOutgame && (!_ingameBag || IsKey(rewardType)))) return std::nullopt;
    if (IsGraded(rewardType) || rewardType == RewardType::Token || rewardType == RewardType::Buff) {
        customIconSpriteName = DbReward::instance()->GetSpriteName(rewardType, dbKey, grade);
    }

    const AbsorberParam& target = forOutgame ? OutgameAbsorberOf(rewardType) : _ingameBag->absorber;
    MergedParam merged{forOutgame ? _outgameMoveParam : _ingameBag->move,
                       icon->atlas,
                       icon->defaultIcon,
                       icon->hasWidthHeight,
                       icon->width,
                       icon->height};
    merged.absorber = target.absorber;
    merged.absorberTweens = target.absorberTweens;
    if (icon->hasDepth) merged.depth = icon->depth;
    if (IsGraded(rewardType)) merged.fxFactory = GetFxFactory(forOutgame, icon);
    return merged;
}

Callback SpriteParticleHelper::MakeOutgameUpCallback(RewardType rewardType, int up, ResvKey resvKey) {
    if (resvKey == 0) ReserveInCounter(rewardType, resvKey = MakeResvKey(), up, true);
    return [rewardType, resvKey] { ApplyToCounter(rewardType, resvKey); };
}

void SpriteParticleHelper::SpreadParticles(RewardType rewardType, int dbKey, int valueOrGrade, const Node* startPos,
                                           bool forOutgame, BagCallback ingameBagCallback, Callback spreadOnFinished,
                                           ResvKey resvKey) {
    std::string icon;
    const std::optional<MergedParam> param = GetMergedParam(forOutgame, rewardType, dbKey, valueOrGrade, icon);
    const int icons = IconCount(rewardType, valueOrGrade);
    if (!param || !_system || icons < 1) return ApplyToCounter(rewardType, resvKey);

    Callback landed;
    if (ingameBagCallback) {
        const RewardInfo info{rewardType, dbKey, IsGraded(rewardType) || IsKey(rewardType) ? 0 : valueOrGrade, *param,
                              icon};
        landed = [ingameBagCallback, info] { ingameBagCallback(info); };
    } else if (forOutgame) {
        landed = MakeOutgameUpCallback(rewardType, valueOrGrade, resvKey);
    }
    _system->SpreadParticles(icons, icon, startPos, &*param, std::move(spreadOnFinished), std::move(landed));
}

void SpriteParticleHelper::SpreadParticles(const RewardFigure* reward, const Node* startPos, bool forOutgame,
                                           const BagCallback& ingameBagCallback, const Callback& spreadOnFinished) {
    if (!reward) return;
    const auto spread = [&](RewardType type, int dbKey, int valueOrGrade) {
        SpreadParticles(type, dbKey, valueOrGrade, startPos, forOutgame, ingameBagCallback, spreadOnFinished);
    };
    for (const RewardType type :
         {RewardType::Gold, RewardType::Gem, RewardType::Energy, RewardType::BoxKey, RewardType::GoldKey})
        spread(type, 0, reward->GetAmount(type));
    for (const Scroll& scroll : reward->scrolls) spread(RewardType::Scroll, scroll.type, scroll.stack);
    for (const Card& card : reward->cards)
        spread(card.isWyvel() ? RewardType::Wyvel : RewardType::Unit, card.card_id, card.grade);
    for (const Item& item : reward->items) spread(RewardType::Item, item.item_id, item.grade);
    for (const Token& token : reward->tokens) spread(RewardType::Token, token.type, token.stack);
    for (const Buff& buff : reward->buffs) spread(RewardType::Buff, static_cast<int>(buff.type), 1);
}

void SpriteParticleResver::ResvParticles(RewardType rewardType, const Node* startPos, int count, int dbKey) {
    if (!_particle || rewardType == RewardType::None || !startPos || count <= 0) return;
    const ResvKey key = MakeResvKey();
    ReserveInCounter(rewardType, key, count, true);
    _particleList.push_back({rewardType, key, startPos, count, dbKey});
}

void SpriteParticleResver::ResvParticles(const RewardFigure* rewardFigure, const Node* goldParticleStartPos,
                                         const Node* gemParticleStartPos, const Node* defaultStartPos) {
    ClearResvdParticles();
    if (!rewardFigure || !rewardFigure->hasNonZero()) return;
    ResvParticlesGold(rewardFigure->gold, goldParticleStartPos ? goldParticleStartPos : defaultStartPos);
    ResvParticlesGem(rewardFigure->gem, gemParticleStartPos ? gemParticleStartPos : defaultStartPos);
    for (const RewardType type :
         {RewardType::Exp, RewardType::BoxKey, RewardType::GoldKey, RewardType::Energy, RewardType::Revival})
        ResvParticles(type, defaultStartPos, rewardFigure->GetAmount(type), 0);
    for (const Card& card : rewardFigure->cards) ResvParticles(RewardType::Unit, defaultStartPos, 1, card.card_id);
    for (const Item& item : rewardFigure->items) ResvParticles(RewardType::Item, defaultStartPos, 1, item.item_id);
    for (const Scroll& scroll : rewardFigure->scrolls)
        ResvParticles(RewardType::Scroll, defaultStartPos, scroll.stack, scroll.type);
    for (const Token& token : rewardFigure->tokens)
        ResvParticles(RewardType::Token, defaultStartPos, token.stack, token.type);
}

void SpriteParticleResver::StartResvdParticles() {
    for (const ParticlesInfo& info : std::exchange(_particleList, {})) {
        if (_particle && info.startPos) {
            _particle->SpreadParticles(info.rewardType, info.dbKey, info.count, info.startPos, true, nullptr, nullptr,
                                       info.resvKey);
        } else {
            ApplyToCounter(info.rewardType, info.resvKey);
        }
    }
}

void SpriteParticleResver::ClearResvdParticles() {
    for (const ParticlesInfo& info : std::exchange(_particleList, {})) ApplyToCounter(info.rewardType, info.resvKey);
}

}  // namespace Ostrevan::Outgame
