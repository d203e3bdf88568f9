// The save file. Each save keeps the one before it as a backup, and a damaged file is set aside, never overwritten.
// A file that cannot be read is no proof of damage: it is left as it is, and the game saves nothing over it.
#include <cerrno>

#include "engine/base/field_types.h"
#include "engine/base/log.h"
#include "engine/services/data_folder.h"
#include "engine/services/preferences.h"
#include "engine/services/stored_json.h"
#include "engine/services/wall_clock.h"
#include "player/data_mngr.h"
#include "player/message_codec.h"
#include "player/profile_seal.h"
#include "publisher/requests/support_tools.h"
#include "publisher/requests/uuid.h"

namespace Ostrevan {
namespace {

constexpr int kSaveFailedDiskFullText = 79500;
constexpr int kSaveFailedDeniedText = 79501;
constexpr int kSaveFailedWriteErrorText = 79502;
constexpr int kFilesUnreadableText = 79503;
constexpr int kFileRefusedText = 79504;

int SaveFailedText(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return kSaveFailedDiskFullText;
        case EACCES:
        case EPERM:
        case EROFS: return kSaveFailedDeniedText;
        default: return kSaveFailedWriteErrorText;
    }
}

std::shared_ptr<User> Refuse(std::string* problem, std::string why) {
    if (problem) *problem = std::move(why);
    return nullptr;
}

}  // namespace

Path DataMngr::saveFilePath() {
    return DataFolder::Get() / kSaveName;
}

Path DataMngr::backupFilePath() {
    return saveFilePath().concat(".bak");
}

void DataMngr::SaveGame(bool onlyCloud) {
    if (onlyCloud && !_dataChanged) return;
    SaveDataToLocal();
    if (SocialLogined() && !_saveBlocked) SaveDataToCloud(nullptr, true);
}

std::string DataMngr::EncodeProfile(const User& user) {
    return MessageCodec::EncodeMsg(ProfileSeal::Seal(user.ToJsonText()));
}

std::string DataMngr::SaveDataToLocal() {
    if (!_user) return {};
    _user->savedTime = WallClock::Steady();
    std::string bytes = EncodeProfile(*_user);
    _dataChanged = true;
    if (_saveBlocked) return bytes;
    // Only a file that was loaded or written whole may take the backup's place.
    if (Files::Replace(saveFilePath(), bytes, _saveFileWhole ? backupFilePath() : Path())) {
        _saveFileWhole = true;
        _saveFailureShown = false;
    } else if (!std::exchange(_saveFailureShown, true)) {
        ShowError(SaveFailedText(errno));
    }
    return bytes;
}

void DataMngr::LoadDataFromLocal() {
    _saveBlocked = _saveFileWhole = _saveFailureShown = false;
    bool damaged = false;
    for (const Path& file : {saveFilePath(), backupFilePath()}) {
        const Files::Stored stored = Files::ReadStored(file, kStoredObjectCap);
        if (stored.status == Files::Stored::Status::Missing) continue;
        if (!stored.read()) {
            Log::Error("{}. The player's files are left as they are, and nothing is saved.", stored.Describe(file));
            _saveBlocked = true;
            ShowErrorWhenLoaded(stored.status == Files::Stored::Status::Unreadable ? kFilesUnreadableText
                                                                                   : kFileRefusedText);
            break;
        }
        std::string problem;
        if (std::shared_ptr<User> saved = LoadDataBytes(stored.bytes, &problem)) {
            _user = std::move(saved);
            _saveFileWhole = file == saveFilePath();
            InitUser(false);
            if (Preferences::Unreadable()) ShowErrorWhenLoaded(kFilesUnreadableText);
            return;
        }
        damaged = true;
        Log::Warning("The save file {} is damaged ({}); it is kept as {}.", file.string(), problem,
                     Files::SetAside(file).string());
    }
    _user = User::MakeNew();
    _user->uuid = MakeUuid();
    InitUser(true);
    if (damaged && !_saveBlocked) ShowDataError();
    if (!_saveBlocked && Preferences::Unreadable()) ShowErrorWhenLoaded(kFilesUnreadableText);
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

// A text without a checksum was saved before profiles had one. It loads when it passes the other checks, and is
// sealed at the next save.
std::shared_ptr<User> DataMngr::LoadDataBytes(std::string_view bytes, std::string* problem) {
    const std::optional<ProfileSeal::Opened> opened = ProfileSeal::Open(MessageCodec::DecodeMsg(bytes));
    if (!opened) return Refuse(problem, "its checksum does not match");
    const std::optional<Json> json = Json::Parse(opened->json);
    if (!json || !json->IsObject()) return Refuse(problem, "it is no JSON object");
    FieldReader reader;
    reader.strict = true;
    auto user = std::make_shared<User>();
    TypeOfField<User>().Read(user.get(), *json, reader);
    if (!reader.problems.empty()) return Refuse(problem, reader.problems.front().message);
    std::erase(user->cards, nullptr);
    std::erase(user->items, nullptr);
    if (user->cards.empty()) return Refuse(problem, "it holds no card");
    user->deck.cards.resize(Deck::CardSize);
    return user;
}

void DataMngr::InitUser(bool /*isNewUser*/) {
    _user->Init();
}

void DataMngr::DeleteLocalData() {
    Preferences::DeleteAll();
    Files::Remove(backupFilePath());
    Files::Remove(saveFilePath());
    _user = User::MakeNew();
    _saveBlocked = _saveFileWhole = false;
    InitUser(true);
    Restart();
}

}  // namespace Ostrevan
