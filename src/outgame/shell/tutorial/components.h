/*
 * Declares the one call that registers the tutorial step components.
 */
#pragma once

namespace Ostrevan::Outgame {

void RegisterTutorialComponents();

}  // namespace Ostrevan::Outgame
