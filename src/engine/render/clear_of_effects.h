#pragma once

#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {

// Marks a figure that the flashes of effects made to give way (`Material::yields`) must not wash out: where such a
// sprite crosses the figure on the screen, it keeps only `faint` of its light, so that the eye finds the figure in the
// thick of a fight. Effects that do not yield, as the figure's own skills, stand as they are.
class ClearOfEffects : public Component {
public:
    // The enabled ones.
    static const std::vector<ClearOfEffects*>& All();

    // Where the figure stands in a picture, in the clip space's x and y over w, from its feet to the top of its head
    // and as wide as `width` of that, along the eye's `right`; none when any of it is behind the eye.
    std::optional<Rect> AreaIn(const Mat4& worldToClip, const Vec3& right) const;

    float height = 1.8f;  // metres from the node up to the top of the head
    float width = 0.7f;   // of the figure's height, its weapon and all
    float faint = 0.1f;   // what a sprite over the figure keeps of its alpha
    OSV_FIELDS(height, width, faint)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _place = -1;  // on the list
};

}  // namespace Ostrevan::inline Engine
