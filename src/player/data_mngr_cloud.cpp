// The profile's copy in the games service's saved-game slot.
#include <fmt/chrono.h>
#include "engine/base/log.h"
#include "engine/math/math.h"
#include "engine/services/platform_services.h"
#include "engine/services/wall_clock.h"
#include "player/answer.h"
#include "player/data_mngr.h"
#include "player/data_mngr_cloud_tester.h"

namespace Ostrevan {

namespace {

using TestType = DataMngrCloudTester::TestType;

constexpr int kCloudLoadFailedText = 3046;
constexpr int kCloudSlotDamagedText = 79505;

bool IsTesting(TestType test) {
    return DataMngrCloudTester::instance()->IsOnTest(test);
}

std::string DescribeSave() {
    return fmt::format("Saved game at {:%F %T}", fmt::localtime(ToInt64(WallClock::Steady())));
}

}  // namespace

// A slot that holds no whole profile is taken for an empty one, so that the next save replaces it; it is never
// offered to the player.
void DataMngr::ReadDataFromCloud(SlotDelegate callback) {
    const std::string slot(kSaveName);
    const auto read = [this, slot, callback](bool success, const std::string& bytes) {
        // The flag tells the two cases apart: an empty slot is a success without a profile, a
        // failed read is no success.
        if (!success || bytes.empty()) return Answer(callback, success, slot, nullptr);
        std::string problem;
        const std::shared_ptr<User> profile = LoadDataBytes(bytes, &problem);
        if (!profile) {
            Log::Warning("The saved game in the cloud is damaged ({}); the next save replaces it.", problem);
            ShowError(kCloudSlotDamagedText);
        }
        // A damaged slot is answered like an empty one: success, and a null profile.
        Answer(callback, true, slot, profile);
    };
    // The lambda uses this after ReadSlot has taken it, hence WhileAlive.
    PlatformServices::Get().games->ReadSlot(slot, WhileAlive(read));
}

// Refused without a user or while saving is blocked; the slot is then left as it is.
void DataMngr::SaveGameToCloud(const std::string& slot, SuccessFailDelegate callback) {
    if (!_user || _saveBlocked) return Answer(callback, false);
    const auto committed = WhileAlive([this, callback](bool success) {
        // A failed commit leaves the mark set, so the changes still count as unsaved.
        if (success) _dataChanged = false;
        Answer(callback, success);
    });
    // SaveDataToLocal returns what is committed, so the local save and the slot get the same
    // contents.
    PlatformServices::Get().games->CommitSlot(slot, SaveDataToLocal(), DescribeSave(), committed);
}

// The callback's two arguments tell three outcomes apart: two nulls for a failure, a profile with
// an action for a conflict that the action settles, and the current user with a null action when
// there is nothing to decide.
void DataMngr::LoadDataFromCloud(CloudDelegate callback, bool errorMakeLogout, bool cloudHasPriority) {
    if (!_user) return Answer(callback, nullptr, nullptr);
    const auto onTime = [=, this](bool success, double networkTime) {
        if (!success) return Answer(callback, nullptr, nullptr);
        DoLoadDataFromCloud(networkTime, callback, errorMakeLogout, cloudHasPriority);
    };
    GetNetworkTime(onTime, false, kTimeRequestMarkDelay);
}

void DataMngr::DoLoadDataFromCloud(double networkTime, CloudDelegate callback, bool errorMakeLogout,
                                   bool cloudHasPriority) {
    const double fetchedAt = WallClock::Steady();
    ReadDataFromCloud([=, this](bool success, const std::string& slot, std::shared_ptr<User> profile) {
        if (!success || IsTesting(TestType::LoadFail)) {
            // Without errorMakeLogout the failure is reported through the callback alone.
            if (errorMakeLogout) {
                ShowError(kCloudLoadFailedText);
                SocialLogout();
            }
            return Answer(callback, nullptr, nullptr);
        }
        // A conflict needs a profile with another uuid and cloudHasPriority. In the other cases,
        // such as an empty slot or the same uuid, the local profile is written to the slot.
        if (profile && profile->uuid != _user->uuid && cloudHasPriority && !IsTesting(TestType::LoadIgnoreConflict)) {
            // The player may take a while to decide, and the network's time runs on meanwhile.
            const auto adopt = [=, this] {
                // If the network time was 1000, the clock read 50 at the start and reads 80 now,
                // the profile gets 1030.
                AdoptCloudProfile(profile, networkTime + (WallClock::Steady() - fetchedAt));
            };
            return Answer(callback, profile, WhileAlive(adopt));
        }
        // The answer below does not wait for this commit, and its result is not reported to the
        // caller.
        SaveGameToCloud(slot, nullptr);
        Answer(callback, _user, nullptr);
    });
}

// The time offset is applied before InitUser starts on the new profile. The remembered answers
// about cards and items were worked out from the old one, so they are reset, and the local save
// comes last to hold the result of these steps.
void DataMngr::AdoptCloudProfile(std::shared_ptr<User> profile, double networkTime) {
    _user = std::move(profile);
    _user->ApplyCloudLoadTimeOffset(networkTime);
    InitUser(false);
    _user->DealMissingMaps();
    ResetComposableCards();
    ResetComposableItems();
    SaveDataToLocal();
}

void DataMngr::SaveDataToCloud(CloudDelegate callback, bool background) {
    if (!_user) return Answer(callback, nullptr, nullptr);
    const auto onTime = [this, callback](bool success, double networkTime) {
        if (!success) return FailCloudSave(callback);
        // Set before the save, so that the offset is part of the profile that goes to the slot.
        _user->SetCloudSaveTimeOffset(networkTime);
        if (_user->actCounter.IncCloudSave()) SaveDataToLocal();
        DoSaveDataToCloud(callback);
    };
    GetNetworkTime(onTime, background, kTimeRequestMarkDelay);
}

// Reads the slot before writing, because only its contents show whether it belongs to another
// profile.
void DataMngr::DoSaveDataToCloud(CloudDelegate callback) {
    ReadDataFromCloud([this, callback](bool success, const std::string& slot, std::shared_ptr<User> profile) {
        if (!success || IsTesting(TestType::SaveFail)) return FailCloudSave(callback);
        if (profile && profile->uuid != _user->uuid && !IsTesting(TestType::SaveIgnoreConflict)) {
            // Nothing goes to the cloud until the caller runs the action, so the progress is kept
            // locally in the meantime.
            SaveDataToLocal();
            return Answer(callback, profile, WhileAlive([this, slot] { SaveGameToCloud(slot, nullptr); }));
        }
        // Unlike in the load, the caller hears of success only after the commit.
        SaveGameToCloud(slot, [this, callback](bool committed) {
            committed ? Answer(callback, _user, nullptr) : FailCloudSave(callback);
        });
    });
}

void DataMngr::FailCloudSave(const CloudDelegate& callback) {
    SaveDataToLocal();
    Answer(callback, nullptr, nullptr);
}

// The slot is read for its name and as a test that it can be reached. The profile in it is not
// compared, so one with another uuid is replaced without a question.
void DataMngr::ForceSaveDataToCloud(SuccessFailDelegate callback) {
    ReadDataFromCloud([this, callback](bool success, const std::string& slot, std::shared_ptr<User>) {
        if (!success || IsTesting(TestType::ForceSaveFail)) return Answer(callback, false);
        SaveGameToCloud(slot, callback);
    });
}

}  // namespace Ostrevan
