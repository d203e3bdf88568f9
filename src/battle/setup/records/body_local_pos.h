#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Ostrevan::Ingame::Setting {

// A node slipped between a unit's root and its children, so that the body can float above the unit's position. Its
// offset is blended between model steps like the position itself.
class BodyLocalPos : public Component {
public:
    static BodyLocalPos* Make(Node* parent);

    void Clear() { SetLastLocalPos(Vec3{0}); }
    void SetLastLocalPos(Vec3 localPos);
    void SetNextLocalPos(Vec3 localPos);
    void UpdateToNextLocalPos();
    Vec3 GetLastLocalPos() const { return _lastLocalPos; }
    void UpdateView(float timeRatio);

private:
    Vec3 _lastLocalPos{0};
    Vec3 _nextLocalPos{0};
    bool _hasNextLocalPos = false;
    bool _localPosDirty = false;
};

}  // namespace Ostrevan::Ingame::Setting
