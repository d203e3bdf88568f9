#pragma once

#include "engine/scene/reference_fields.h"

namespace Ostrevan::inline Engine {

// The text of references in one template.
//
//   $Start/Cost          the nearest node Start with a Cost below it, searching outward from the referring node
//   $   $..              the referring node, its parent
//   $Icon:TweenAlpha[1]  one of several components that would fit
//   units/knight         the root of another template; units/knight$Head is a node in it
//   #12                  the node at that place in depth-first order, as the bake writes references
class TemplateReferences final : public ReferenceScope {
public:
    explicit TemplateReferences(const Node& root);

    Object* Resolve(std::string_view text, const Filter& accepts) override;
    std::string Describe(const Object& object) override;

    const std::vector<Node*>& Nodes() const { return _nodes; }
    void SetReferringNode(Node* node) { _referring = node; }

private:
    std::vector<Node*> _nodes;
    Node* _referring;
};

}  // namespace Ostrevan::inline Engine
