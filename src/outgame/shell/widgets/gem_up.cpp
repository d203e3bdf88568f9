/*
 * Holds a gain back from the shown counter under a key until the particle callback applies it.
 * ResvUp makes the key, Set wraps it in a callback, and Play passes that to the particles.
 */
#include "outgame/shell/widgets/gem_up.h"

#include "engine/base/format.h"

namespace Ostrevan::Outgame {

namespace {

RewardType CounterOf(GemUp::UpType upType) {
    if (upType == GemUp::UpType::GemUp) return RewardType::Gem;
    return upType == GemUp::UpType::GoldUp ? RewardType::Gold : RewardType::None;
}

}  // namespace

ResvKey GemUp::ResvUp(UpType upType, int addNum) {
    if (!IOutgameHub::instance || CounterOf(upType) == RewardType::None) return 0;
    const ResvKey key = MakeResvKey();
    ReserveInCounter(CounterOf(upType), key, addNum, false);
    return key;
}

void GemUp::ApplyUp(UpType upType, ResvKey key) {
    ApplyToCounter(CounterOf(upType), key);
}

void GemUp::Set(int gem, ResvKey gemUpKey, Callback onClose) {
    _onClose = std::move(onClose);
    // The callback copies the type and key, so it does not need this object.
    Play(
        gem, [upType = _upType, gemUpKey] { ApplyUp(upType, gemUpKey); }, nullptr);
}

void GemUp::Play(int gem, Callback absorbOnStarted, Callback absorbOnFinished) {
    SetText(_gemLabel, FormatNumber(gem, "N0"));
    Show();
    if (_particle && _particleParam) {
        // One particle per gem up to 10, then one per full ten: 25 gems give 2.
        return _particle->SpreadParticles(GetParticleCount(gem), "", nullptr, &*_particleParam, nullptr,
                                          std::move(absorbOnStarted), std::move(absorbOnFinished));
    }
    // Without particles both callbacks run now, so a reserved amount still reaches its counter.
    Fire(absorbOnStarted);
    Fire(absorbOnFinished);
}

}  // namespace Ostrevan::Outgame
