/*
 * Declares the one call that registers the battle view's component types.
 */
#pragma once

namespace Ostrevan::Ingame::View {

void RegisterViewComponents();

}  // namespace Ostrevan::Ingame::View
