#pragma once

#include <optional>
#include <vector>

#include "core/tooltip.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {
class Tween;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Outgame {

// A panel that opens by playing its tweens, and closes by playing them back before it hides.
class Popup : public PopupBase {
public:
    Handle<Node> _tweenRoot;             // the popup's own node when none is given
    std::vector<Handle<Node>> _autoOff;  // hidden whenever the popup opens

    OSV_FIELDS(Optional(_tweenRoot), _autoOff)

    void Show() override;
    void Hide() override;
    // Hides at once.
    virtual void Off() { node()->SetActive(false); }
    virtual void OnOff() { node()->IsActiveInTree() ? Hide() : Show(); }
    OSV_METHODS(Show, Hide, Off, OnOff)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartTweens();
    // False when the popup was not closing.
    bool CancelClose();

    std::vector<Handle<Tween>> _tweens;
    std::optional<Event::Id> _offEve;  // on the first tween, while closing
};

}  // namespace Ostrevan::Outgame
