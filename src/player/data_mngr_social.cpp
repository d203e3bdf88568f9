// The games service: signing in, the leaderboard and achievements.
#include "engine/services/platform_services.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "player/answer.h"
#include "player/data_mngr.h"
#include "player/data_mngr_cloud_tester.h"

namespace Ostrevan {

namespace {

// Signs in to the games service and brings the player's score and achievements to it.
// SocialLogin() is the way in: the leaderboard and achievement screens go through it, and a
// success leads to SocialUpdate(). Once that has run, a new ReserveSocialUpdate() is needed before
// it runs again. Achievements are marked as saved only when the service confirms them, so the
// others are offered again at the next report.
constexpr std::string_view kSkipLoginKey = "SkipGooglePlayLogin";
constexpr double kAchieved = 100;

IGamesService& Games() {
    return *PlatformServices::Get().games;
}

}  // namespace

bool DataMngr::SocialLogined() const {
    return Games().IsSignedIn();
}

void DataMngr::SocialLogin(SuccessFailDelegate callback) {
    if (DataMngrCloudTester::instance()->IsOnTest(DataMngrCloudTester::TestType::LoginFail))
        return Answer(callback, false);

    // Shared by both ways below, so a player who is already signed in gets the same update and
    // loses the skip mark too.
    const auto done = WhileAlive([this, callback](bool success) {
        if (success) {
            SocialUpdate();
            Preferences::DeleteKey(kSkipLoginKey);
            Preferences::Save();
        }
        Answer(callback, success);
    });
    if (SocialLogined()) return done(true);
    Games().SignIn(done);
}

void DataMngr::SocialLogout() {
    Games().SignOut();
    SetSkipSocialLogin();
}

void DataMngr::SetSkipSocialLogin() {
    Preferences::SetInt(kSkipLoginKey, 1);
    Preferences::Save();
}

void DataMngr::FailedToSocialLogin(bool showError) {
    // The skip mark is set only when the network can be reached, so a failure while offline does
    // not add it.
    if (CheckInternetReachable(false)) SetSkipSocialLogin();
    if (showError) ShowError(kRequestFailedText);
}

void DataMngr::ReserveSocialUpdate() {
    _readyToUpdate = true;
    _socialUpdated = false;
}

void DataMngr::SocialUpdate() {
    if (!_readyToUpdate || _socialUpdated) return;
    ReportScore();
    ReportAchievement();
    _socialUpdated = true;
}

void DataMngr::ReportScore() {
    if (_user && SocialLogined())
        Games().ReportScore(Settings::Get("leaderboardId").AsString(), _user->GetStar(), [](bool) {});
}

void DataMngr::ReportAchievement() {
    if (!_user) return;
    // The index is tested before it is lowered, so three entries are visited as 2, 1, 0 and an
    // empty list is left at once.
    for (size_t index = _user->achievements.size(); index-- > 0;) ReportAchievement(_user->achievements[index].id);
}

void DataMngr::ReportAchievement(const std::string& achievementID) {
    if (!_user || _user->GetAchievement(achievementID)->saved || !SocialLogined()) return;
    Games().ReportAchievement(achievementID, kAchieved, WhileAlive([this, achievementID](bool success) {
                                  ReportAchievementHandler(success, achievementID);
                              }));
}

void DataMngr::ReportAchievementHandler(bool success, const std::string& achievementID) {
    // A failed repeat cannot undo an earlier success. The player is tested again, since the answer
    // may come long after the request.
    if (_user) _user->GetAchievement(achievementID)->saved |= success;
}

void DataMngr::ShowLeaderBoard() {
    SocialLogin([this](bool success) { success ? Games().ShowLeaderboard() : FailedToSocialLogin(true); });
}

void DataMngr::ShowAchievements() {
    SocialLogin([this](bool success) { success ? Games().ShowAchievements() : FailedToSocialLogin(true); });
}

}  // namespace Ostrevan
