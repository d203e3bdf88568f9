#pragma once

namespace Ostrevan::Outgame {

void RegisterProgressionComponents();

}  // namespace Ostrevan::Outgame
