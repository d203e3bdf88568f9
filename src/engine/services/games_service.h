#pragma once

#include <functional>
#include <string>

namespace Ostrevan::inline Engine {

// A platform's games service: sign-in, achievements, a leaderboard and saved games. Answers come in a later frame,
// and everything but signing in fails while signed out.
class IGamesService {
public:
    using Done = std::function<void(bool success)>;
    // An empty slot reads as success with no bytes.
    using SlotRead = std::function<void(bool success, const std::string& bytes)>;

    virtual ~IGamesService() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(Done done) = 0;
    virtual void SignOut() = 0;

    virtual void ReportScore(const std::string& leaderboard, int64_t score, Done done) = 0;
    virtual void ReportAchievement(const std::string& achievement, double percent, Done done) = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void ShowAchievements() = 0;

    virtual void ReadSlot(const std::string& slot, SlotRead done) = 0;
    virtual void CommitSlot(const std::string& slot, const std::string& bytes, const std::string& description,
                            Done done) = 0;
};

}  // namespace Ostrevan::inline Engine
