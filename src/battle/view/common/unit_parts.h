#pragma once

#include <utility>
#include <vector>

#include "battle/setup/records/fx_param.h"
#include "battle/view/common/view_fwd.h"

namespace Ostrevan::Ingame::View {

// What effects, sounds and clip events need to know of their unit: who it is and where things attach.
class UnitParts {
public:
    // Each anchor with its child that never turns.
    using FixedAnchors = std::vector<std::pair<Handle<Node>, Handle<Node>>>;

    UnitParts(ViewObj* bodyObj, Setting::UnitViewData* unitViewData);

    void SetId(int worldMask, int teamId, int ingameId);
    void SetRole(bool myTeam, bool myLeader, bool myBoss);
    void SetCamTrs(Node* mainCamTr, Node* /*minimapCamTr*/) { _mainCamTr = mainCamTr; }

    int GetWorldMask() const { return _worldMask; }
    int GetTeamId() const { return _teamId; }
    int GetIngameId() const { return _ingameId; }
    bool IsMyTeam() const { return _myTeam; }
    bool IsMyLeader() const { return _myLeader; }
    // The boss whose gauge the HUD shows.
    bool IsMyBoss() const { return _myBoss; }
    Setting::UnitViewData* GetUnitViewData() const { return _unitViewData; }
    const FixedAnchors& GetFxFixedAnchors() const { return _fxFixedAnchors; }
    const Setting::SoundParam* GetMonsterAdSound() const;
    Node* GetShadow() const;
    Node* GetTargetTr() const;
    Node* GetCenter() const;
    Vec3 GetBodyForward() const;

    Node* GetFxAnchor(Setting::FxAnchor type, bool fixedAnchor, Node* customAnchor);
    void UpdateFixedAnchors();

    // What the unit's effects ask of a frame: nothing; only a frame that draws, as the lasting ones that wait for a
    // body while nothing draws; or every frame. Kept by their controller, as whether sounds are playing is by theirs,
    // so that a frame passes over an idle unit without looking into them.
    enum class FxWork : uint8_t { None, WhenDrawn, EveryFrame };
    FxWork GetFxWork() const { return _fxWork; }
    bool HasRunningSounds() const { return _runningSounds; }
    void SetFxWork(FxWork work) { _fxWork = work; }
    void SetRunningSounds(bool running) { _runningSounds = running; }

private:
    Node* GetAuthoredAnchor(Setting::FxAnchor type) const;

    // First, beside what the unit view reads of itself every frame: whether a frame has anything to do here.
    FxWork _fxWork = FxWork::None;
    bool _runningSounds = false;
    FixedAnchors _fxFixedAnchors;

    int _worldMask = 0;
    int _teamId = 0;
    int _ingameId = 0;
    bool _myTeam = false;
    bool _myLeader = false;
    bool _myBoss = false;
    ViewObj* _bodyObj;
    Setting::UnitViewData* _unitViewData;
    Handle<Node> _mainCamTr;
};

}  // namespace Ostrevan::Ingame::View
