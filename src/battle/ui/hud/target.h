#pragma once

#include "engine/ui/sprite.h"

namespace Ostrevan::Ingame::UI {

// A marker that stands over a node of the battle, and switches itself off when the node is gone. With `givesWay`, where
// it crosses the leader's figure it draws faint, so that a foe marked in front of him does not hide his face.
class Target : public Component {
public:
    // None hides it.
    virtual void Set(Node* anchor);

    Handle<Sprite> icon;
    bool givesWay = false;
    OSV_FIELDS(Optional(icon), givesWay)

protected:
    void OnLateUpdate() override;

    Handle<Node> _anchor;

private:
    float _fading = 1;
    float _iconAlpha = -1;  // the icon's own, once it is known
};

// An arrow at the screen's edge for a point that lies beyond it. Points above the screen are not marked.
class Direction : public Component {
public:
    void ShowDirection() { node()->SetActive(true); }

    Handle<Sprite> icon;
    float _offset = -0.1f;  // Raises the lower edge by that part of the screen's height.
    OSV_FIELDS(Optional(icon), _offset)
    OSV_METHODS(ShowDirection)

private:
    void OnLateUpdate() override;
};

}  // namespace Ostrevan::Ingame::UI
