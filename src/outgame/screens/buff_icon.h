#pragma once

namespace Ostrevan {
struct Buff;
}  // namespace Ostrevan

namespace Ostrevan::inline Engine {
class Sprite;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Outgame {

class RestTimeLabel;

// A battle buff's icon with the time it has left, as the lobby and the season screens show it beside their play
// buttons. The icon is hidden unless the buff is on; a missing icon or timer is skipped.
void ShowBuffIcon(const Buff* buff, Sprite* icon, RestTimeLabel* timer);

}  // namespace Ostrevan::Outgame
