#pragma once

#include <unordered_set>

#include "engine/scene/node.h"

namespace Ostrevan::inline Tool {

// Keeps its node shown while at least one requester holds it. A key is any address that stands for the requester.
class SharedObjOnOffCtrl : public Component {
public:
    void Show(bool onOff, const void* key) {
        if (!key) return;
        if (onOff) {
            _keySet.insert(key);
            node()->SetActive(true);
        } else if (node()->IsActive() && _keySet.erase(key) > 0 && _keySet.empty()) {
            node()->SetActive(false);
        }
    }

protected:
    void OnDisable() override { _keySet.clear(); }

private:
    std::unordered_set<const void*> _keySet;
};

}  // namespace Ostrevan::inline Tool
