#pragma once

#include <vector>

#include "battle/setup/records/fx_param.h"
#include "battle/view/effects/dup_handler.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::View {

// One running effect. It holds a scene object only while the limiter shows it.
class Fx : public LinkedListNode<Fx> {
public:
    using FxParams = std::vector<Setting::FxParam>;

    static constexpr float FloatToler = 1e-4f;

    // An effect on a camera would outlive the battle.
    ~Fx() { Destroy(_fxTr); }

    // `fxParams` is the group that the effect was started with, by which it can be stopped.
    void Set(int makerIngameId, const Setting::FxParam* fxParam, Node* parent, Vec3 hitDir, DupHandler::Tag* tag,
             const FxParams* fxParams);
    void Set(int makerIngameId, const Setting::FxParam* fxParam, Vec3 pos, Vec3 hitDir, DupHandler::Tag* tag,
             const FxParams* fxParams);
    // False when the effect is over.
    bool UpdateView(float elapsedTime);
    void Clear();
    // Whether a frame that draws nothing has nothing to do for it: it lies in the world, lasts, and has no body yet.
    bool WaitsForDrawing() const { return !_fxTr && _param && !_param->onUi && !_hasTime; }

    void SetRestTime(float restTime) { _restTime = restTime; }
    const Setting::FxParam* GetParam() const { return _param; }
    const FxParams* GetParams() const { return _params; }
    int GetMakerIngameId() const { return _makerIngameId; }
    // The scene object that shows it; none while the limiter holds it back.
    Node* GetTr() const { return _fxTr.get(); }

    static void AnchorWorldToUiPos(Node* target, Vec3 anchorPos);

private:
    bool MakeFxTr();
    void PlaceOnUi(Node& uiRoot, const Node& prefab);
    void PlaceInWorld(const Node& prefab);
    void ReturnFxTr();

    Handle<Node> _fxTr;
    const Setting::FxParam* _param = nullptr;
    const FxParams* _params = nullptr;
    DupHandler::Tag* _tag = nullptr;
    Handle<Node> _parent;
    Vec3 _pos{0};
    Vec3 _hitDir{0};
    Handle<Node> _uiWorldAnchor;
    bool _hasUiWorldPos = false;
    Vec3 _uiWorldPos{0};
    int _makerIngameId = 0;
    bool _hasTime = false;
    float _restTime = 0;
    bool _started = false;
};

}  // namespace Ostrevan::Ingame::View
