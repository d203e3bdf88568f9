/*
 * Extends the pause pop-up with a view of the opponent. Either SetCardsAndTraps overload fills it
 * as a whole by way of the finer setters, which replace one part at a time. The parts from the
 * template are optional, while the list of trap icons is built at run time.
 */
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "battle/setup/records/tutorial_data.h"
#include "battle/ui/panels/ingame_setting.h"
#include "player/card.h"
#include "player/trap.h"

namespace Ostrevan {
class User;
}  // namespace Ostrevan

namespace Ostrevan::Ingame::UI {

class IconLevel;

// The pause pop-up of a league battle, which also shows the opponent with the boss and traps of their map.
class IngameSettingMulti : public IngameSetting {
public:
    // `user` is the opponent.
    void SetCardsAndTraps(int bossCardDotId, const std::set<int>& usedTrapUids, const User* user, int leagueType);
    // Null hides the opponent, as it does in the overload above.
    void SetCardsAndTraps(const Setting::TutorialData* tutorialData);

    void SetLevel(int level);
    void SetUserName(const std::string& name);
    void SetPoint(int point);
    void SetTier(int tierId);
    void SetBoss(int bossCardDotId, const std::vector<std::shared_ptr<Card>>& cards);
    static void ShowBoss(IconLevel* icon, int cardId, int level);
    // Shows the used traps that also occur in `traps`, at the level found there.
    void SetTraps(const std::set<int>& usedTrapUids, const std::vector<Trap>& traps);
    void SetTraps(const std::vector<Setting::TutorialData::IconData>& trapIconData);
    // Does nothing if the index is negative or the grid or prefab is missing.
    void SetTrap(int iconIndex, int trapId, int level);
    void HideAllTraps();
    static void HideSprite(Sprite* sprite);
    static void HideLabel(Label* label);
    static void HideIcon(IconLevel* icon);

    OSV_DERIVED_FIELDS(IngameSetting, Optional(_tierSprite), Optional(_pointLabel), Optional(_levelLabel),
                       Optional(_nameLabel), Optional(_iconGrid), Optional(_bossIcon), Optional(_trapIconPrefab),
                       Optional(_scroll))

private:
    void OnCreate() override;
    void OnEnable() override;
    void HideOpponent();

    Handle<Sprite> _tierSprite;
    Handle<Label> _pointLabel, _levelLabel, _nameLabel;
    Handle<Grid> _iconGrid;
    Handle<IconLevel> _bossIcon, _trapIconPrefab;
    Handle<ScrollView> _scroll;

    // Cloned from _trapIconPrefab and therefore not among the fields above. The index is the place
    // in the display, and hidden icons stay in it.
    std::vector<Handle<IconLevel>> _trapIcons;
};

}  // namespace Ostrevan::Ingame::UI
