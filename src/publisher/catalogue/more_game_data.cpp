/*
 * Turns the category's JSON text into a record and brings its pictures from the cache folder or
 * the network to decoded textures. FromJson fills the fields, then Generate makes one object for
 * each picture, and each of these reports back through a weak callback. The reports only raise two
 * counters; CheckPackageInstall compares them with the expected totals, decodes the pictures and
 * sets the done flag that IsReady reads. Cached pictures report inside Generate, downloaded ones
 * later, so the check runs both at the end of Generate and after the download that completes a
 * counter.
 */
#include "publisher/catalogue/more_game_data.h"

#include <algorithm>
#include <cctype>

#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/services/data_folder.h"
#include "engine/services/settings.h"
#include "publisher/catalogue/catalogue_random.h"
#include "publisher/catalogue/more_game_mngr.h"
#include "publisher/requests/support_tools.h"

using namespace Ostrevan;

namespace Palunex {

namespace {

// A picture larger than this is no icon.
constexpr size_t kMaxImageBytes = 16 << 20;

bool IsNoFilter(const std::string& codes) {
    return codes.empty() || codes == "empty" || codes == "all";
}

// Compares the first two letters without regard to case, so "KR" matches "kr-KR". A text shorter
// than two letters matches nothing.
bool SameCountry(std::string_view a, std::string_view b) {
    if (a.size() < 2 || b.size() < 2) return false;
    for (size_t i = 0; i < 2; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool ListsCountry(const std::string& codes, const std::string& country) {
    return std::ranges::any_of(Split(codes, '|'), [&](std::string_view code) { return SameCountry(code, country); });
}

// A member that is not a string reads as empty text, so one badly typed field does not reject the
// whole record.
std::string TextOf(const Json& record, std::string_view key) {
    const Json& value = record[key];
    return value.IsString() ? value.AsString() : std::string();
}

}  // namespace

Path MoreGameCacheFolder() {
    return DataFolder::Get() / "more_games";
}

// The name comes from a downloaded address and is joined to the cache folder. Without separators,
// and with "." and ".." refused, it cannot lead out of that folder.
bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::ranges::all_of(
        name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.'; });
}

void MoreGame_Image::Cache(const std::shared_ptr<MoreGame_Image>& image, const std::string& address,
                           const Report& report) {
    if (address.empty()) return;
    const std::string remote = address + ".png";
    const size_t slash = remote.rfind('/');
    // The last segment names the file: "a/b/icon" becomes "icon.png". An address without a slash
    // is used whole.
    const std::string name = slash == std::string::npos ? remote : remote.substr(slash + 1);
    if (!IsPlainFileName(name)) {
        Log::Info("The picture {} has no plain file name", remote);
        return;
    }
    const Path local = MoreGameCacheFolder() / name;
    if (Files::Exists(local)) {
        image->downloaded = true;
        image->file = local.string();
        if (report) report(false);
        return;
    }
    // The request must not keep the picture alive. If its record is dropped before the answer
    // comes, lock() fails and nothing is written.
    const std::weak_ptr<MoreGame_Image> weak = image;
    MoreGameMngr::instance()->GetData(remote, {}, [weak, local, report](const std::string& bytes) {
        const std::shared_ptr<MoreGame_Image> self = weak.lock();
        // An empty answer leaves no file behind, so that the next run asks again.
        if (!self || bytes.empty()) return;
        std::error_code error;
        std::filesystem::create_directories(local.parent_path(), error);
        if (!Files::Replace(local, bytes)) return;
        // Both fields are set before the report, because the report can lead to
        // CheckPackageInstall, whose call of texture() needs them.
        self->file = local.string();
        self->downloaded = true;
        const Report copy = report;
        if (copy) copy(true);
    });
}

// Decodes on the first call and keeps the result. After a failed decode `downloaded` is false, so
// later calls return none without reading the file again. A file that could not be read at all is
// kept on disk, since its content may still be good.
std::shared_ptr<Texture> MoreGame_Image::texture() {
    if (_texture || !downloaded || file.empty()) return _texture;
    const Files::Stored stored = Files::ReadStored(file, kMaxImageBytes);
    std::optional<Image> decoded;
    if (stored.read() && !stored.bytes.empty()) decoded = Image::Decode(stored.bytes);
    if (!decoded) {
        // An empty or cut-off file is fetched again in the next run.
        if (stored.status != Files::Stored::Status::Unreadable) Files::Remove(file);
        downloaded = false;
        file.clear();
        return nullptr;
    }
    _texture = std::make_shared<Texture>(file, std::move(*decoded));
    return _texture;
}

std::shared_ptr<MoreGame_EtcInfo> MoreGame_EtcInfo::Make(const std::string& file, Report newDownloaded) {
    auto info = std::make_shared<MoreGame_EtcInfo>();
    Cache(info, file, newDownloaded);
    return info;
}

std::shared_ptr<MoreGame_PackageInfo> MoreGame_PackageInfo::Make(const MoreGame_Package& mgPackage,
                                                                 Report newDownloaded) {
    auto info = std::make_shared<MoreGame_PackageInfo>();
    info->package = mgPackage.packageName();
    // Until the icon is stored, `file` holds the address and not a path. texture() tests
    // `downloaded` first, so the address is never opened as a file.
    info->file = mgPackage.IMG_URL;
    if (info->package.empty() || info->package == "empty" || info->file.empty() || info->file == "empty") return info;
    const bool allow = !IsNoFilter(mgPackage.allowCountry());
    const bool deny = !IsNoFilter(mgPackage.denyCountry());
    const std::string country = SupportTools::GetCountryCode();
    // With a filter set but no known country, the app is left out. With no filter, the country
    // does not matter.
    if ((allow || deny) && country.empty()) return info;
    if (allow && !ListsCountry(mgPackage.allowCountry(), country)) return info;
    // Deny is tested after allow and wins: with "US|KR" allowed and "KR" denied, a player in KR
    // does not get the app.
    if (deny && ListsCountry(mgPackage.denyCountry(), country)) return info;
    Cache(info, mgPackage.IMG_URL, newDownloaded);
    return info;
}

bool MoreGame_PackageInfo::installed() {
    if (!m_installed) m_installed = MoreGameMngr::instance()->IsInstalledPackage(package);
    return m_installed;
}

// Never returns null. After a failed parse `PACKAGE` is empty, so the icon count stays below
// kMinPackages and the record does not become ready.
std::shared_ptr<MoreGame_Data> MoreGame_Data::FromJson(std::string_view jsonString) {
    auto data = std::make_shared<MoreGame_Data>();
    const std::optional<Json> json = Json::Parse(jsonString);
    if (!json || !json->IsObject()) {
        Log::Info("json parse failed");
        return data;
    }
    data->DENY_APPID = TextOf(*json, "DENY_APPID");
    data->RATE = (*json)["RATE"].AsInt();
    data->BG_IMG_URL_ROW = TextOf(*json, "BG_IMG_URL_ROW");
    data->BG_IMG_URL_COL = TextOf(*json, "BG_IMG_URL_COL");
    data->GOTIT_IMG_URL = TextOf(*json, "GOTIT_IMG_URL");
    data->ICONBACK_IMG_URL = TextOf(*json, "ICONBACK_IMG_URL");
    data->MORE_IMG_URL = TextOf(*json, "MORE_IMG_URL");
    data->START_IMG_URL = TextOf(*json, "START_IMG_URL");
    data->X_IMG_URL = TextOf(*json, "X_IMG_URL");
    for (const Json& entry : (*json)["PACKAGE"].Elements()) {
        data->PACKAGE.push_back({
            .AOS_ALLOW_CONTRY_CODE = TextOf(entry, "AOS_ALLOW_CONTRY_CODE"),
            .AOS_DENY_CONTRY_CODE = TextOf(entry, "AOS_DENY_CONTRY_CODE"),
            .IOS_ALLOW_CONTRY_CODE = TextOf(entry, "IOS_ALLOW_CONTRY_CODE"),
            .IOS_DENY_CONTRY_CODE = TextOf(entry, "IOS_DENY_CONTRY_CODE"),
            .AOS_PACKAGE = TextOf(entry, "AOS_PACKAGE"),
            .iOS_APPID = TextOf(entry, "iOS_APPID"),
            .IMG_URL = TextOf(entry, "IMG_URL"),
        });
    }
    return data;
}

// The order must follow MoreGame_Etc, because Generate stores each picture under this index and
// GetEtcInfo looks it up by the enum's value.
const std::string& MoreGame_Data::EtcAddress(int index) const {
    const std::array<const std::string*, kEtcCount> addresses = {&BG_IMG_URL_ROW, &GOTIT_IMG_URL, &ICONBACK_IMG_URL,
                                                                 &MORE_IMG_URL,   &START_IMG_URL, &X_IMG_URL};
    return *addresses[index];
}

void MoreGame_Data::Generate(const std::shared_ptr<MoreGame_Data>& self) {
    const std::weak_ptr<MoreGame_Data> weak = self;
    // The slots and the counter are set before the loop, since a cached picture reports from
    // inside Make. A reset afterwards would lose those reports.
    self->m_etcInfos.assign(kEtcCount, nullptr);
    self->m_downloadedEtcCnt = 0;
    for (int index = 0; index < kEtcCount; ++index) {
        self->m_etcInfos[index] = MoreGame_EtcInfo::Make(self->EtcAddress(index), [weak](bool newDownload) {
            if (const std::shared_ptr<MoreGame_Data> data = weak.lock()) data->EtcDownloaded(newDownload);
        });
    }
    self->m_packageInfos.assign(self->PACKAGE.size(), nullptr);
    self->m_downloadedIconCnt = 0;
    for (size_t index = self->PACKAGE.size(); index-- > 0;) {
        self->m_packageInfos[index] = MoreGame_PackageInfo::Make(self->PACKAGE[index], [weak](bool newDownload) {
            if (const std::shared_ptr<MoreGame_Data> data = weak.lock()) data->PackageIconDownloaded(newDownload);
        });
    }
    // Cached pictures report false, which starts no check. When all six pictures and all the icons
    // come from the cache, this call is the one that completes the record.
    self->CheckPackageInstall();
}

MoreGame_EtcInfo* MoreGame_Data::GetEtcInfo(MoreGame_Etc type) const {
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(m_etcInfos.size()) ? m_etcInfos[index].get() : nullptr;
}

// Shuffles the member itself and returns a reference to it, so a later call reorders what an
// earlier caller still holds. After it, an index here no longer matches the same index in
// `PACKAGE`.
std::vector<std::shared_ptr<MoreGame_PackageInfo>>& MoreGame_Data::GetRandomPackageInfos() {
    const int count = static_cast<int>(m_packageInfos.size());
    for (int i = 0; i < count; ++i) std::swap(m_packageInfos[i], m_packageInfos[CatalogueRandom().Range(i, count)]);
    return m_packageInfos;
}

void MoreGame_Data::EtcDownloaded(bool newDownload) {
    ++m_downloadedEtcCnt;
    if (m_downloadedEtcCnt == kEtcCount && newDownload) CheckPackageInstall();
}

void MoreGame_Data::PackageIconDownloaded(bool newDownload) {
    ++m_downloadedIconCnt;
    if (m_downloadedIconCnt >= kMinPackages && m_downloadedIconCnt == static_cast<int>(PACKAGE.size()) && newDownload)
        CheckPackageInstall();
}

// Each listed app must have reported and there must be at least 12 of them. The counters are
// compared first because texture() reads and decodes files. One picture that does not decode ends
// the check with the flag unset.
void MoreGame_Data::CheckPackageInstall() {
    if (m_downloadedEtcCnt != kEtcCount) return;
    if (m_downloadedIconCnt < kMinPackages || m_downloadedIconCnt != static_cast<int>(PACKAGE.size())) return;
    if (m_etcInfos.size() != kEtcCount) return;
    for (size_t index = m_etcInfos.size(); index-- > 0;) {
        if (!m_etcInfos[index] || !m_etcInfos[index]->texture()) return;
    }
    if (m_packageInfos.size() < kMinPackages) return;
    for (size_t index = m_packageInfos.size(); index-- > 0;) {
        if (!m_packageInfos[index] || !m_packageInfos[index]->texture()) return;
    }
    m_downloadedDone = true;
}

// Split once and kept, so a change of `DENY_APPID` after the first call is not seen. An empty text
// is kept as an empty set too.
const std::set<std::string>& MoreGame_Data::denyApps() const {
    if (m_denyApps) return *m_denyApps;
    m_denyApps.emplace();
    if (DENY_APPID.empty()) return *m_denyApps;
    for (std::string_view app : Split(DENY_APPID, '|')) m_denyApps->emplace(app);
    return *m_denyApps;
}

// The category can bar the running app itself: its own package id is looked up in the deny list
// before the pictures count.
bool MoreGame_Data::IsReady() const {
    if (IsDenyApp(Settings::Get("packageId").AsString())) return false;
    return m_downloadedDone;
}

}  // namespace Palunex
