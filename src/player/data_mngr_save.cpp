// The save file. Each save keeps the one before it as a backup, and a damaged file is set aside, never overwritten.
#include "engine/base/log.h"
#include "engine/services/data_folder.h"
#include "engine/services/preferences.h"
#include "engine/services/wall_clock.h"
#include "player/data_mngr.h"
#include "player/message_codec.h"
#include "publisher/requests/support_tools.h"
#include "publisher/requests/uuid.h"

namespace Ostrevan {

Path DataMngr::saveFilePath() {
    return DataFolder::Get() / kSaveName;
}

Path DataMngr::backupFilePath() {
    return saveFilePath().concat(".bak");
}

void DataMngr::SaveGame(bool onlyCloud) {
    if (onlyCloud && !_dataChanged) return;
    SaveDataToLocal();
    if (SocialLogined()) SaveDataToCloud(nullptr, true);
}

std::string DataMngr::SaveDataToLocal() {
    if (!_user) return {};
    _user->savedTime = WallClock::Steady();
    std::string bytes = MessageCodec::EncodeMsg(_user->ToJsonText());
    Files::Replace(saveFilePath(), bytes, backupFilePath());
    _dataChanged = true;
    return bytes;
}

void DataMngr::LoadDataFromLocal() {
    bool damaged = false;
    for (const Path& file : {saveFilePath(), backupFilePath()}) {
        if (!Files::Exists(file)) continue;
        if (std::shared_ptr<User> saved = LoadDataBytes(Files::Read(file).value_or(""))) {
            _user = std::move(saved);
            return InitUser(false);
        }
        damaged = true;
        Log::Warning("The save file {} is damaged; it is kept as {}.", file.string(), Files::SetAside(file).string());
    }
    _user = User::MakeNew();
    _user->uuid = MakeUuid();
    InitUser(true);
    if (damaged) ShowDataError();
}

// Only the installation's first profile takes the device's identifier. A later one with the same would pass for the
// owner of the first one's cloud copy, and overwrite it.
std::string DataMngr::MakeUuid() {
    if (!Palunex::SupportTools::HasUUID()) return Palunex::SupportTools::UUID_LONG();
    while (true) {
        std::string uuid = Palunex::UUID::M_Create_UUID();
        if (uuid != Palunex::SupportTools::UUID_LONG()) return uuid;
    }
}

std::shared_ptr<User> DataMngr::LoadDataBytes(std::string_view bytes) {
    return User::FromConvert(MessageCodec::DecodeMsg(bytes));
}

void DataMngr::InitUser(bool /*isNewUser*/) {
    _user->Init();
}

void DataMngr::DeleteLocalData() {
    Preferences::DeleteAll();
    Files::Remove(backupFilePath());
    Files::Remove(saveFilePath());
    _user = User::MakeNew();
    InitUser(true);
    Restart();
}

}  // namespace Ostrevan
