#pragma once

#include <random>

#include "engine/math/random.h"

namespace Palunex {

// The catalogue's draws take a stream of their own: they happen whenever the start-up chain asks for the catalogue,
// and a battle must run the same whether or not it did.
inline Ostrevan::RandomStream& CatalogueRandom() {
    static Ostrevan::RandomStream stream(std::random_device{}());
    return stream;
}

}  // namespace Palunex
