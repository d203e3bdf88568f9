#pragma once

#include "battle/view/alerts/alert_abstract.h"

namespace Ostrevan::Ingame::View {

// A rectangular ground warning: an authored mesh, stretched.
class AlertRectangle : public AlertAbstract {
public:
    Handle<AlertRectangle> timeAlert;
    bool scaleZ = false;  // the axes of the inner copy that follow the progress
    bool scaleX = false;
    float _invSize = 0.1f;  // one over the mesh's size

    OSV_FIELDS(Optional(timeAlert), scaleDown, scaleZ, scaleX, _invSize)

    void MakeAlert(float width, float length, float duration) override;

private:
    AlertAbstract* GetTimeAlert() const override { return timeAlert; }
    Vec3 GetTimeAlertScale(float size) const override { return {scaleX ? size : 1, 1, scaleZ ? size : 1}; }
};

}  // namespace Ostrevan::Ingame::View
