#pragma once

namespace Ostrevan::inline Engine {

void RegisterAnimComponents();

}  // namespace Ostrevan::inline Engine
