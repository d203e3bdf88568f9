#pragma once

namespace Ostrevan::Outgame {

void RegisterWidgetComponents();

}  // namespace Ostrevan::Outgame
