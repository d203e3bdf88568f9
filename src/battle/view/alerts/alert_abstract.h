#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace Ostrevan::Ingame::View {

// A mark on the ground that warns of a coming hit. An inner copy of its shape shows how much of the wind-up has passed.
class AlertAbstract : public Component {
public:
    bool scaleDown = false;  // the inner copy shrinks instead of growing

    // Shapes the mark. With a positive duration the progress runs by itself.
    virtual void MakeAlert(float degreeOrWidth, float radiusOrLength, float duration) = 0;
    virtual void ShowRatio(float ratio);

protected:
    virtual AlertAbstract* GetTimeAlert() const = 0;
    virtual Vec3 GetTimeAlertScale(float size) const = 0;
    void MakeTimeAlert(float degreeOrWidth, float radiusOrLength, float duration);

private:
    Task Show(float duration);
    void ApplyRatio(float ratio);

    StepHandle _show;
};

}  // namespace Ostrevan::Ingame::View
