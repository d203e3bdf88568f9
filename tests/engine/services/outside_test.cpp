/*
 * Checks the engine's dealings with the world outside: HTTP requests, opening addresses,
 * advertisements and saved games. Requests go to a server that the test runs on this machine in
 * its own thread, and the other services are local or replaced by a callback. Answers are handed
 * over while a frame runs, so the tests run frames before they look at results.
 */
#include <httplib.h>

#include <thread>

#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/local_ads.h"
#include "engine/services/platform_services.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

class Outside : public WorldTest {
protected:
    // Waits until the answer has arrived but not been handed over, checks that, and lets one frame
    // deliver it. If none comes, value() throws and the test fails.
    HttpResponse Ask(HttpRequest request) {
        std::optional<HttpResponse> answer;
        Http::Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        Http::WaitForAnswers();
        EXPECT_FALSE(answer) << "answers come only in a frame";
        RunFrames();
        return answer.value();
    }
};

TEST_F(Outside, HttpAnswersFailsAndTimesOut) {
    httplib::Server server;
    // Declared before the thread, as is the server, so both still exist when the thread is joined
    // at the end.
    std::atomic<bool> released = false;
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_header("X-Seen", request.get_header_value("X-Sent"));
        response.set_content(request.body, "text/plain");
    });
    // Holds its request until released is set, which outlasts the client's timeout. It must be let
    // go before the test ends, or the server's thread could not finish.
    server.Get("/stall", [&](const auto&, auto&) { released.wait(false); });
    server.Get("/away", [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
    const std::string root = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    const std::jthread listening([&] { server.listen_after_bind(); });
    server.set_keep_alive_max_count(1);

    // The length is given because the text has a zero byte in it, where a plain C string would end
    // after "a".
    const std::string body("a\0b", 3);
    const HttpResponse echo = Ask({root + "/echo", "POST", body, {"X-Sent: yes"}});
    EXPECT_TRUE(echo.Ok() && echo.body == body && echo.Header("x-seen") == "yes");
    // An answer with an error status is still an answer, so the status is checked here and not the
    // error text.
    EXPECT_EQ(Ask({root + "/missing"}).status, 404);
    EXPECT_NE(Ask({.url = root + "/stall", .timeout = 0.05f}).error, "");
    // A redirect to a file, a file address and an empty one must all end in an error.
    for (const std::string& url : {root + "/away", std::string("file:///etc/passwd"), std::string()})
        EXPECT_NE(Ask({url}).error, "") << url;
    EXPECT_TRUE(Http::IsReachable(root));

    released = true;
    released.notify_all();
    server.stop();
}

TEST_F(Outside, OnlyAnAddressWithASchemeIsOpened) {
    std::vector<std::string> opened;
    // Records the address and reports success, so nothing is really opened.
    Device::SetUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
    for (const char* text : {"--help", "/etc/passwd", "https://example.invalid/a b;c"}) Device::OpenUrl(text);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.invalid/a b;c"));
}

TEST_F(Outside, AnAdClosedEarlyEarnsNothing) {
    LocalAds ads;
    std::string events;
    ads.SetListener({.rewarded = [&] { events += "rewarded "; },
                     .closed = [&] { events += "closed "; },
                     .failedToShow = [&] { events += "failed "; }});
    // The first ad is closed after 1 s, and the full notice time that follows must bring no late
    // reward. The second is left to run and gives its reward before it closes.
    for (const bool patient : {false, true}) {
        ads.Load("unit");
        RunFrames();
        ads.Show();
        RunSeconds(1);
        if (!patient) ads.CloseEarly();
        RunSeconds(LocalAds::kNoticeSeconds);
    }
    // Nothing has been loaded since the last ad, so showing fails.
    ads.Show();
    RunFrames();
    EXPECT_EQ(events, "closed rewarded closed failed ");
}

TEST_F(Outside, TheSavedGameSlotNeedsASignIn) {
    IGamesService& games = *PlatformServices::Get().games;
    std::vector<std::string> reads;
    const auto read = [&] {
        games.ReadSlot("slot",
                       [&](bool success, const std::string& bytes) { reads.push_back(success ? bytes : "failed"); });
    };
    // The three reads are asked for before any answer is given, yet each reflects its own moment:
    // not signed in, signed in with an empty slot, and after the commit.
    read();
    games.SignIn(nullptr);
    read();
    games.CommitSlot("slot", "saved", "today", nullptr);
    read();
    EXPECT_THAT(reads, testing::IsEmpty());
    RunFrames();
    EXPECT_THAT(reads, testing::ElementsAre("failed", "", "saved"));
}

}  // namespace
}  // namespace Ostrevan::Testing
