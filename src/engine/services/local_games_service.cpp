#include "engine/services/local_games_service.h"

#include "engine/base/format.h"
#include "engine/services/data_folder.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/later.h"
#include "engine/services/settings.h"
#include "engine/services/stored_json.h"

namespace Ostrevan::inline Engine {
namespace {

constexpr std::string_view kScores = "scores.json";
constexpr std::string_view kAchievements = "achievements.json";

void Answer(IGamesService::Done done, bool success) {
    if (done) InNextFrame([done, success] { done(success); });
}

}  // namespace

Path LocalGamesService::Folder() {
    const std::string& chosen = Settings::Get("cloudFolder").AsString();
    return DataFolder::Get() / (chosen.empty() ? "cloud" : chosen);
}

void LocalGamesService::SignIn(Done done) {
    std::error_code error;
    std::filesystem::create_directories(Folder(), error);
    _signedIn = !error;
    Answer(std::move(done), _signedIn);
}

bool LocalGamesService::KeepBest(std::string_view file, const std::string& key, const Json& value) const {
    if (!_signedIn) return false;
    bool readable = true;
    Json records = ReadStoredObject(Folder() / file, &readable);
    if (!readable) return false;  // Left as it is, rather than replaced by this one record.
    if (records.Has(key) && records[key].AsDouble() >= value.AsDouble()) return true;
    records.Set(key, value);
    return Files::Replace(Folder() / file, records.Dump(2));
}

void LocalGamesService::ReportScore(const std::string& leaderboard, int64_t score, Done done) {
    Answer(std::move(done), KeepBest(kScores, leaderboard, score));
}

void LocalGamesService::ReportAchievement(const std::string& achievement, double percent, Done done) {
    Answer(std::move(done), KeepBest(kAchievements, achievement, percent));
}

void LocalGamesService::ShowRecords(std::string_view file) const {
    const Path path = std::filesystem::absolute(Folder() / file);
    if (!_signedIn || !(Files::Exists(path) || Files::Replace(path, "{}"))) return;
    Device::OpenUrl("file://" + ReplaceAll(Http::EscapeQueryValue(path.string()), "%2F", "/"));
}

void LocalGamesService::ShowLeaderboard() {
    ShowRecords(kScores);
}

void LocalGamesService::ShowAchievements() {
    ShowRecords(kAchievements);
}

void LocalGamesService::ReadSlot(const std::string& slot, SlotRead done) {
    std::optional<std::string> bytes;
    if (_signedIn) {
        const Files::Stored stored = Files::ReadStored(Folder() / slot, kStoredObjectCap);
        if (stored.read() || stored.status == Files::Stored::Status::Missing) bytes = stored.bytes;
    }
    InNextFrame([done, bytes] { done(bytes.has_value(), bytes.value_or("")); });
}

void LocalGamesService::CommitSlot(const std::string& slot, const std::string& bytes, const std::string& description,
                                   Done done) {
    const bool success = _signedIn && Files::Replace(Folder() / slot, bytes);
    if (success) Files::Replace(Folder() / (slot + ".txt"), description + '\n');
    Answer(std::move(done), success);
}

}  // namespace Ostrevan::inline Engine
