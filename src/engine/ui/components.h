#pragma once

namespace Ostrevan::inline Engine {

void RegisterUiComponents();

}  // namespace Ostrevan::inline Engine
