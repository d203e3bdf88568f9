#pragma once

namespace Ostrevan {

void RegisterLoaderComponents();

}  // namespace Ostrevan
