/*
 * Runs the catalogue client against an HTTP server on loopback and checks what it caches, refuses
 * and reports as ready. A test fills the fixture's maps of files and redirects, publishes a main
 * catalogue that leads to a category, and calls Load() or Rerun() to drive the downloads frame by
 * frame. It then reads the counters of the category's data and the files in the data folder. The
 * server answers on its own threads, so the handler and the helpers that change the maps share one
 * mutex. Pictures cached by one run are what the next run in the same test starts from.
 */
#include <httplib.h>
#include <sys/stat.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/render/image.h"
#include "engine/services/data_folder.h"
#include "engine/services/http.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "publisher/catalogue/more_game_mngr.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

using Palunex::MoreGame_Data;
using Palunex::MoreGameMngr;

constexpr const char* kOwnPackage = "com.palunex.ostrevan";

std::string Png() {
    // Two by two pixels of four bytes each make the 16 bytes, and the result decodes as a real
    // picture.
    return Image{.width = 2, .height = 2, .pixels = std::vector<std::uint8_t>(16, 200)}.EncodePng();
}

// A content server on loopback whose files the test writes.
class MoreGameTest : public WorldTest {
protected:
    MoreGameTest() {
        // The request is counted before anything is decided, so refused paths show up in asked
        // too. A redirect wins over a file, a file over the anyPicture fallback, and the 404 comes
        // last.
        _server.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(_mutex);
            ++asked[request.path];
            if (const auto hop = redirects.find(request.path); hop != redirects.end())
                return response.set_redirect(hop->second);
            const auto file = files.find(request.path);
            if (file == files.end() && anyPicture) return response.set_content(Png(), "image/png");
            if (file == files.end()) {
                response.status = 404;
                return;
            }
            response.set_content(file->second, "application/octet-stream");
        });
        // The system picks a free port, so test programs that run side by side don't collide.
        // Binding comes before listening because root needs the port.
        root = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        // A connection ends after one answer, so no server thread is held by an idle client.
        _server.set_keep_alive_max_count(1);
        // The loop after this waits until the server runs, so the destructor's stop() has a
        // running server to end.
        _listening = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
        Settings::Set("contentServer", root);
        Settings::Set("packageId", kOwnPackage);
        Settings::Set("country", "KR");
        Settings::Set("installedApps", Json::List({"com.palunex.app3", "com.other.app4"}));
    }
    // stop() makes listen_after_bind return. The thread is the last member and is therefore
    // destroyed first, which joins it while the server, the mutex and the maps still exist.
    ~MoreGameTest() override { _server.stop(); }

    // A catalogue of `apps` apps, each with an icon, and the six screen pictures.
    Json Category(int apps) {
        Json category = Json::Object({{"RATE", 100}});
        for (const char* key :
             {"BG_IMG_URL_ROW", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"}) {
            // The address in the catalogue has no extension while the file is served with .png,
            // since the client adds that itself. An address that already ended in .png would be
            // asked for under another path.
            const std::string name = fmt::format("/img/{}", key);
            category.Set(key, root + name);
            Serve(name + ".png", Png());
        }
        for (int app = 0; app < apps; ++app) {
            const std::string icon = fmt::format("/img/icon{}", app);
            category.Edit("PACKAGE").Append(
                Json::Object({{"AOS_PACKAGE", fmt::format("com.palunex.app{}", app)}, {"IMG_URL", root + icon}}));
            Serve(icon + ".png", Png());
        }
        return category;
    }
    // The client needs two steps to reach a category: APPS turns the own package into the name
    // "games", and CATEGORYS turns that name into an address.
    void Publish(const Json& category) {
        Serve("/moregame/main.json",
              Json::Object({{"APPS", Json::Object({{kOwnPackage, "games"}})},
                            {"CATEGORYS", Json::Object({{"games", root + "/moregame/games.json"}})}})
                  .Dump());
        Serve("/moregame/games.json", category.Dump());
    }
    void Redirect(const std::string& path, std::string to) {
        const std::lock_guard lock(_mutex);
        redirects[path] = std::move(to);
    }
    void Serve(const std::string& path, std::string body) {
        // The handler reads this map on a server thread, so the write needs the lock.
        const std::lock_guard lock(_mutex);
        files[path] = std::move(body);
    }
    // Runs the download to its end.
    MoreGameMngr& Load() {
        MoreGameMngr& catalogue = *MoreGameMngr::instance();
        catalogue.Init();
        // The downloads depend on each other: the main catalogue gives the category's address, and
        // the category gives the pictures' addresses. One wait would end after the first answer,
        // so each round waits for the answers and then runs frames that can act on them.
        for (int round = 0; round < 4; ++round) {
            Http::WaitForAnswers();
            RunFrames(2);
        }
        return catalogue;
    }
    // A later run of the game over the published category: whether every picture is there.
    bool Rerun() {
        // The category is parsed straight from the published text, and the result is that of this
        // new record, not of the one the manager holds. Complete() asks the manager's instead.
        auto data = MoreGame_Data::FromJson(files["/moregame/games.json"]);
        MoreGame_Data::Generate(data);
        Load();
        return data->m_downloadedDone;
    }
    bool Complete() {
        // The manager has no data until a category was loaded, so the pointer is tested first.
        const std::shared_ptr<MoreGame_Data>& data = MoreGameMngr::instance()->data();
        return data && data->m_downloadedDone;
    }
    // Every file of the data folder, by its path inside it.
    std::vector<std::string> DataFiles() {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder::Get())) {
            if (entry.is_regular_file()) found.push_back(entry.path().lexically_relative(DataFolder::Get()).string());
        }
        // A directory is listed in no fixed order.
        std::ranges::sort(found);
        return found;
    }

    std::string root;
    std::map<std::string, std::string> files;
    std::map<std::string, int> asked;
    std::map<std::string, std::string> redirects;
    // Every unknown path is a picture, so that only the client's own checks can refuse one.
    std::atomic<bool> anyPicture = false;

private:
    std::mutex _mutex;
    httplib::Server _server;
    std::jthread _listening;
};

TEST_F(MoreGameTest, TwelveCachedAppsCompleteTheCatalogueAndLaterRunsDownloadNothing) {
    Publish(Category(12));
    EXPECT_TRUE(Load().IsReady()) << "a rate of 100 passes the first ask";
    // Twelve icons and six screen pictures. The two catalogues themselves leave no file in the
    // data folder.
    EXPECT_EQ(DataFiles().size(), 18u);
    EXPECT_TRUE(
        std::ranges::all_of(DataFiles(), [](const std::string& file) { return file.starts_with("more_games"); }));

    const int iconAsks = asked["/img/icon0.png"];
    auto again = MoreGame_Data::FromJson(files["/moregame/games.json"]);
    // Load() is not called here: with all pictures cached, Generate completes without a frame
    // being run, and the unchanged count of asks shows that icon 0 was not fetched again.
    MoreGame_Data::Generate(again);
    EXPECT_TRUE(again->m_downloadedDone) << "everything was cached";
    EXPECT_EQ(asked["/img/icon0.png"], iconAsks);
}

TEST_F(MoreGameTest, ElevenAppsAPictureWithoutAddressOrADeniedAppNeverComplete) {
    Publish(Category(11));
    // Twelve icons are needed, so eleven apps stay incomplete although each of their pictures
    // arrives.
    EXPECT_FALSE(Load().IsReady());
    EXPECT_FALSE(Complete());

    auto noBackground = MoreGame_Data::FromJson(Category(12).Dump());
    // With its address gone, this picture can't be fetched, so five of the six screen pictures
    // count and the category stays open.
    noBackground->BG_IMG_URL_ROW.clear();
    MoreGame_Data::Generate(noBackground);
    Load();
    EXPECT_EQ(noBackground->m_downloadedEtcCnt, 5);
    EXPECT_FALSE(noBackground->m_downloadedDone);

    auto denied = MoreGame_Data::FromJson(Category(12).Dump());
    // The list is split at the bar, and the own package is its second entry.
    denied->DENY_APPID = std::string("com.x|") + kOwnPackage;
    MoreGame_Data::Generate(denied);
    Load();
    // Denial doesn't stop the downloads: the record completes, and only IsReady refuses.
    EXPECT_TRUE(denied->m_downloadedDone);
    EXPECT_FALSE(denied->IsReady());
}

TEST_F(MoreGameTest, TheFirstAskOfARunIsSpentAtTheRate) {
    Json category = Category(12);
    category.Set("RATE", 0);
    Publish(category);
    MoreGameMngr& catalogue = Load();
    // The order of these two asks matters. The first one is used up by the rate, and the second
    // tells whether the pictures are there.
    EXPECT_FALSE(catalogue.IsReady()) << "a rate of 0 refuses the first ask";
    EXPECT_TRUE(catalogue.IsReady()) << "later asks answer the completion";

    // IsFirst changes what it reports: the first call answers true and later ones false, and the
    // preference holds 1 afterwards.
    EXPECT_TRUE(catalogue.IsFirst());
    EXPECT_FALSE(catalogue.IsFirst());
    EXPECT_EQ(Preferences::GetInt("PLX_FIRST_OPEN"), 1);
    EXPECT_TRUE(catalogue.IsInstalledPackage("com.palunex.app3"));
    EXPECT_FALSE(catalogue.IsInstalledPackage("com.other.app4")) << "only the publisher's apps are listed";
}

TEST_F(MoreGameTest, CountryFiltersTakeOrSkipAnApp) {
    struct Case {
        const char* allow;
        const char* deny;
        const char* country;
        bool taken;
    };
    // "kr|jp" takes KR, so case doesn't matter. An empty country is in no list but passes "all",
    // and KR in the deny list is refused.
    for (const Case& test : {Case{"kr|jp", "", "KR", true}, Case{"kr|jp", "", "", false}, Case{"all", "", "", true},
                             Case{"empty", "jp|KR", "KR", false}, Case{"us", "", "KR", false}}) {
        Settings::Set("country", test.country);
        Json category = Category(12);
        // Only the first app gets the country codes, so the icon count is 12 when it is taken and
        // 11 when it is skipped. Its icon is cached since the first case, yet it doesn't count for
        // a skipped app.
        category.Edit("PACKAGE").EditElements()[0].Set("AOS_ALLOW_CONTRY_CODE", test.allow);
        category.Edit("PACKAGE").EditElements()[0].Set("AOS_DENY_CONTRY_CODE", test.deny);
        auto data = MoreGame_Data::FromJson(category.Dump());
        MoreGame_Data::Generate(data);
        Load();
        EXPECT_EQ(data->m_downloadedIconCnt, test.taken ? 12 : 11) << test.allow << " " << test.country;
    }
}

// What a hostile or broken server gives is refused, and nothing is written or read outside the cache.
TEST_F(MoreGameTest, PicturesThatNameAnotherFileOrAnotherSchemeFail) {
    // This is a valid picture outside the cache. A client that was led to it would decode it and
    // count twelve icons, so the 11 below shows that it was not used.
    Files::Replace(DataFolder::Get() / "profile.png", Png());
    anyPicture = true;
    // The addresses leave out .png because the client appends it. The one with a zero byte gives
    // its length of 13, as the literal would otherwise end at "/img/pro".
    for (const std::string& icon : {root + "/img/..\\profile", root + "/img/a\\..\\..\\profile",
                                    std::string("file:///") + (DataFolder::Get() / "profile").string(),
                                    root + std::string("/img/pro\0file", 13), std::string("ftp://127.0.0.1/x")}) {
        Json category = Category(12);
        category.Edit("PACKAGE").EditElements()[0].Set("IMG_URL", icon);
        auto data = MoreGame_Data::FromJson(category.Dump());
        MoreGame_Data::Generate(data);
        Load();
        EXPECT_EQ(data->m_downloadedIconCnt, 11) << icon;
        EXPECT_FALSE(data->m_downloadedDone) << icon;
    }
    // Apart from the planted picture, whatever the five rounds wrote must lie below the cache
    // folder.
    for (const std::string& file : DataFiles())
        EXPECT_TRUE(file == "profile.png" || file.starts_with("more_games")) << file;
    EXPECT_TRUE(Files::Exists(DataFolder::Get() / "profile.png"));
}

// A server may send the client on to another address, but only to another web address.
TEST_F(MoreGameTest, RedirectsAreFollowedOnlyToWebAddresses) {
    Files::Replace(DataFolder::Get() / "profile.png", Png());
    // Here the name is complete with .png, because a redirect's target is taken as it stands.
    const std::string elsewhere = "file://" + (DataFolder::Get() / "profile.png").string();
    Redirect("/img/icon0.png", elsewhere);
    Redirect("/img/icon1.png", root + "/img/icon2.png");
    // Publishing also serves icons 0 and 1, but the handler looks at redirects first, so both hops
    // stay in force.
    Publish(Category(12));
    EXPECT_FALSE(Load().IsReady());
    EXPECT_EQ(MoreGameMngr::instance()->data()->m_downloadedIconCnt, 11) << "the hop to another web address is taken";
    EXPECT_FALSE(Files::Exists(Palunex::MoreGameCacheFolder() / "icon0.png"));
    // The picture is cached under the name that was asked for, icon1, though its bytes came from
    // icon2.
    EXPECT_TRUE(Files::Exists(Palunex::MoreGameCacheFolder() / "icon1.png"));
}

TEST_F(MoreGameTest, AnEmptyOrCutOffPictureIsFetchedAgainNextRun) {
    Publish(Category(12));
    const Path cache = Palunex::MoreGameCacheFolder();
    Serve("/img/icon3.png", "");
    // Ten bytes hold little more than the PNG signature, so this is a file with content that can't
    // be decoded.
    Serve("/img/icon4.png", Png().substr(0, 10));
    EXPECT_FALSE(Rerun());
    EXPECT_FALSE(Files::Exists(cache / "icon3.png")) << "an empty answer writes no file";

    Serve("/img/icon3.png", Png());
    EXPECT_FALSE(Rerun());
    EXPECT_FALSE(Files::Exists(cache / "icon4.png")) << "a picture that does not decode is deleted";

    Serve("/img/icon4.png", Png());
    // Icon 4 can be fetched now, so the emptied icon 5 is the one fault left in this run.
    Files::Replace(cache / "icon5.png", "");
    // A bad cached file costs a whole run: it is deleted in this one and fetched in the next,
    // which is why the last Rerun is the first to succeed.
    EXPECT_FALSE(Rerun());
    EXPECT_FALSE(Files::Exists(cache / "icon5.png")) << "a file of no bytes counts as undecodable";
    EXPECT_TRUE(Rerun());
}

// A cached picture that is a link to a device, a pipe or far too large is never read whole and is fetched again; one
// that cannot be read is left as it is.
TEST_F(MoreGameTest, OnlyRegularCachedPicturesOfAFewMegabytesAreRead) {
    Publish(Category(12));
    const Path cache = Palunex::MoreGameCacheFolder();
    ASSERT_TRUE(Rerun());
    const Path icon = cache / "icon2.png";
    // Kept so that a refetched picture can be compared byte for byte.
    const std::string good = *Files::Read(icon);
    for (const int kind : {0, 1, 2}) {
        // A link or a pipe can't be created over an existing file, so the picture has to go first.
        Files::Remove(icon);
        // This device never ends, so reading it whole would not finish.
        if (kind == 0) std::filesystem::create_symlink("/dev/zero", icon);
        // Opening a pipe for reading blocks until there is a writer, and there is none here, so a
        // client that opened it like a plain file would hang.
        if (kind == 1) mkfifo(icon.c_str(), 0600);
        // One byte above 16 MiB, that is 16777217 bytes.
        if (kind == 2) Files::Replace(icon, std::string((16 << 20) + 1, 'p'));
        EXPECT_FALSE(Rerun()) << kind;
        EXPECT_FALSE(std::filesystem::is_symlink(icon) || std::filesystem::is_fifo(icon)) << kind;
        EXPECT_TRUE(Rerun()) << kind;
        EXPECT_EQ(Files::Read(icon), good) << kind;
    }

    // The picture itself is good and only reading it fails. Deleting it then would throw away a
    // valid cache, so the run fails, the file stays, and the next run passes without the fault.
    Files::SetFaultInjector([](std::string_view operation) { return operation == "read"; });
    EXPECT_FALSE(Rerun());
    Files::SetFaultInjector(nullptr);
    EXPECT_EQ(Files::Read(icon), good) << "a picture that could not be read is kept";
    EXPECT_TRUE(Rerun());
}

// A main catalogue as the server gives it, "{root}" standing for the server's address.
class BrokenCatalogue : public MoreGameTest, public testing::WithParamInterface<const char*> {};

TEST_P(BrokenCatalogue, LeavesNoCategory) {
    std::string main = GetParam();
    // The 6 is the length of "{root}". The loop ends because the address put in doesn't contain
    // the marker.
    for (size_t at; (at = main.find("{root}")) != std::string::npos;) main.replace(at, 6, root);
    Redirect("/hop.json", "file:///etc/passwd");
    // A working main catalogue and category are published first, so that what the case puts in
    // place of the main one is the only thing wrong.
    Publish(Category(12));
    if (main == "absent") {
        files.erase("/moregame/main.json");
    } else {
        Serve("/moregame/main.json", main);
    }
    MoreGameMngr& catalogue = Load();
    EXPECT_FALSE(catalogue.data());
    // Asked twice because the first ask is spent on the rate: without a category both must refuse.
    EXPECT_FALSE(catalogue.IsReady());
    EXPECT_FALSE(catalogue.IsReady());
}

// The first four are absent, empty, cut off or without entries. Each of the others breaks the
// chain from package to name to address at one point: a foreign package, a value of the wrong
// type, a name that leads nowhere, an address that isn't one or has another scheme. The last two
// fail only at the second request, by a redirect to a local file and by a 404.
INSTANTIATE_TEST_SUITE_P(
    MoreGame, BrokenCatalogue,
    testing::Values(
        "absent", "", R"({"APPS":)", "{}",
        R"({"APPS": {"com.other": "games"}, "CATEGORYS": {"games": "{root}/moregame/games.json"}})",
        R"({"APPS": {"com.palunex.ostrevan": 7}, "CATEGORYS": {"games": "{root}/moregame/games.json"}})",
        R"({"APPS": {"com.palunex.ostrevan": "games"}, "CATEGORYS": "games"})",
        R"({"APPS": {"com.palunex.ostrevan": "games"}, "CATEGORYS": {"games": 1}})",
        R"({"APPS": {"com.palunex.ostrevan": "none"}, "CATEGORYS": {"none": "{root}/moregame/games.json"}})",
        R"({"APPS": {"com.palunex.ostrevan": "games"}, "CATEGORYS": {"games": "none"}})",
        R"({"APPS": {"com.palunex.ostrevan": "games"}, "CATEGORYS": {"games": "file:///etc/passwd"}})",
        R"({"APPS": {"com.palunex.ostrevan": "games"}, "CATEGORYS": {"games": "{root}/hop.json"}})",
        R"({"APPS": {"com.palunex.ostrevan": "games"}, "CATEGORYS": {"games": "{root}/missing.json"}})"));

TEST_F(MoreGameTest, ACategoryWithoutAppsOrThatDoesNotParseNeverCompletes) {
    // PACKAGE is text where a list belongs, which gives a record with no apps.
    auto noPackages = MoreGame_Data::FromJson(R"({"RATE": 5, "PACKAGE": "none"})");
    MoreGame_Data::Generate(noPackages);
    EXPECT_TRUE(noPackages->m_packageInfos.empty());
    EXPECT_FALSE(noPackages->IsReady());
    // Text that doesn't parse still gives a record to ask, and it is never ready.
    EXPECT_FALSE(MoreGame_Data::FromJson("not json")->IsReady());
}

TEST_F(MoreGameTest, TheShuffleKeepsEveryAppAndReportsStillReachTheCategory) {
    Publish(Category(14));
    MoreGameMngr& catalogue = Load();
    std::vector<std::shared_ptr<Palunex::MoreGame_PackageInfo>>& apps = catalogue.data()->GetRandomPackageInfos();
    std::set<std::string> names;
    for (const auto& app : apps) names.insert(app->package);
    // A set drops repeats, so 14 names mean that no app was lost or doubled by the shuffle.
    EXPECT_EQ(names.size(), 14u);
    EXPECT_TRUE(catalogue.data()->m_downloadedDone);
    // Of the apps 0 to 13 only com.palunex.app3 is on the device. The other installed number,
    // app4, belongs to another package.
    const auto installed = std::ranges::count_if(apps, [](const auto& app) { return app->installed(); });
    EXPECT_EQ(installed, 1);
}

}  // namespace
}  // namespace Ostrevan::Testing
