// The cross-promotion catalogue: one category of the publisher's content server, its six screen pictures and the
// promoted apps with their icons. Every picture is cached as a file, named after the last segment of its address,
// in the catalogue's own folder; a picture counts once its file is there and decodes.
//
// The pictures report to the category through weak callbacks: a picture found in the cache reports while it is being
// made, before the category has stored it, and a download reports frames later, when the category may be gone.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace Ostrevan::inline Engine {
class Texture;
}

namespace Palunex {

// One promoted app as the category file lists it. Only the fields of this platform are read.
struct MoreGame_Package {
    std::string AOS_ALLOW_CONTRY_CODE, AOS_DENY_CONTRY_CODE, IOS_ALLOW_CONTRY_CODE, IOS_DENY_CONTRY_CODE, AOS_PACKAGE,
        iOS_APPID, IMG_URL;

    const std::string& packageName() const { return AOS_PACKAGE; }
    const std::string& allowCountry() const { return AOS_ALLOW_CONTRY_CODE; }
    const std::string& denyCountry() const { return AOS_DENY_CONTRY_CODE; }
};

// A picture of the catalogue, from the cache or the content server. It reports once, when it is there.
class MoreGame_Image {
public:
    using Report = std::function<void(bool newDownloaded)>;

    virtual ~MoreGame_Image() = default;

    // The decoded picture; none while it is missing. A cached file that is empty or does not decode is deleted.
    std::shared_ptr<Ostrevan::Texture> texture();

    bool downloaded = false;
    std::string file;

protected:
    // Finds `address` + ".png" in the cache or fetches it. An address whose last segment is not a plain file name
    // never reports.
    static void Cache(const std::shared_ptr<MoreGame_Image>& image, const std::string& address, const Report& report);

private:
    std::shared_ptr<Ostrevan::Texture> _texture;
};

// One of the six screen pictures.
class MoreGame_EtcInfo : public MoreGame_Image {
public:
    static std::shared_ptr<MoreGame_EtcInfo> Make(const std::string& file, Report newDownloaded);
};

// One promoted app and its icon. An app that its country filters leave out never reports.
class MoreGame_PackageInfo : public MoreGame_Image {
public:
    static std::shared_ptr<MoreGame_PackageInfo> Make(const MoreGame_Package& mgPackage, Report newDownloaded);

    // Asks the catalogue's manager again until the answer is yes.
    bool installed();

    std::string package;
    bool m_installed = false;
};

// The loaded category and the state of its pictures.
class MoreGame_Data {
public:
    enum class MoreGame_Etc { Background, GotIt, IconBackground, More_button, Start_button, X_button, Size };
    static constexpr int kEtcCount = static_cast<int>(MoreGame_Etc::Size);
    // A category needs this many apps to be shown.
    static constexpr int kMinPackages = 12;

    // A text that the reader rejects gives an empty record, which never completes.
    static std::shared_ptr<MoreGame_Data> FromJson(std::string_view jsonString);

    // Starts caching every picture. `self` is this record, so that the pictures can report to it later.
    static void Generate(const std::shared_ptr<MoreGame_Data>& self);
    MoreGame_EtcInfo* GetEtcInfo(MoreGame_Etc type) const;
    // Every listed app, shuffled anew at each call.
    std::vector<std::shared_ptr<MoreGame_PackageInfo>>& GetRandomPackageInfos();
    void CheckPackageInstall();
    bool IsReady() const;
    const std::set<std::string>& denyApps() const;
    bool IsDenyApp(const std::string& package) const { return denyApps().contains(package); }
    void EtcDownloaded(bool newDownload);
    void PackageIconDownloaded(bool newDownload);

    std::string DENY_APPID;
    int RATE = 0;
    std::string BG_IMG_URL_ROW, BG_IMG_URL_COL, GOTIT_IMG_URL, ICONBACK_IMG_URL, MORE_IMG_URL, START_IMG_URL, X_IMG_URL;
    std::vector<MoreGame_Package> PACKAGE;

    std::vector<std::shared_ptr<MoreGame_EtcInfo>> m_etcInfos;
    int m_downloadedEtcCnt = 0;
    std::vector<std::shared_ptr<MoreGame_PackageInfo>> m_packageInfos;
    int m_downloadedIconCnt = 0;
    bool m_downloadedDone = false;

private:
    const std::string& EtcAddress(int index) const;

    mutable std::optional<std::set<std::string>> m_denyApps;
};

// The folder of the cached pictures, and whether a name may stand in it: letters, digits, "-", "_" and ".".
Ostrevan::Path MoreGameCacheFolder();
bool IsPlainFileName(std::string_view name);

}  // namespace Palunex
