/*
 * Applies a theme to the stage's blocks and to the editor's board, loading the theme's trap pieces
 * first where they are missing. InitThemeAsync and InitTheme serve the first set-up, while
 * ChangeTheme and ChangingTheme serve a later switch and do nothing when the theme is already
 * current. Both paths get their theme settings from one cache of instances. Objects may vanish
 * while pieces load, so what is used after a wait is checked again.
 */
#include "mapeditor/handler/use_map_theme_mngr.h"

#include <ranges>

#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/field_mob.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/theme_setting.h"
#include "battle/setup/records/unit_view_data.h"
#include "core/tables/db_theme.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "mapeditor/board/use_map_board.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UseMap {

using Setting::FieldMob;
using Setting::ThemeSetting;

namespace {

// The trap pieces of a theme that are not loaded yet; empty when all are, or without a loader.
std::vector<int> MissingTrapUids(int themeId) {
    const ResLoader* loader = ResLoader::instance();
    if (!loader) return {};
    // The list is not filtered: unless the loader reports it as loaded, the theme's whole list is
    // returned, including pieces that are already there.
    const std::vector<int>& ids = DbTheme::instance()->GetAllTrapUids(themeId);
    if (ids.empty() || loader->IsUnitPrefabLoaded(ids)) return {};
    return ids;
}

// Shows the outgame's requesting mark for as long as it lives, and takes down only its own key: other requests may
// hold the mark too. A step that is stopped while it waits still lets go of the key.
class RequestingMark {
public:
    RequestingMark() {
        if (IDataMngrUI* ui = GetUi()) _key = ui->ShowRequesting(false);
    }
    ~RequestingMark() {
        // The interface is looked up again because it may have gone during the wait. A null key
        // means that no mark was put up, so there is none to take down.
        if (IDataMngrUI* ui = GetUi(); ui && _key) ui->HideRequesting(_key);
    }
    // A copy would hold the same key and hide it a second time.
    RequestingMark(const RequestingMark&) = delete;
    RequestingMark& operator=(const RequestingMark&) = delete;

private:
    static IDataMngrUI* GetUi() { return DataMngr::instance() ? DataMngr::instance()->ui() : nullptr; }

    IDataMngrUI::Key* _key = nullptr;
};

Node* GetStartWall(int themeId) {
    const ResLoader* loader = ResLoader::instance();
    const ThemeSetting* setting = loader ? loader->GetThemeSettingPrefab(themeId) : nullptr;
    return setting && setting->startWallPrefab ? setting->startWallPrefab->node() : nullptr;
}

}  // namespace

// Makes a new instance under this node on each call and does not record it; GetThemeSetting is the
// one that shares instances.
ThemeSetting* UseMapThemeMngr::MakeThemeSetting(int themeId) {
    const ResLoader* loader = ResLoader::instance();
    const ThemeSetting* prefab = loader ? loader->GetThemeSettingPrefab(themeId) : nullptr;
    if (!prefab) return nullptr;
    Node* instance = Instantiate(prefab->node(), node());
    return instance ? instance->GetComponent<ThemeSetting>() : nullptr;
}

ThemeSetting* UseMapThemeMngr::GetThemeSetting(int themeId) {
    const auto found = _themeSettingDic.find(themeId);
    // An entry counts only while its handle still points at something. A failed attempt is stored
    // as null, so the next request tries again, for instance after the prefab has been loaded.
    if (found != _themeSettingDic.end() && found->second) return found->second;
    ThemeSetting* setting = MakeThemeSetting(themeId);
    _themeSettingDic[themeId] = setting;
    return setting;
}

Task UseMapThemeMngr::InitThemeAsync(int themeId, Setting::MapSetting* mapSetting, UseMapBoard* board) {
    // Handles turn null when their object is destroyed, so the code after the load can tell
    // whether the map and this component are still there. The board is a plain pointer and must
    // outlive the task.
    const Handle<Setting::MapSetting> map = mapSetting;
    const Handle<UseMapThemeMngr> self = this;
    if (std::vector<int> ids = MissingTrapUids(themeId); !ids.empty())
        co_await ResLoader::instance()->LoadingUnitPrefabs(std::move(ids));
    if (self) self->InitTheme(themeId, map, board);
}

void UseMapThemeMngr::InitTheme(int themeId, Setting::MapSetting* mapSetting, UseMapBoard* board) {
    // Leaving before the theme id is stored keeps GetThemeId in step with what was really applied.
    if (!mapSetting) return;
    _themeId = themeId;
    if (ThemeSetting* setting = GetThemeSetting(themeId)) mapSetting->ChangeMapBlockMaker(setting, false);
    if (board) board->ChangeTheme(themeId);
}

void UseMapThemeMngr::ChangeTheme(int themeId, Setting::MapSetting* mapSetting, std::weak_ptr<UseMapBoard> board) {
    StartStep(ChangingTheme(themeId, mapSetting, board));
}

Task UseMapThemeMngr::ChangingTheme(int themeId, Setting::MapSetting* mapSetting, std::weak_ptr<UseMapBoard> board) {
    const Handle<Setting::MapSetting> map = mapSetting;
    if (!map || themeId == _themeId) co_return;

    if (std::vector<int> ids = MissingTrapUids(themeId); !ids.empty()) {
        {
            // The inner scope takes the mark down as soon as loading ends, before the blocks and
            // the board are changed.
            const RequestingMark mark;
            // The loader exists here, because MissingTrapUids returns an empty list without one.
            co_await ResLoader::instance()->LoadingUnitPrefabs(std::move(ids));
        }
        if (!map) co_return;
    }

    _themeId = themeId;
    const Setting::MapBlockMaker* maker = map->mapBlockMaker;
    // Blocks that already use this theme's builder are left alone. With _themeId still 0 and a
    // builder of theme 3, picking 3 only stores the id and updates the board.
    if (!maker || maker->themeId != themeId) {
        if (ThemeSetting* setting = GetThemeSetting(themeId)) map->ChangeMapBlockMaker(setting, true);
    }
    // A test play started while the pieces loaded has taken the board away.
    if (const std::shared_ptr<UseMapBoard> liveBoard = board.lock()) {
        liveBoard->ChangeTheme(themeId);
        liveBoard->SetBoardDirty();
    }
}

void UseMapThemeMngr::ChangeStartWall(int toThemeId, int fromThemeId, Node* monsterRoot) {
    if (toThemeId == fromThemeId || !monsterRoot || !ResLoader::instance()) return;
    Node* fromWall = GetStartWall(fromThemeId);
    Node* toWall = GetStartWall(toThemeId);
    // Both walls must be known; if either theme has no loaded setting or no start wall, no mob is
    // touched.
    if (!fromWall || !toWall) return;
    for (FieldMob* mob : monsterRoot->GetComponentsInChildren<FieldMob>(true) | std::views::reverse) {
        std::vector<Handle<Node>>& prefabs = mob->unitPrefab.prefabs;
        for (auto& prefab : prefabs | std::views::reverse) {
            // Walls are matched by the identity of the prefab node, so other prefabs in the same
            // list keep their place.
            if (prefab.get() == fromWall) prefab = toWall;
        }
    }
}

}  // namespace Ostrevan::Ingame::UseMap
