/*
 * Fills the sprint history: a list of past races, each with the player's own result and a row for
 * every runner that has a slot. SprintHistoryViewV2 walks the user's stored records and gives each
 * to a pooled SprintRecordViewV2, which keeps a copy and passes its entries on to the
 * SprintRecordUserViewV2 rows. Shared view data has to be set on a row before its Set, which reads
 * sprite names from it. A row whose data can't be shown hides itself.
 */
#include "outgame/competitive/sprint/sprint_history_view_v2.h"

#include "core/tables/db_sprint_tier.h"
#include "player/data_mngr.h"
#include "player/server_time_util.h"

namespace Ostrevan::Outgame {
namespace {

constexpr Color kUserNameColor{0xFE / 255.0f, 0xD1 / 255.0f, 0x14 / 255.0f, 1};
constexpr std::string_view kLossColor = "[FF0000]";
constexpr std::string_view kGainColor = "[42F43E]";
constexpr std::string_view kColorEnd = "[-]";

// Without a time service this is 0, which makes runner rows with a later goal time stay hidden.
int ServerNow() {
    const ServerTimeUtil* time = ServerTimeUtil::instance();
    return time ? time->GetServerUnixtime() : 0;
}

// The plus sign is added by hand, while the minus comes with the number: 25 gives
// "[42F43E](+25)[-]", -12 gives "[FF0000](-12)[-]", and 0 gives no text.
std::string PointChangeText(int change) {
    if (change == 0) return {};
    const std::string number = FormatNumber(change, "N0");
    if (change < 0) return std::string(kLossColor) + "(" + number + ")" + std::string(kColorEnd);
    return std::string(kGainColor) + "(+" + number + ")" + std::string(kColorEnd);
}

}  // namespace

void SprintRecordUserViewV2::Set(int rank, const Sprint_RecordUser& playData, bool isUser, int deadRank,
                                 int dataSavedTime) {
    // A runner appears only once the server clock reaches their finish. For a record saved at 1000
    // with a goal time of 30, the row is hidden up to 1029 and shown from 1030.
    if (rank < 1 || ServerNow() < dataSavedTime + playData.goalInTime) return Hide();
    if (_userName) {
        // Names are the players' own texts, so they are never read as markup; the player's own takes its highlight
        // from the label's colour instead.
        if (!_nameColor) _nameColor = _userName->color();
        _userName->SetColorCodes(false);
        // Rows are reused, so the label's first colour is remembered and put back when the row
        // passes from the player to someone else.
        _userName->SetColor(isUser ? kUserNameColor : *_nameColor);
        _userName->SetText(playData.name);
    }
    // deadRank is the first rank that did not finish: with 5, ranks 1 to 4 finished and 5 onwards
    // failed.
    const bool finished = rank < deadRank;
    const bool medal = finished && rank <= 3;
    if (medal && _rankIcon_1_3 && _sharedData) {
        const std::string* names[] = {&_sharedData->iconSpriteName_1, &_sharedData->iconSpriteName_2,
                                      &_sharedData->iconSpriteName_3};
        // The index stays within 0 to 2, as rank is at least 1 from the check at the top and at
        // most 3 for a medal.
        _rankIcon_1_3->SetSpriteName(*names[rank - 1]);
    }
    // Without shared data there is no sprite name to set, so the medal icon is hidden rather than
    // left with an old one.
    SetActive(_rankIcon_1_3, medal && (!_rankIcon_1_3 || _sharedData));
    SetActive(_rankIcon_etc, finished && !medal);
    SetActive(_rankIcon_fail, !finished);
    SetText(_rankLabel, finished ? std::to_string(rank) : std::string());
    if (_time) finished ? _time->Set(playData.goalInTime, {}) : _time->Hide();
    node()->SetActive(true);
}

void SprintRecordUserViewV2::Hide() {
    node()->SetActive(false);
}

void SprintRecordViewV2::Set(const Sprint_Record* record) {
    // Keeps its own copy, so the later time updates don't depend on the user's history list
    // staying unchanged.
    _record = record ? std::make_shared<const Sprint_Record>(*record) : nullptr;
    if (!_record || !Show(*_record)) Hide();
}

bool SprintRecordViewV2::Show(const Sprint_Record& record) {
    const User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    if (record.data.empty() || !user) return false;
    const Sprint_RecordUser* own = nullptr;
    int rank = 0;
    // Fills own and rank by reference. A null own means the player has no entry in this record,
    // and the whole row is hidden.
    const int change = record.GetPointChange(user->id, own, rank);
    if (!own) return false;

    const DbSprintTier* tiers = DbSprintTier::instance();
    if (_mapTierName) _mapTierName->Localize({tiers->GetLocalStr(record.mapTier, DbSprintTier_Local::name)});
    tiers->SetStrSprite(_userTier, own->tier(), DbSprintTier_Str::icon);
    // Shows the points after the race: 100 with a change of -12 reads 88.
    SetText(_userPoint, FormatNumber(own->point + change, "N0"));
    SetText(_userPointChange, PointChangeText(change));

    const int entries = static_cast<int>(record.data.size());
    // Slots beyond the entries are hidden. With 6 slots and 4 entries, slots 5 and 4 are hidden
    // and slot 3 shows rank 4, so the data's order is the ranking.
    for (int slot = static_cast<int>(_players.size()) - 1; slot >= 0; --slot) {
        SprintRecordUserViewV2* player = _players[slot].get();
        if (!player) continue;
        if (slot >= entries) {
            player->Hide();
            continue;
        }
        // Must stay a reference: the player's own row is found by comparing addresses with own,
        // and a copy would never match.
        const Sprint_RecordUser& entry = record.data[slot];
        player->SetSharedData(_sharedData);
        player->Set(slot + 1, entry, &entry == own, record.deadRank, record.saveTime);
    }
    if (_playerGrid) _playerGrid->Reposition();
    node()->SetActive(true);
    return true;
}

void SprintRecordViewV2::Hide() {
    node()->SetActive(false);
}

Task SprintRecordViewV2::UpdatingUI() {
    // Has no end of its own; it refreshes the elapsed time once a second until the task is
    // stopped.
    while (true) {
        UpdateUI();
        co_await Seconds(1);
    }
}

void SprintRecordViewV2::UpdateUI() {
    if (!_record) return Hide();
    if (_time) _time->SetPastTime(ServerTimeUtil::GetElapsedTime(ServerNow(), _record->saveTime));
}

void SprintHistoryViewV2::SetClickHandlers(Callback backClickHandler, Callback bgClickHandler) {
    Outgame::SetClickHandler(_back, std::move(backClickHandler));
    Outgame::SetClickHandler(_background, std::move(bgClickHandler));
}

void SprintHistoryViewV2::Show() {
    node()->SetActive(true);
    UpdateList();
}

void SprintHistoryViewV2::Hide() {
    node()->SetActive(false);
}

void SprintHistoryViewV2::UpdateList() {
    if (!_recordGrid || !_recordPrefab || !DataMngr::instance()) return Hide();
    // Built on the first update and kept, so later openings reuse the pooled rows.
    if (!_recordGridCtrl) {
        _recordGridCtrl = std::make_unique<GridCtrl<SprintRecordViewV2>>(_recordGrid.get(), _recordPrefab.get());
        _recordGridCtrl->RegisterPooling();
    }
    int index = 0;
    if (const std::vector<Sprint_Record>* records = GetRecords()) {
        // Walks backwards, so the record stored last comes out on top.
        for (auto record = records->rbegin(); record != records->rend(); ++record) {
            bool isNew = false;
            SprintRecordViewV2* row = _recordGridCtrl->MakeItem(index, isNew);
            if (!row) continue;
            row->SetSharedData(&_sharedViewData);
            row->Set(&*record);
            // Counts only rows that were obtained; a null row leaves no gap in the list.
            ++index;
        }
    }
    // index now equals the number of rows filled, so the hiding concerns rows left from an
    // earlier, longer list.
    _recordGridCtrl->ApplyToItems([this](SprintRecordViewV2* row) { HideRecordView(row); }, index);
    _recordGridCtrl->RepositionGrid();
}

// Points into the user's own data, so use it at once and don't keep it. Null when there is no
// user, which leaves the list empty.
const std::vector<Sprint_Record>* SprintHistoryViewV2::GetRecords() const {
    const User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    return user ? &user->sprint.histories : nullptr;
}

void SprintHistoryViewV2::HideRecordView(SprintRecordViewV2* row) {
    if (row) row->Hide();
}

}  // namespace Ostrevan::Outgame
