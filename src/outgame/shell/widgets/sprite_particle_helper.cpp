/*
 * Turns rewards into bursts of flying icons and ties the counters to them. A reward kind is mapped
 * to a route, which names the icon look, the target and the slot to fill; GetMergedParam joins
 * these into one MergedParam, and SpreadParticles hands it to the particle system with a callback
 * for the landing. Amounts are reserved under a key first and applied with the same key later.
 * SpriteParticleResver collects such reservations, then either starts their bursts or applies them
 * without one.
 */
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

// Graded kinds fly as one icon, as their number is a grade and not an amount. Gold gets one icon
// for every 10, rounded down but at least one: 25 gives 2, 7 gives 1 and 0 gives 0. Other kinds
// get one icon per unit, with no upper limit here.
int IconCount(RewardType type, int amount) {
    if (IsGraded(type)) return 1;
    return type == RewardType::Gold && amount >= 1 ? std::max(amount / kGoldAnIcon, 1) : amount;
}

const Asset<Atlas> kNoAtlas;
const std::string kNoIcon;

}  // namespace

SpriteParticleHelper::MergedParam* SpriteParticleHelper::MergedParam::Make(std::shared_ptr<MergedParam>& slot,
                                                                           const SpriteParticleIconParam* icon,
                                                                           const AbsorberParam* absorber,
                                                                           const MoveParam* move,
                                                                           FxFactory* fxFactory) {
    if (!icon || !absorber || !move) return nullptr;
    // The object is made once and refilled afterwards, so pointers given out earlier see the new
    // values too. It must live in a shared_ptr, because SpreadParticles calls weak_from_this on
    // it.
    if (!slot) slot = std::make_shared<MergedParam>();
    slot->icon = icon;
    slot->absorber = absorber;
    slot->move = move;
    slot->_fxFactory = fxFactory;
    return slot.get();
}

const Asset<Atlas>& SpriteParticleHelper::MergedParam::GetAtlas() const {
    return icon ? icon->atlas : kNoAtlas;
}

const std::string& SpriteParticleHelper::MergedParam::GetDefaultIcon() const {
    return icon ? icon->defaultIcon : kNoIcon;
}

// Bursts into the in-game bag need both of these: while either is unset, GetMergedParam returns
// null for them and SpreadParticles makes no burst.
void SpriteParticleHelper::SetIngameBagParam(const MoveParam& move, const AbsorberParam& absorber) {
    _ingameBagMoveParam = move;
    _ingameBagAbsorberParam = absorber;
}

SpriteParticleHelper::FxFactory* SpriteParticleHelper::GetFxFactory(std::unique_ptr<FxFactory>& slot,
                                                                    SpriteParticleFx* fx, Node* poolParentTr) {
    // The first call fixes the effect and the parent node; later calls ignore these arguments.
    if (!slot) slot = std::make_unique<FxFactory>(fx, poolParentTr);
    return slot.get();
}

// Outgame item icons use the battle's effect pools.
SpriteParticleHelper::Route SpriteParticleHelper::ItemRoute(int itemType, bool scroll) {
    // No route here sets a target: OutgameRoute adds the inventory's, and GetMergedParam the
    // bag's. Scrolls have no effect, and an unknown type gives an empty route, which means no
    // burst.
    switch (itemType) {
        case 1:
            return scroll ? Route{_weaponScrollIconParam, nullptr, &_ingameBagWeaponScrollParam}
                          : Route{_weaponIconParam, nullptr, &_ingameBagWeaponParam, &_ingameBagWeaponFxFactory,
                                  _weaponIconFx};
        case 2:
            return scroll ? Route{_armorScrollIconParam, nullptr, &_ingameBagArmorScrollParam}
                          : Route{_armorIconParam, nullptr, &_ingameBagArmorParam, &_ingameBagArmorFxFactory,
                                  _armorIconFx};
        case 3:
            return scroll ? Route{_acceScrollIconParam, nullptr, &_ingameBagAcceScrollParam}
                          : Route{_acceIconParam, nullptr, &_ingameBagAcceParam, &_ingameBagAcceFxFactory, _acceIconFx};
        default: return {};
    }
}

SpriteParticleHelper::Route SpriteParticleHelper::OutgameRoute(RewardType rewardType, int dbKey) {
    // Sends a route to the inventory and swaps its slot for the shared one, while the icon and any
    // effect pool stay. Items, scrolls, cards and tokens thus refill the same MergedParam.
    const auto inven = [this](Route route) {
        route.absorber = &_outgameInvenAbsorberParam;
        route.slot = &_outgameInvenParam;
        return route;
    };
    switch (rewardType) {
        case RewardType::Gem: return {_gemIconParam, &_outgameGemAbsorberParam, &_outgameGemParam};
        case RewardType::Gold: return {_goldIconParam, &_outgameGoldAbsorberParam, &_outgameGoldParam};
        case RewardType::Energy: return {_energyIconParam, &_outgameEnergyAbsorberParam, &_outgameEnergyParam};
        case RewardType::BoxKey: return {_boxKeyIconParam, &_outgameBoxKeyAbsorberParam, &_outgameBoxKeyParam};
        case RewardType::GoldKey: return {_goldKeyIconParam, &_outgameGoldKeyAbsorberParam, &_outgameGoldKeyParam};
        case RewardType::Item: {
            // An item's type is looked up by its key, while a scroll's key is the type already.
            // The slot is tested before `inven`, which would give one even to an unknown type.
            const Route item = ItemRoute(DbItem::instance()->GetInt(dbKey, DbItem_Int::type), false);
            return item.slot ? inven(item) : Route{};
        }
        case RewardType::Scroll: {
            const Route scroll = ItemRoute(dbKey, true);
            return scroll.slot ? inven(scroll) : Route{};
        }
        case RewardType::Wyvel:
        case RewardType::Unit: return inven({_cardIconParam});
        case RewardType::Token: return inven({_tokenIconParam});
        case RewardType::Buff: return {_buffIconParam, &_outgameUserAbsorberParam, &_outgameInvenParam};
        default: return {};
    }
}

SpriteParticleHelper::Route SpriteParticleHelper::IngameBagRoute(RewardType rewardType, int dbKey) {
    switch (rewardType) {
        case RewardType::Gem: return {_gemIconParam, nullptr, &_ingameBagGemParam};
        case RewardType::Gold: return {_goldIconParam, nullptr, &_ingameBagGoldParam};
        case RewardType::Energy: return {_energyIconParam, nullptr, &_ingameBagEnergyParam};
        case RewardType::Item: return ItemRoute(DbItem::instance()->GetInt(dbKey, DbItem_Int::type), false);
        case RewardType::Scroll: return ItemRoute(dbKey, true);
        case RewardType::Wyvel:
        case RewardType::Unit:
            return {_cardIconParam, nullptr, &_ingameBagCardParam, &_ingameBagCardFxFactory, _cardIconFx};
        case RewardType::Token: return {_tokenIconParam, nullptr, &_ingameBagTokenParam};
        case RewardType::Buff: return {_buffIconParam, nullptr, &_ingameBagTokenParam};
        default: return {};
    }
}

SpriteParticleHelper::MergedParam* SpriteParticleHelper::GetMergedParam(bool forOutgame, RewardType rewardType,
                                                                        int dbKey, int grade,
                                                                        std::string& customIconSpriteName) {
    customIconSpriteName.clear();
    Route route = forOutgame ? OutgameRoute(rewardType, dbKey) : IngameBagRoute(rewardType, dbKey);
    if (!route.slot) return nullptr;
    if (!forOutgame) route.absorber = _ingameBagAbsorberParam ? &*_ingameBagAbsorberParam : nullptr;
    const MoveParam* move = forOutgame ? &_outgameMoveParam : (_ingameBagMoveParam ? &*_ingameBagMoveParam : nullptr);
    // These kinds take a sprite name by key and grade. Scrolls do not, as each scroll type has an
    // icon param of its own in ItemRoute.
    if (IsGraded(rewardType) || rewardType == RewardType::Token || rewardType == RewardType::Buff) {
        customIconSpriteName = DbReward::instance()->GetSpriteName(rewardType, dbKey, grade);
    }
    FxFactory* fx = route.fxSlot ? GetFxFactory(*route.fxSlot, route.fx, node()) : nullptr;
    return MergedParam::Make(*route.slot, route.icon, route.absorber, move, fx);
}

// A key of 0 means that nothing is reserved yet, so the amount is reserved here under a new key.
// With any other key the caller has done that already, and goldUp is not used. The gem and energy
// versions work the same way.
Callback SpriteParticleHelper::MakeOutgameGoldUpCallback(int goldUp, ResvKey resvKey) {
    if (!IOutgameHub::instance) return nullptr;
    if (resvKey == 0) IOutgameHub::instance->ResvGoldUp(resvKey = MakeResvKey(), goldUp, true);
    // Only the key is captured. ApplyGoldUp looks the hub up again, as it may be gone when the
    // icons land.
    return [resvKey] { ApplyGoldUp(resvKey); };
}

Callback SpriteParticleHelper::MakeOutgameGemUpCallback(int gemUp, ResvKey resvKey) {
    if (!IOutgameHub::instance) return nullptr;
    if (resvKey == 0) IOutgameHub::instance->ResvGemUp(resvKey = MakeResvKey(), gemUp, true);
    return [resvKey] { ApplyGemUp(resvKey); };
}

Callback SpriteParticleHelper::MakeOutgameEnergyUpCallback(int energyUp, ResvKey resvKey) {
    if (!IOutgameHub::instance) return nullptr;
    if (resvKey == 0) IOutgameHub::instance->ResvEnergyUp(resvKey = MakeResvKey(), energyUp, true);
    return [resvKey] { ApplyEnergyUp(resvKey); };
}

void SpriteParticleHelper::ApplyGoldUp(ResvKey resvKey) {
    if (IOutgameHub::instance) IOutgameHub::instance->ApplyGoldUp(resvKey, false);
}

void SpriteParticleHelper::ApplyGemUp(ResvKey resvKey) {
    if (IOutgameHub::instance) IOutgameHub::instance->ApplyGemUp(resvKey, false);
}

void SpriteParticleHelper::ApplyEnergyUp(ResvKey resvKey) {
    if (IOutgameHub::instance) IOutgameHub::instance->ApplyEnergyUp(resvKey, false);
}

namespace {

Callback MakeOutgameUpCallback(RewardType rewardType, int up, ResvKey resvKey) {
    switch (rewardType) {
        case RewardType::Gold: return SpriteParticleHelper::MakeOutgameGoldUpCallback(up, resvKey);
        case RewardType::Gem: return SpriteParticleHelper::MakeOutgameGemUpCallback(up, resvKey);
        case RewardType::Energy: return SpriteParticleHelper::MakeOutgameEnergyUpCallback(up, resvKey);
        default: return nullptr;
    }
}

// For graded kinds the number is a grade, so the bag is told 0 rather than a false amount; keys
// also give 0. A stack of 3 tokens gives 3, a grade 3 card gives 0.
int BagCount(RewardType type, int valueOrGrade) {
    return IsGraded(type) || IsKey(type) ? 0 : valueOrGrade;
}

}  // namespace

void SpriteParticleHelper::SpreadParticles(RewardType rewardType, int dbKey, int valueOrGrade, const Node* startPos,
                                           bool forOutgame, BagCallback ingameBagCallback, Callback spreadOnFinished,
                                           ResvKey resvKey) {
    std::string icon;
    MergedParam* param = GetMergedParam(forOutgame, rewardType, dbKey, valueOrGrade, icon);
    const int icons = IconCount(rewardType, valueOrGrade);
    // A reservation that no burst will carry is released here, so that its counters do not stay behind for good.
    if (!param || !_system || icons < 1) return ApplyToCounter(rewardType, resvKey);

    Callback landed;
    if (ingameBagCallback) {
        RewardInfo info{rewardType, dbKey, BagCount(rewardType, valueOrGrade), nullptr, icon};
        // Held weakly, as the icons may outlive the slot. If it is gone, the callback gets a null
        // particleParam; if not, `filled` keeps it alive during the call. A later burst may have
        // refilled it by then.
        const std::weak_ptr<const MergedParam> slot = param->weak_from_this();
        landed = [ingameBagCallback = std::move(ingameBagCallback), info, slot]() mutable {
            const std::shared_ptr<const MergedParam> filled = slot.lock();
            info.particleParam = filled.get();
            ingameBagCallback(info);
        };
    } else if (forOutgame) {
        // The full amount is passed, not the number of icons: with no key given, 25 gold flies as
        // 2 icons and still reserves 25.
        landed = MakeOutgameUpCallback(rewardType, valueOrGrade, resvKey);
    }
    _system->SpreadParticles(icons, icon, startPos, param, std::move(spreadOnFinished), std::move(landed));
}

void SpriteParticleHelper::SpreadParticles(const RewardFigure* reward, const Node* startPos, bool forOutgame,
                                           const BagCallback& ingameBagCallback, const Callback& spreadOnFinished) {
    if (!reward) return;
    // Both callbacks are copied for each burst, so spreadOnFinished can run once for each kind and
    // each entry. A kind with an amount of 0 ends at the icon count check and makes no burst.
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
    // Refused requests return before anything is reserved, so each reservation made here has a
    // list entry that can later release it.
    if (!_particle || rewardType == RewardType::None || !startPos || count <= 0) return;
    const ResvKey key = MakeResvKey();
    ReserveInCounter(rewardType, key, count, true);
    _particleList.push_back({rewardType, key, startPos, count, dbKey});
}

void SpriteParticleResver::ResvParticles(const RewardFigure* rewardFigure, const Node* goldParticleStartPos,
                                         const Node* gemParticleStartPos, const Node* defaultStartPos) {
    // Done before the early return, so that even an empty figure settles what was reserved
    // earlier.
    ClearResvdParticles();
    if (!rewardFigure || !rewardFigure->hasNonZero()) return;
    ResvParticlesGold(rewardFigure->gold, goldParticleStartPos ? goldParticleStartPos : defaultStartPos);
    ResvParticlesGem(rewardFigure->gem, gemParticleStartPos ? gemParticleStartPos : defaultStartPos);
    // Exp and Revival have no outgame route, so once started they make no burst, and
    // SpreadParticles applies their reservation at once.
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
    // The list is emptied before the loop, so entries added while it runs are kept for the next
    // start, and a second call repeats nothing.
    for (const ParticlesInfo& info : std::exchange(_particleList, {})) {
        if (_particle && info.startPos) {
            // Passing the key keeps the amount from being reserved a second time.
            _particle->SpreadParticles(info.rewardType, info.dbKey, info.count, info.startPos, true, nullptr, nullptr,
                                       info.resvKey);
        } else {
            ApplyToCounter(info.rewardType, info.resvKey);
        }
    }
}

void SpriteParticleResver::ClearResvdParticles() {
    // Clearing does not cancel the amounts: each reservation is applied to its counter at once,
    // without a burst.
    for (const ParticlesInfo& info : std::exchange(_particleList, {})) ApplyToCounter(info.rewardType, info.resvKey);
}

}  // namespace Ostrevan::Outgame
