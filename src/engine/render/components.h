#pragma once

namespace Ostrevan::inline Engine {

void RegisterRenderComponents();

}  // namespace Ostrevan::inline Engine
