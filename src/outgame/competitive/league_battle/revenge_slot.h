/*
 * Declares the row that shows one defence log, and the small card widget it uses for the
 * attacker's deck. A caller fills a row through Set, or SetTutorial with a chosen outcome, and
 * gives it a handler that receives the row itself. The log pointer, the outcome flag and the start
 * time stay in the row, so that the button can be updated later and outside code can ask which
 * battle the row stands for.
 */
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/time_labels.h"

namespace Ostrevan {
class Card;
class LeagueLog;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {
class CardSkill;
class CardSkillSet;
class DefenseKeyUpFx;
}  // namespace Ostrevan::Outgame

namespace Ostrevan::Outgame::Legacy {

// One card of an attacker's deck in a defence log.
class RevengeSlotCard : public Component {
public:
    void Set(int card_id, int level, int count);
    void Hide();

    // The handles are registered as Optional, so a layout may leave one out; check each before
    // use.
    OSV_FIELDS(Optional(_icon), Optional(_levelLabel), Optional(_countLabel))

private:
    Handle<Sprite> _icon;
    Handle<Label> _levelLabel;
    Handle<Label> _countLabel;
};

// One defence of the player's map: who attacked, how the battle went, and the attacker's deck. Its button takes
// revenge for a lost defence, or collects the reward of one that held.
class RevengeSlot : public Component {
public:
    using RevengeHandler = std::function<void(RevengeSlot*)>;

    // These tutorial figures and sprite names are compile-time constants of the class, so they can
    // be read without a slot.
    static constexpr int TutorialWyvelLevel = 1;
    static constexpr int TutorialSummonCount = 10;
    static constexpr int TutorialDefenseSuccessElapsedTime = 60;
    static constexpr int TutorialDefenseFailElapsedTime = 120;
    static constexpr int TutorialDefenseSuccessRound = 3;
    static constexpr int TutorialDefenseFailRound = 1;
    static constexpr int TutorialPointUpDown = 50;
    static constexpr int TutorialPlayTime = 60;
    static constexpr int TutorialStolenGold = 100;
    static constexpr const char* DefenseSuccessNormalIcon = "bt_guard";
    static constexpr const char* DefenseSuccessPressedIcon = "bt_guardon";
    static constexpr const char* DefenseSuccessDisabledIcon = "bt_guardoff";
    static constexpr const char* DefenseFailNormalIcon = "bt_revenge";
    static constexpr const char* DefenseFailPressedIcon = "bt_revengeon";
    static constexpr const char* DefenseFailDisabledIcon = "bt_revengeoff";

    void Set(const LeagueLog* defenseLog, const Color& win, const Color& defeat, RevengeHandler onRevenge);
    void SetTutorial(const LeagueLog* defenseLog, const Color& win, const Color& defeat, RevengeHandler onRevenge,
                     bool forDefenseSuccess, bool canClickButton);
    const LeagueLog* GetDefenseLog() const { return _defenseLog; }
    bool IsDefenseSuccess() const { return _defenseSuccess; }
    // Takes the outcome and the clickable state directly, while the overload below takes a log
    // instead.
    void SetRevengeButton(bool defenseSuccess, bool canClick);
    void SetRevengeButton(const LeagueLog* defenseLog);
    // Applies the held log to the button again, for use after the log's state has changed. Before
    // a log is held this passes null on to the overload.
    void UpdateRevengeButton() { SetRevengeButton(_defenseLog); }
    void DisableRevengeButton();
    // The span only views the caller's strings, so they must stay alive for the whole call.
    void UpdateElapsedTime(int serverUnixtime, std::span<const std::string> decoTexts);
    void PlayKeyUpFx(int keyUp);
    void SetSkillClickHandler(const Object* owner, std::function<void(CardSkill*)> onClick);
    void Hide();
    // Goes through the same path as a real key-up, with a fixed amount of 20.
    void TestKeyUp() { PlayKeyUpFx(20); }

    Button* button() const { return _button; }
    int playStartTime() const { return _playStartTime; }

    OSV_FIELDS(Optional(_background), Optional(_button), Optional(_tier), Optional(_point), Optional(_level),
               Optional(_name), Optional(_round), Optional(_playTime), Optional(_stolenGold), Optional(_myPointUpDown),
               Optional(_elapsedTime), Optional(_wyvel), Optional(_wyvelSkills), Optional(_cardGrid),
               Optional(_defenseKeyUpFx))

private:
    void OnCreate() override;
    void SetEnemy(const LeagueLog& defenseLog);
    void SetBackground(bool defenseSuccess, const Color& win, const Color& defeat);
    void SetDeck(const std::vector<Card>& deck);
    void SetTutorialDeck(const std::vector<Card>& enemyCards);
    void SetWyvel(const Card* wyvel, int level, int count);
    void GatherCardIcons();
    void OnClickButton();

    Handle<Sprite> _background;
    Handle<Button> _button;
    Handle<Sprite> _tier;
    Handle<Label> _point;
    Handle<Label> _level;
    Handle<Label> _name;
    Handle<Label> _round;
    Handle<Label> _playTime;
    Handle<Label> _stolenGold;
    Handle<Label> _myPointUpDown;
    Handle<RestTimeLabel> _elapsedTime;
    Handle<RevengeSlotCard> _wyvel;
    Handle<CardSkillSet> _wyvelSkills;
    Handle<Grid> _cardGrid;
    Handle<DefenseKeyUpFx> _defenseKeyUpFx;

    // Kept apart from the flag below because an empty list alone can't tell "not gathered yet"
    // from "gathered, none found".
    std::vector<Handle<RevengeSlotCard>> _cardIcons;
    bool _cardIconsGathered = false;
    // Gets the slot itself, so one handler can serve many rows and read the log through
    // GetDefenseLog(). It is empty at first, and calling an empty std::function throws.
    RevengeHandler _onRevenge;
    // A plain pointer: the slot doesn't own the log, which must outlive its use here. Null at
    // first.
    const LeagueLog* _defenseLog = nullptr;
    bool _defenseSuccess = false;
    int _playStartTime = 0;
};

}  // namespace Ostrevan::Outgame::Legacy
