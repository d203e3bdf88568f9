#include "battle/ui/hud/timed_msg_mngr.h"

#include <algorithm>

#include "engine/scene/templates.h"

namespace Ostrevan::Ingame::UI {

void TimedMsgMngr::Init() {
    if (!_timedMsg || _moveCalc) return;
    const TweenPosition* tp = _timedMsg->tp;
    _moveCalc.emplace(tp ? tp->from : kZero3, tp ? tp->to : kZero3, tp ? tp->duration : 0, _spacing);
    _timedMsg->node()->SetActive(false);
    _pool = Node::Create("_pool_", node());
    _pool->SetActive(false);
    _aliveMsgsRoot = Node::Create("_alive_", node());
}

void TimedMsgMngr::ResetMngr() {
    if (!_aliveMsgsRoot) return;
    for (int index = _aliveMsgsRoot->ChildCount() - 1; index >= 0; --index) {
        _aliveMsgsRoot->Child(index)->GetComponent<TimedMsg>()->Hide();
    }
}

void TimedMsgMngr::ShowMessage(std::string_view text, float duration) {
    if (duration < 0 || !_timedMsg || text.empty()) return;
    Init();

    const Node* free = _pool->Child(_pool->ChildCount() - 1);
    TimedMsg* msg = free ? free->GetComponent<TimedMsg>() : Instantiate(_timedMsg, _pool);
    msg->SetText(text);
    const Vec3 from = GetNextStartPos();
    msg->node()->SetParent(_aliveMsgsRoot, false);
    msg->Show(duration, from, &*_moveCalc, _pool);

    while (_aliveMsgsRoot->ChildCount() > std::max(_maxCount, 0)) {
        _aliveMsgsRoot->Child(0)->GetComponent<TimedMsg>()->Hide();
    }
}

void TimedMsgMngr::ShowOnce(std::string_view text, float duration) {
    if (!Renew(text, duration)) ShowMessage(text, duration);
}

bool TimedMsgMngr::Renew(std::string_view text, float duration) {
    if (duration < 0 || !_aliveMsgsRoot) return false;
    for (int index = 0; index < _aliveMsgsRoot->ChildCount(); ++index) {
        if (_aliveMsgsRoot->Child(index)->GetComponent<TimedMsg>()->Renew(text, duration)) return true;
    }
    return false;
}

void TimedMsgMngr::ShownBands(std::vector<const Node*>& bands) const {
    bands.clear();
    if (!_aliveMsgsRoot) return;
    for (int index = 0; index < _aliveMsgsRoot->ChildCount(); ++index) {
        const Node* shown = _aliveMsgsRoot->Child(index);
        const TimedMsg* msg = shown ? shown->GetComponent<TimedMsg>() : nullptr;
        if (msg) bands.push_back(msg->strip ? msg->strip->node() : shown);
    }
}

void TimedMsgMngr::GiveWay(const std::function<bool(const Node& band)>& fightUnder) {
    if (!_aliveMsgsRoot) return;
    const int count = _aliveMsgsRoot->ChildCount();
    for (int index = 0; index < count; ++index) {
        Node* shown = _aliveMsgsRoot->Child(index);
        TimedMsg* msg = shown ? shown->GetComponent<TimedMsg>() : nullptr;
        if (msg) msg->GiveWay(fightUnder(msg->strip ? *msg->strip->node() : *shown), index == count - 1);
    }
}

// A message slides in along the row it takes, or from behind a long column, so that it crosses no other.
Vec3 TimedMsgMngr::GetNextStartPos() const {
    const int count = _aliveMsgsRoot->ChildCount();
    const int row = std::min(count, std::max(_maxCount, 1) - 1);
    const Vec3 ownRow = _moveCalc->GetStartPos() + _moveCalc->GetSpacing() * static_cast<float>(row);
    const Node* last = _aliveMsgsRoot->Child(count - 1);
    if (!last) return ownRow;
    const Vec3 behind = last->LocalPosition() + _spacing;
    const bool isLong = _moveCalc->GetMoveDistSqr() < SqrLength(Vec2(behind - _moveCalc->GetEndPos(0)));
    return isLong ? behind : ownRow;
}

}  // namespace Ostrevan::Ingame::UI
