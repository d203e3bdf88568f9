#include <benchmark/benchmark.h>

#include "player/message_codec.h"
#include "player/user.h"

namespace Ostrevan {
namespace {

// As many cards and items as the game lets a player keep, late in the adventure.
User MakeFullProfile() {
    User user;
    for (int id = 1; id <= 100; ++id) {
        Card& card = *user.cards.emplace_back(std::make_shared<Card>(1000 + id, 5));
        card.id = id;
        card.abilLevels = {10, 10, 10, 10, 10};
        user.tokens.emplace_back(card.card_id, 500);
    }
    for (int id = 1; id <= 200; ++id) {
        Item& item = *user.items.emplace_back(std::make_shared<Item>(id, 5));
        item.id = id;
        item.secondary = {1, 2, 3, 4, 5};
        user.stages.push_back({.level = id, .starFlag = 3});
    }
    return user;
}

// What every save does before it writes. It should stay under 5 ms.
void ProfileEncode(benchmark::State& state) {
    const User user = MakeFullProfile();
    for (auto _ : state) benchmark::DoNotOptimize(MessageCodec::EncodeMsg(user.ToJsonText()));
}
BENCHMARK(ProfileEncode)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ostrevan
