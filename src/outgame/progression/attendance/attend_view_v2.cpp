/*
 * Fills the daily calendar, and the first one that can lie over it, from the current user's
 * attendance. AttendViewV2 shows the lists and passes the click handlers on; each list gives its
 * cells their days in order and remembers those that are due. Once a reward is taken, the list
 * turns these cells into reservations, which go through a handler to the particle reserver of
 * AttendViewV2. A list must be shown before its effect is reserved and not hidden in between, as
 * Hide() forgets the cells.
 */
#include "outgame/progression/attendance/attend_view_v2.h"

#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/screens/screen_util.h"
#include "player/data_mngr.h"
#include "player/server_time_util.h"

namespace Ostrevan::Outgame {
namespace {

constexpr int kSerialStep = 7;
constexpr Color kTakenColor{0.5f, 0.5f, 0.5f, 1};

// A missing grid gives no cells, so the loops over it do nothing.
std::vector<AttendRewardV2*> CellsOf(const Grid* grid) {
    return grid ? grid->node()->GetComponentsInChildren<AttendRewardV2>(true) : std::vector<AttendRewardV2*>();
}

}  // namespace

void AttendListViewV2::SetClickHandlers(Callback backClickHandler, Callback bgClickHandler, Callback getRewardHandler,
                                        ResvRewardFxHandler resvRewardFxHandler) {
    SetClickHandler(_close, std::move(backClickHandler));
    SetClickHandler(_background, std::move(bgClickHandler));
    SetClickHandler(_get, std::move(getRewardHandler));
    _resvRewardFxHandler = std::move(resvRewardFxHandler);
}

void AttendListViewV2::Show(bool isFirst) {
    _isFirst = isFirst;
    if (!CurrentUser()) return Hide();
    Attendance& attendance = CurrentUser()->attendance;
    // Cleared first, because the loops set them only on a match; a cell from the last showing
    // could otherwise play its effect again.
    _reward = _serialReward = nullptr;

    const int rewardDay = isFirst ? attendance.firstDay() : attendance.day();
    int day = 0;
    for (AttendRewardV2* cell : CellsOf(_grid)) {
        ++day;
        isFirst ? cell->SetFirst(day, rewardDay) : cell->Set(day, rewardDay);
        if (day == rewardDay) _reward = cell;
    }
    Reposition(_grid);

    // The run is broken when today can be taken but does not continue it, and it then counts from
    // 1 again.
    const bool isRunBroken = attendance.CanAttend() && !attendance.CanSerialAttend();
    const int serialDay = isRunBroken ? 1 : attendance.serialDay();
    // serialDay is the day still to be taken, so after today's reward the label shows one less: 5
    // reads as 4.
    if (_serialLabel) _serialLabel->Localize({attendance.CanAttend() ? serialDay : serialDay - 1});
    SetActive(_serialGrid, !isFirst);
    if (!isFirst) ShowSerialDays(serialDay);
    node()->SetActive(true);
}

void AttendListViewV2::ShowSerialDays(int rewardDay) {
    int day = 0;
    // The cells stand for days 7, 14, 21 and so on. With rewardDay 14 the second is due and the
    // first is marked as taken; with 10 none matches and no serial reward is remembered.
    for (AttendRewardV2* cell : CellsOf(_serialGrid)) {
        day += kSerialStep;
        cell->SetSerial(day, rewardDay);
        if (day == rewardDay) _serialReward = cell;
    }
    Reposition(_serialGrid);
}

void AttendListViewV2::Hide() {
    _reward = _serialReward = nullptr;
    node()->SetActive(false);
}

void AttendListViewV2::ResvRewardFx() {
    ResvRewardFx(_reward);
    ResvRewardFx(_serialReward);
}

void AttendListViewV2::ResvRewardFx(const AttendRewardV2* cell) {
    const RewardFigure* reward = cell ? cell->rewardFigure() : nullptr;
    if (!reward) return;
    // Any other type is one reservation with its count and key.
    if (reward->rewardType() != RewardType::Item) {
        return Call(_resvRewardFxHandler, reward->rewardType(), cell->node(), reward->rewardCount(), reward->dbKey());
    }
    // Items are reserved one by one from the last to the first, and the item's grade goes in the
    // place of the count.
    for (int index = static_cast<int>(reward->items.size()) - 1; index >= 0; --index) {
        const RewardEntry item = *reward->GetEntry(RewardType::Item, index);
        Call(_resvRewardFxHandler, RewardType::Item, cell->node(), item.grade, item.dbKey);
    }
}

Task AttendListViewV2::UpdatingUI() {
    while (true) {
        UpdateUI();
        co_await Seconds(1);
    }
}

// Asked again at every turn of the step, so a reward that falls due while the list is open enables
// the get button and takes the close button away.
void AttendListViewV2::UpdateUI() {
    User* user = CurrentUser();
    const bool takeable = user && (_isFirst ? user->attendance.CanFirstAttend() : user->attendance.CanAttend());
    if (_restTime) _restTime->Set(ServerTimeUtil::instance()->GetRestTimeToDayLimit());
    if (_get) _get->EnableButton(takeable);
    if (_getLabel) _getLabel->SetColor(takeable ? Color() : kTakenColor);
    SetActive(_close, !takeable);
}

void AttendViewV2::SetClickHandlers(const Callback& backClickHandler, const Callback& bgClickHandler,
                                    Callback getClickHandler, Callback getFirstClickHandler) {
    SetClickHandler(_background, bgClickHandler);
    // Both lists report to the same function, so it is copied into each and not moved.
    const auto reserve = Bind(this, &AttendViewV2::ResvReward);
    if (_attendView)
        _attendView->SetClickHandlers(backClickHandler, bgClickHandler, std::move(getClickHandler), reserve);
    if (_firstAttendView) {
        _firstAttendView->SetClickHandlers(backClickHandler, bgClickHandler, std::move(getFirstClickHandler), reserve);
    }
}

void AttendViewV2::Show(bool withFirst) {
    // Hidden when not wanted, so that a first list from an earlier showing does not cover the
    // daily one.
    if (_firstAttendView) withFirst ? _firstAttendView->Show(true) : _firstAttendView->Hide();
    if (_attendView) _attendView->Show(false);
    node()->SetActive(true);
}

void AttendViewV2::HideFirst() {
    if (_firstAttendView) _firstAttendView->Hide();
}

void AttendViewV2::ResvGetFx() {
    if (_attendView) _attendView->ResvRewardFx();
}

void AttendViewV2::ResvFirstGetFx() {
    if (_firstAttendView) _firstAttendView->ResvRewardFx();
    // Starts the particles at once, where ResvGetFx() just reserves them.
    if (_particleResver) _particleResver->StartResvdParticles();
}

void AttendViewV2::ResvReward(RewardType rewardType, const Node* startPos, int count, int dbKey) {
    if (_particleResver) _particleResver->ResvParticles(rewardType, startPos, count, dbKey);
}

}  // namespace Ostrevan::Outgame
