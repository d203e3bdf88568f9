/*
 * Builds the one shared record, empty, on first use.
 */
#include "outgame/competitive/sprint/sprint_links.h"

namespace Ostrevan::Outgame {

SprintLinks& SprintLinks::instance() {
    static SprintLinks links;
    return links;
}

}  // namespace Ostrevan::Outgame
