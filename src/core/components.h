#pragma once

namespace Ostrevan {

void RegisterCoreComponents();

}  // namespace Ostrevan
