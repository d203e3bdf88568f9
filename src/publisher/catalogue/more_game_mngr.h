#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "publisher/catalogue/more_game_data.h"

namespace Palunex {

// Fetches the cross-promotion catalogue once a run, knows which of the publisher's apps are installed, and answers
// whether the cross-promotion screen may be offered now. One lives in each world.
class MoreGameMngr {
public:
    static MoreGameMngr* instance();

    // Once: lists the installed apps and starts the catalogue's download.
    void Init();
    // The first ask of a run passes only with the category's chance, and is spent even before the catalogue came.
    bool IsReady();
    // True at the first call on this installation.
    bool IsFirst();
    bool IsInstalledPackage(const std::string& packageName);
    const std::shared_ptr<MoreGame_Data>& data() const { return m_data; }

    // Only http and https addresses are fetched; anything else fails. The answer comes in a later frame, absent or
    // empty on failure.
    void GetString(const std::string& uri, std::string_view bodyData,
                   std::function<void(const std::optional<std::string>&)> callback);
    void GetData(const std::string& uri, std::string_view bodyData, std::function<void(const std::string&)> callback);

    static void OpenMoregameUrl(std::string_view packageName);
    static void OpenMoregameDeveloperPage();

    // The address of the main catalogue.
    static std::string MORE_MAIN_URL();

private:
    void Get(const std::string& uri, std::function<void(const std::string*)> done);
    void CheckInstalledPackage();
    void Connect_CDN();
    void OnMainReply(const std::optional<std::string>& text);
    void OnCategoryReply(const std::optional<std::string>& text);

    std::shared_ptr<MoreGame_Data> m_data;
    std::set<std::string> m_installedSet;
    bool m_firstCall = false;
    bool m_inited = false;
    // A reply of an earlier load is dropped.
    int m_load = 0;
};

}  // namespace Palunex
