#pragma once

#include <unordered_map>

#include "engine/scene/component.h"

namespace Ostrevan::inline Tool {
class GoPool;
}

namespace Ostrevan::Ingame::Setting {

// The pools of block pieces, one a template, shared by all the themes of a map.
class MapBlockPool : public Component {
public:
    static MapBlockPool* instance();
    // Does nothing when there is one already.
    static void MakeInstance(Node* parentTr);

    // None for no template. `parentTr` is where the shared pool goes if it has yet to be made.
    static GoPool* GetPool(Node* prefab, Node* parentTr);
    static void RegisterObj(Node* obj, GoPool* pool);
    // A piece that no pool knows is destroyed.
    static void Pooling(Node* obj);

protected:
    void OnCreate() override;

private:
    std::unordered_map<const Node*, Handle<GoPool>> _prefabToPoolDic;
    std::unordered_map<const Node*, Handle<GoPool>> _objToPoolDic;
};

}  // namespace Ostrevan::Ingame::Setting
