#pragma once

namespace Ostrevan::Outgame {

void RegisterShellComponents();

}  // namespace Ostrevan::Outgame
