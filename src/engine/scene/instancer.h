#pragma once

#include <memory>

namespace Ostrevan::inline Engine {

class Node;

// Copies trees of nodes; engine/scene/templates.h is its public face. The whole tree is built first, each object
// noting its copy, and then the fields are copied, so that a reference may point anywhere in the tree.
class Instancer {
public:
    // A null parent makes the copy a template.
    static Node* Copy(const Node& source, Node* parent);
    static void FillScene(Node& sceneRoot, const Node& source);

private:
    static void CopyShape(Node& to, const Node& from);
    static void CopyFields(const Node& from);
    static void ForgetCopies(const Node& from);
};

}  // namespace Ostrevan::inline Engine
