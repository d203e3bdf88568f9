/*
 * Keeps the enabled environments in the order they were enabled, so that when the last one goes,
 * the light falls back to the one before it, and to the defaults when none is left.
 */
#include "engine/render/environment.h"

#include <vector>

namespace Ostrevan::inline Engine {
namespace {

std::vector<const Environment*> enabledEnvironments;

}  // namespace

const Lighting& Environment::Current() {
    static const Lighting clearDay;
    return enabledEnvironments.empty() ? clearDay : enabledEnvironments.back()->lighting;
}

void Environment::OnEnable() {
    enabledEnvironments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(enabledEnvironments, this);
}

}  // namespace Ostrevan::inline Engine
