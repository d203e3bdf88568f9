#include "battle/view/units/unit_view.h"

#include <algorithm>

#include "battle/setup/records/body_local_pos.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/view/common/node_util.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/effects/fx_ctrl.h"
#include "battle/view/sound/ingame_sound_ctrl.h"
#include "battle/view/units/unit_anim_ctrl.h"
#include "engine/render/clear_of_effects.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/watch.h"
#include "engine/scene/time.h"

namespace Ostrevan::Ingame::View {

using Setting::BodyLocalPos;
using Setting::SharedSystemData;

UnitView::UnitView(Node* rootTr, Setting::UnitViewData* unitViewData, AnimEventRecver::RecvdPool* recvdPool)
    : ViewObj(rootTr, unitViewData ? unitViewData->rotationRoot.get() : nullptr),
      _parts(this, unitViewData),
      _partsOnOffCtrl(unitViewData, &_parts,
                      ViewHandler::instance() ? ViewHandler::instance()->GetSoundDupHandler() : nullptr),
      _unitViewData(unitViewData) {
    FollowFrames();
    if (!unitViewData) return;
    _hasBody = unitViewData->GetBodyLocalPos(false) != nullptr;
    _differentiatePosY = unitViewData->differentiatePosY;
    for (auto* figure : rootTr->GetComponentsInChildren<SkinnedMeshRenderer>(true)) _figures.emplace_back(figure);
    if (unitViewData->animator) _anim = unitViewData->animator->node()->GetComponent<UnitAnimCtrl>();
    if (_anim) {
        _anim->InitAnimator();
        _anim->TieToSteps();
        _anim->GetEvRecver()->SetUnitParts(&_parts, &_partsOnOffCtrl);
        _anim->GetEvRecver()->SetRecvdPool(recvdPool);
    }
    if (const Node* shadow = unitViewData->shadow) _initShadowLocalScale = shadow->LocalScale();
    if (const Node* detectRange = unitViewData->detectRangeTr) {
        _initDetectRangeOffset = detectRange->Position() - GetTrPos();
        _initDetectRangeForward = detectRange->Forward();
    }
}

UnitView::~UnitView() {
    // The HUD outlives the battle, and its items point into this view.
    if (IBattleUi::instance()) _partsOnOffCtrl.HideAllHuds();
    // So may the animator, for the rest of the frame.
    if (_anim) *_anim->GetEvRecver() = {};
}

Vec3 UnitView::GetAnimPos() const {
    return _anim ? _anim->node()->Position() : GetTrPos();
}

void UnitView::SetEventParams(Setting::AnimEventParam* animEventParam,
                              const std::vector<Setting::PassiveSkillParamSet>* passiveSkillEvents) {
    _animEventParam = animEventParam;
    _passiveSkillEvents = passiveSkillEvents;
    if (_anim) {
        _anim->GetEvRecver()->SetEventParams(animEventParam, passiveSkillEvents, &_anim->wyvelSkillEvents,
                                             &_anim->boxOpenEvents);
    }
    _partsOnOffCtrl.SetAnimEventParam(animEventParam);
}

void UnitView::SetId(int worldMask, int teamId, int ingameId) {
    _parts.SetId(worldMask, teamId, ingameId);
    if (IViewHandler* view = ViewHandler::instance()) {
        _parts.SetCamTrs(view->GetMainCamTr(worldMask), view->GetMinimapCamTr(worldMask));
    }
}

namespace {

// The player's leader is drawn after the rest of the solid world, and just before him his figure once more, only where
// something nearer hides him: a flat bright cyan, so that he is never lost in a crowd. Not the gold of his ring: the
// flashes of blows, the rings under units and the boss's weapons are gold too, and a gold shape among them is not read.
// Where he is seen, a rim of the same cyan rings his shape, so that among a score of figures, or before a foe in his
// own warm colours, the eye finds him at once and reads him as one with the shape it follows through the crowd.
// The boss is followed so too, before the leader, in the crimson of his ring where his army crowds before him: the eye
// keeps the great shape that the fight is about, and the army still shows through it. A rim of the same crimson rings
// the parts of him that are seen, so that the crimson shape between the helmets reads as the rest of that figure, and
// not as a flash or a cloak. The leader comes last, so that where he stands behind the boss his cyan shows through the
// boss as well.
constexpr int kBossBehindQueue = Material::kSolidQueue + 1;
constexpr int kBossQueue = Material::kSolidQueue + 2;
constexpr int kBehindQueue = Material::kSolidQueue + 3;
constexpr int kLeaderQueue = Material::kSolidQueue + 4;
constexpr Color kBehindTint = Color::FromRgb(0x52F0FF, 0.95f);
constexpr Color kOutlineTint = Color::FromRgb(0x52F0FF);
constexpr Color kBossBehindTint = Color::FromRgb(0xFF2E6A, 0.92f);
constexpr Color kBossOutlineTint = Color::FromRgb(0xFF2E6A);

// How a figure that the eye follows through others is drawn: its own place in the order, and that of its shape seen
// through others and of its rim, both before it.
struct Followed {
    int queue;
    int overlayQueue;
    Color behind;
    Color outline;
    const char* behindName;
    const char* outlineName;
};
constexpr Followed kLeaderFollowed{kLeaderQueue, kBehindQueue,           kBehindTint,
                                   kOutlineTint, "leader behind others", "leader outline"};
constexpr Followed kBossFollowed{kBossQueue,       kBossBehindQueue,     kBossBehindTint,
                                 kBossOutlineTint, "boss behind others", "boss outline"};

// Once for a solid figure; one already followed, or not solid, is left as it is.
void FollowThroughOthers(SkinnedMeshRenderer& figure, const Followed& followed) {
    if (std::ranges::any_of(figure.overlays, &Material::behind)) return;
    if (figure.material.renderQueue() != Material::kSolidQueue) return;
    figure.material.SetRenderQueue(followed.queue);
    figure.overlays.push_back(
        {.color = followed.behind, .queue = followed.overlayQueue, .behind = true, .name = followed.behindName});
    figure.overlays.push_back(
        {.color = followed.outline, .queue = followed.overlayQueue, .outline = true, .name = followed.outlineName});
}

}  // namespace

void UnitView::SetRole(bool myTeam, bool myLeader, bool myBoss, float bodyHeight) {
    _parts.SetRole(myTeam, myLeader, myBoss);
    // The flashes of blows grow faint over the leader's figure, as the floating numbers over it do, and so they do over
    // the boss's, whom a crowd of the army lays its sparks over from every side; his is judged as tall as he stands.
    if (Node* body = GetTr(); body && (myLeader || myBoss)) {
        ClearOfEffects* clear = body->GetOrAddComponent<ClearOfEffects>();
        if (myBoss && bodyHeight > 0) clear->height = bodyHeight;
        clear->SetEnabled(true);
    } else if (ClearOfEffects* clear = body ? body->GetComponent<ClearOfEffects>() : nullptr) {
        clear->SetEnabled(false);
    }
    if (myLeader) {
        for (SkinnedMeshRenderer* figure : _figures)
            if (figure) FollowThroughOthers(*figure, kLeaderFollowed);
    } else if (myBoss) {
        for (SkinnedMeshRenderer* figure : _figures)
            if (figure) FollowThroughOthers(*figure, kBossFollowed);
    }
}

void UnitView::SummonBody() {
    _onMove = false;
    _onLevitation = false;
    if (BodyLocalPos* body = _unitViewData->GetBodyLocalPos(false)) body->Clear();
    ShowObj(true);
    if (IViewHandler* view = ViewHandler::instance()) {
        if (!_fxCtrl && (_fxCtrl = view->MakeFxCtrl(&_parts))) _fxCtrl->HoldPools(_skillPools);
        if (!_soundCtrl) _soundCtrl = view->MakeIngameSoundCtrl(&_parts);
    }
    if (_anim) {
        _anim->ResetCtrl();
        _anim->GetEvRecver()->SetFxSoundCtrl(_fxCtrl, _soundCtrl);
    }
    _partsOnOffCtrl.SetFxCtrl(_fxCtrl);
}

void UnitView::ResetView() {
    _partsOnOffCtrl.HideAllHuds();
    ShowObj(false);
    if (BodyLocalPos* body = _unitViewData->GetBodyLocalPos(false)) {
        body->Clear();
        body->UpdateView(0);
    }

    _partsOnOffCtrl.SetFxCtrl(nullptr);
    if (_anim) _anim->GetEvRecver()->SetFxSoundCtrl(nullptr, nullptr);
    if (_fxCtrl) std::exchange(_fxCtrl, nullptr)->Destroy();
    if (_soundCtrl) std::exchange(_soundCtrl, nullptr)->Destroy();

    if (Node* shadow = _unitViewData->shadow) shadow->SetLocalScale(_initShadowLocalScale);
    ShadowOnOff(true);
    ShowDetectRange(false);
    RotateDetectRange(0);
    SetActive(_unitViewData->monsterAdFx, false);
    SetActive(_unitViewData->switchViewData.switchBody, true);
    _monsterAdOn = false;
    if (_anim) _anim->GetEvRecver()->DestroyRes();
    DetectSwitch(false);
}

void UnitView::ShadowOnOff(bool onOff) {
    SetActive(_unitViewData->shadow, onOff);
}

void UnitView::OnOffLevitation(bool onOff) {
    if (_onLevitation == onOff) return;
    _onLevitation = onOff;
    if (onOff || _onMove) SwitchMoveParts(!onOff, true);
}

void UnitView::SwitchMoveParts(bool onOff, bool immediately) {
    if (onOff) {
        _partsOnOffCtrl.MoveTrailOn();
        _partsOnOffCtrl.MoveSoundOn();
    } else {
        _partsOnOffCtrl.MoveTrailOff(immediately);
        _partsOnOffCtrl.MoveSoundOff(immediately);
    }
}

void UnitView::SetNextLocalPos(Vec3 localPos) {
    _unitViewData->GetBodyLocalPos(true)->SetNextLocalPos(localPos);
    _hasBody = true;
    if (_restFlag) *_restFlag = false;
    _parts.NoteFrameWork();
}

bool UnitView::UpdateToNextLocalPos(Vec3& lastLocalPos) {
    // Only a unit that has floated has a body, and this runs every step for every unit: the others do not look.
    BodyLocalPos* body = _hasBody ? _unitViewData->GetBodyLocalPos(false) : nullptr;
    if (body) body->UpdateToNextLocalPos();
    lastLocalPos = body ? body->GetLastLocalPos() : kZero3;
    return body != nullptr;
}

bool UnitView::GroundRests() const {
    IViewHandler* view = ViewHandler::instance();
    return !(view && (_differentiatePosY || view->HasMovingGround()));
}

void UnitView::UpdateFrame(float elapsedTime, float timeRatio, bool onGround, float bodyRadius) {
    const UnitParts::FxWork fxWork = _parts.GetFxWork();
    if (fxWork == UnitParts::FxWork::EveryFrame || (fxWork == UnitParts::FxWork::WhenDrawn && Watch::IsOn())) {
        if (_fxCtrl) _fxCtrl->UpdateView(elapsedTime);
    }
    if (_parts.HasRunningSounds() && _soundCtrl) _soundCtrl->UpdateView(elapsedTime);
    ViewObj::UpdateView(timeRatio);
    if (BodyLocalPos* body = _hasBody ? _unitViewData->GetBodyLocalPos(false) : nullptr) body->UpdateView(timeRatio);
    _partsOnOffCtrl.UpdateView(elapsedTime);
    // Few units have effects that keep upright, and this runs for every unit each frame.
    if (!_parts.GetFxFixedAnchors().empty()) _parts.UpdateFixedAnchors();

    if (_monsterAdOn && _monsterAdEndTime <= Time::SinceSceneLoad()) {
        SetActive(_unitViewData->monsterAdFx, false);
        _monsterAdOn = false;
    }
    if (Node* monsterAdFx = Watch::IsOn() ? _unitViewData->monsterAdFx.get() : nullptr)
        monsterAdFx->SetRotation(Quat());

    if (!ViewHandler::instance()) return;
    // Where no ground moves, the height only matters to the lift by facing.
    if (onGround && (_differentiatePosY || ViewHandler::instance()->HasMovingGround())) {
        UpdatePosOnGround(bodyRadius, timeRatio);
    }
    if (!Watch::IsOn()) return;
    if (Node* shadow = _unitViewData->shadow; shadow && Watch::Sees(GetTrPos(), bodyRadius)) UpdateShadow(*shadow);
}

float UnitView::DifferentiatePosY(Vec3 forwardNorm, float posY) {
    constexpr float kFacing = 0.5f;
    constexpr float kLayerGap = 0.03f;
    if (forwardNorm.x < -kFacing) return posY - kLayerGap;
    if (forwardNorm.x > kFacing) return posY + kLayerGap;
    return forwardNorm.z > kFacing ? posY + 2 * kLayerGap : posY;
}

void UnitView::UpdatePosOnGround(float bodyRadius, float timeRatio) {
    IViewHandler& view = *ViewHandler::instance();
    const int worldMask = _parts.GetWorldMask();
    float upDown = 0;
    bool onMovingGround = view.TryGetGroundUpDown(worldMask, GetLastPos(), bodyRadius, upDown);
    if (HasNextPos()) {
        float nextUpDown = 0;
        onMovingGround |= view.TryGetGroundUpDown(worldMask, GetNextPos(), bodyRadius, nextUpDown);
        upDown = Lerp(upDown, nextUpDown, timeRatio);
    }

    if (_differentiatePosY) {
        SetTrPosY(DifferentiatePosY(GetTrForward(), upDown));
    } else if (onMovingGround) {
        SetTrPosY(upDown);
    }
}

// The shadow stays on the ground and shrinks as the unit rises.
void UnitView::UpdateShadow(Node& shadow) {
    const SharedSystemData* shared = SharedSystemData::instance();
    if (!shared) return;
    const Vec3 pos = GetTrPos();
    const float groundY = ViewHandler::instance()->GetPosY(_parts.GetWorldMask(), pos);
    const float height = pos.y - groundY;
    const float scale = height <= 0 ? 1 : Lerp(1.0f, shared->minShadowScale, height / shared->minShadowHeight);

    shadow.SetLocalScale(_initShadowLocalScale * scale);
    // On level ground the shadow goes along with the unit at the height it already has. Placing it in world space
    // does not come back to the same height to the last bit, so a hair's difference is let be.
    constexpr float kShadowSlack = 1e-4f;
    const float shadowY = std::min(groundY, pos.y) + shared->shadowPosY;
    if (std::abs(shadow.PositionY() - shadowY) > kShadowSlack) SetWorldY(shadow, shadowY);
}

}  // namespace Ostrevan::Ingame::View
