#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/asset.h"
#include "engine/math/math.h"
#include "engine/math/shapes.h"

namespace Ostrevan::inline Engine {
class Atlas;
class Node;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::Setting {
class MapBlockSetting;
class MapSetting;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {
class UseMapCam;
}  // namespace Ostrevan::Ingame::UseMap

namespace Ostrevan::Ingame::View {

// What a summon button of a defence battle shows. The model makes it, keeps it up to date and owns it.
struct DefenseButtonInfo {
    Asset<Atlas> atlas;
    std::string spriteName;
    std::function<void()> onClicked;
    bool locked = false;
    bool onCool = false;
    float cool = 0;
    float maxCool = 0;
    bool coolDirty = false;

    // Take the icon of the card or trap that this unit data id belongs to; false when there is none.
    bool SetCardUid(int uid);
    bool SetTrapUid(int uid);
    void SetCool(bool isOnCool, float restCool, float fullCool);
};

// Entries may be null.
using DefenseButtonInfos = std::vector<DefenseButtonInfo*>;

// The HUD's count of placed buildings.
class IDefenseCounter {
public:
    virtual void Set(int count, int maxCount) = 0;
    virtual void Reset() = 0;

protected:
    ~IDefenseCounter() = default;
};

// What the defence panel reports. Any of them may be empty.
struct DefenseInputHandlers {
    using TouchCallback = std::function<void(Vec2 touchPixel)>;

    TouchCallback onPickerPressed;
    TouchCallback onPickerReleased;
    TouchCallback onPickerClicked;
    TouchCallback onSummonerPressed;
    TouchCallback onSummonerReleased;
    TouchCallback onSummonerClicked;
    std::function<void(Vec3 pos, Setting::MapBlockSetting* block)> onSummonPosChanged;
    std::function<void()> onSummonCategoryChanged;
    std::function<void()> onUnitModeClicked;
};

// The input panel of a defence battle. It decides nothing: the model fills it, listens to it and drives it.
class IDefenseInputMngr {
public:
    virtual void SetHandlers(DefenseInputHandlers handlers) = 0;
    virtual void SetButtonInfos(const DefenseButtonInfos& towerInfos,
                                const DefenseButtonInfos& shortRangeUnitFactoryInfos,
                                const DefenseButtonInfos& longRangeUnitFactoryInfos,
                                const DefenseButtonInfos& spellInfos, const DefenseButtonInfos& heroInfos) = 0;
    // Hands the touch pad, when there is one, the overview camera and the map.
    virtual void SetTouchPadMap(UseMap::UseMapCam* useMapCam, Setting::MapSetting* mapSetting) = 0;
    virtual void ResetUI() = 0;
    virtual void UpdateView(float elapsedTime) = 0;

    virtual void ShowUnitMode(DefenseButtonInfo* info, bool enableSummonPosSelector) = 0;
    // Only when it shows this very record.
    virtual void HideUnitMode(const DefenseButtonInfo* info) = 0;
    virtual void HideUnitMode() = 0;

    virtual void ShowSelectedFx(int memberIndex, Node* anchor) = 0;
    virtual void HideSelectedFxs(const void* key) = 0;
    virtual const void* GetSelectedSquadKey() const = 0;
    virtual void SetSelectedSquadKey(const void* key) = 0;
    virtual void ShowMovePos(Vec3 pos, float duration) = 0;

    virtual IDefenseCounter* GetTowerCounter() = 0;
    virtual IDefenseCounter* GetBarracksCounter() = 0;

    // Where the panel's buttons, lists and portrait are drawn, in fractions of the screen from its bottom left; the
    // markers over the units and the touch pad are not among them. `rects` is cleared first.
    virtual void DrawnRects(std::vector<Rect>& rects) const = 0;
    // Whether a finger pans the map or places something on it now.
    virtual bool Handled() const = 0;

protected:
    ~IDefenseInputMngr() = default;
};

}  // namespace Ostrevan::Ingame::View
