#pragma once

#include <utility>
#include <vector>

#include "battle/setup/records/fx_param.h"
#include "battle/view/common/unit_frame_work.h"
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
    void SetFxWork(FxWork work) {
        _fxWork = work;
        if (work == FxWork::EveryFrame) NoteFrameWork();
    }
    void SetRunningSounds(bool running) {
        _runningSounds = running;
        if (running) NoteFrameWork();
    }

    // The unit that owns the view, as the list of units whose frames have work names it (UnitFrameWork); none for a
    // view that no unit owns.
    void SetFramedUnit(FramedUnit* unit) { _framedUnit = unit; }
    // Puts the unit on that list, where something may have given its view work.
    void NoteFrameWork() {
        if (_framedUnit && !_framesListed) ListForFrames();
    }
    // What the list's walk calls as it takes the unit off, and the unit as it goes.
    void LeaveFrameWork() { _framesListed = false; }
    bool IsListedForFrames() const { return _framesListed; }

private:
    Node* GetAuthoredAnchor(Setting::FxAnchor type) const;
    void ListForFrames();

    // First, beside what the unit view reads of itself every frame: whether a frame has anything to do here.
    FxWork _fxWork = FxWork::None;
    bool _runningSounds = false;
    bool _framesListed = false;
    FixedAnchors _fxFixedAnchors;
    FramedUnit* _framedUnit = nullptr;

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
