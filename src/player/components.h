#pragma once

namespace Ostrevan {

void RegisterPlayerComponents();

}  // namespace Ostrevan
