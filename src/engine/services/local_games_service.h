#pragma once

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/services/games_service.h"

namespace Ostrevan::inline Engine {

// Keeps saved games, scores and achievements in a folder: the setting "cloudFolder", or "cloud" in the data folder.
// Pointed at a synchronised folder, it carries a profile between machines.
class LocalGamesService final : public IGamesService {
public:
    bool IsSignedIn() const override { return _signedIn; }
    void SignIn(Done done) override;
    void SignOut() override { _signedIn = false; }

    void ReportScore(const std::string& leaderboard, int64_t score, Done done) override;
    void ReportAchievement(const std::string& achievement, double percent, Done done) override;
    // These open the file of the records in the system's viewer.
    void ShowLeaderboard() override;
    void ShowAchievements() override;

    void ReadSlot(const std::string& slot, SlotRead done) override;
    void CommitSlot(const std::string& slot, const std::string& bytes, const std::string& description,
                    Done done) override;

private:
    static Path Folder();
    bool KeepBest(std::string_view file, const std::string& key, const Json& value) const;
    void ShowRecords(std::string_view file) const;

    bool _signedIn = false;
};

}  // namespace Ostrevan::inline Engine
