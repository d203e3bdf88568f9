/*
 * Stretches the mesh to the wanted size: with _invSize 0.1, a width of 3 scales x to 0.3.
 */
#include "battle/view/alerts/alert_rectangle.h"

#include "engine/scene/node.h"

namespace Ostrevan::Ingame::View {

void AlertRectangle::MakeAlert(float width, float length, float duration) {
    node()->SetLocalScale({_invSize * width, 1, _invSize * length});
    MakeTimeAlert(width, length, duration);
}

}  // namespace Ostrevan::Ingame::View
