/*
 * Moves the marker to the selected stage and switches between its drop and its idle motion.
 * UpdateView places and shows it, enabling runs Starting, and _onFxDown tells Starting which of
 * the two to play. OnFxDownFinished ends the drop: it clears the flag, fires the landing effect at
 * the marker and goes on to idling.
 */
#include "outgame/progression/lobby/chapter_stage_select_v2.h"

#include "outgame/progression/lobby/chapter_stage_view_v2.h"

namespace Ostrevan::Outgame {
namespace {

constexpr float kStartDelay = 0.1f;

}  // namespace

void LandingFxCtrlV2::ShowFx(const Vec3& position) {
    if (_fxs.empty()) return;
    // The index moves on even past an empty slot. Three nodes go 0, 1, 2, 0.
    Node* fx = _fxs[std::exchange(_nextIndex, (_nextIndex + 1) % _fxs.size())];
    if (!fx) return;
    // Off now and on in the next frame, so a node that is still playing starts afresh.
    fx->SetActive(false);
    fx->SetPosition(position);
    StartStep(ShowNextFrame(fx));
}

void LandingFxCtrlV2::StopAllFxs() {
    for (Node* fx : _fxs) SetActive(fx, false);
}

void LandingFxCtrlV2::OnDisable() {
    StopAllSteps();
    StopAllFxs();
}

Task LandingFxCtrlV2::ShowNextFrame(Handle<Node> fx) {
    co_await NextFrame();
    SetActive(fx, true);
}

void ChapterStageSelectV2::UpdateView(const ChapterStageViewV2* stageView) {
    if (stageView) {
        node()->SetPosition(stageView->pivotForMarker()->Position());
        node()->SetLocalScale(stageView->pivotForMarker()->LocalScale());
        if (_icon) _icon->depth = stageView->spriteDepth() - 1;
        if (_shadow) _shadow->depth = stageView->spriteDepth() - 2;
    }
    node()->SetActive(stageView != nullptr);
}

void ChapterStageSelectV2::ShowFxDown() {
    if (!_fx_down) return;
    _onFxDown = true;
    if (node()->IsActiveInTree()) StartFxDown();
}

void ChapterStageSelectV2::OnFxDownFinished() {
    _onFxDown = false;
    if (!node()->IsActiveInTree()) return;
    if (_fx_landing) _fx_landing->ShowFx(node()->Position());
    StartFxIdle();
}

Task ChapterStageSelectV2::Starting() {
    co_await EndOfFrame();
    co_await Seconds(kStartDelay);
    _onFxDown ? StartFxDown() : StartFxIdle();
}

void ChapterStageSelectV2::StartFxDown() {
    if (!_fx_down) return;
    // Cancels a Starting that still waits, which would otherwise begin the tween again.
    StopAllSteps();
    if (_fx_idle) _fx_idle->RewindToForward();
    _fx_down->RewindAndPlayToForward();
}

void ChapterStageSelectV2::StartFxIdle() {
    StopAllSteps();
    if (_fx_down) _fx_down->RewindToForward();
    if (_fx_idle) _fx_idle->RewindAndPlayToForward();
}

}  // namespace Ostrevan::Outgame
