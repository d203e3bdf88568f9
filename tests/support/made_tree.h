// A tree of nodes that a test makes from a description of its own, and its parts found by name.
#pragma once

#include <string_view>

#include "engine/base/json.h"
#include "engine/scene/templates.h"

namespace Ostrevan::Testing {

class MadeTree {
protected:
    // The tree made anew; the first component of that kind in it.
    template <class T>
    T* Make(std::string_view description) {
        root = Instantiate(Templates::Build("made", Json::Parse(description).value()));
        return root->GetComponentInChildren<T>(true);
    }
    // The component of that kind on the node of that name, if both are there.
    template <class T>
    T* Part(std::string_view name) const {
        const Node* node = root->FindDeep(name);
        return node ? node->GetComponent<T>() : nullptr;
    }

    Node* root = nullptr;
};

}  // namespace Ostrevan::Testing
