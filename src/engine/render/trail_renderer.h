#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace Ostrevan::inline Engine {

// A ribbon along the way its node has come, turned to the camera and narrowing to its tail.
class TrailRenderer : public Renderer {
public:
    TrailRenderer();

    void Clear() { _points.clear(); }
    int positionCount() const { return static_cast<int>(_points.size()); }

    void Submit(DrawList& list) override;

    float time = 0.3f;  // how long a point lasts
    float width = 0.4f;
    std::vector<Color> colors;  // from head to tail; fades out when empty
    OSV_DERIVED_FIELDS(Renderer, time, width, colors)

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Point {
        Vec3 position;
        float age;
    };

    std::vector<Point> _points;  // oldest first
};

}  // namespace Ostrevan::inline Engine
