/*
 * Fills one row of the defence log and reports clicks on its button. Set takes its values from a
 * real log, while SetTutorial mixes the enemy of a log with fixed numbers; both keep the log, the
 * outcome and the start time for later calls. The owner then calls UpdateElapsedTime regularly,
 * which measures from that start time. The deck methods share a list of card icons that is
 * gathered once, and hide the icons they do not fill.
 */
#include "outgame/competitive/league_battle/revenge_slot.h"

#include "core/data_store.h"
#include "core/tables/db_card.h"
#include "core/tables/db_tier.h"
#include "engine/base/format.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/deck/defense_key_up_fx.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/data_mngr.h"
#include "player/league.h"
#include "player/profile_owner.h"
#include "player/server_time_util.h"
#include "player/user.h"

namespace Ostrevan::Outgame::Legacy {

namespace {

constexpr std::string_view kRoundSuffix = " Round";

std::string RoundText(int round) {
    return std::to_string(round) + std::string(kRoundSuffix);
}

std::string StolenGoldText(int stolenGold) {
    // The minus marks a loss, so 0 is shown without a sign.
    return (stolenGold > 0 ? "-" : "") + FormatNumber(stolenGold, "N0");
}

int ServerNow() {
    const ServerTimeUtil* clock = ServerTimeUtil::instance();
    return clock ? clock->GetServerUnixtime() : 0;
}

}  // namespace

void RevengeSlotCard::Set(int card_id, int level, int count) {
    if (_icon) DbCard::instance()->SetStrSprite(_icon, card_id, DbCard::Str::icon);
    if (_levelLabel) {
        // A level of 0 hides the level label and a count of 0 empties the count text. SetDeck
        // passes 0 for both, so its icons show the card alone.
        _levelLabel->node()->SetActive(level > 0);
        if (level > 0) LabelUtil::SetLabel(_levelLabel, LabelUtil::TextType::PlayerLevel, level);
    }
    Outgame::SetText(_countLabel, count > 0 ? std::to_string(count) : "");
    node()->SetActive(true);
}

void RevengeSlotCard::Hide() {
    node()->SetActive(false);
}

void RevengeSlot::OnCreate() {
    if (_button) _button->onClick.Add(this, [this] { OnClickButton(); });
}

void RevengeSlot::OnClickButton() {
    // The click can lead to a redraw in which Set replaces _onRevenge, so a copy is called to keep
    // the running function alive.
    if (const RevengeHandler onRevenge = _onRevenge) onRevenge(this);
}

void RevengeSlot::Set(const LeagueLog* defenseLog, const Color& win, const Color& defeat, RevengeHandler onRevenge) {
    if (!defenseLog) return Hide();
    _onRevenge = std::move(onRevenge);
    // The log is kept by pointer and handed out again when the row is clicked, so it has to
    // outlive its use in this row.
    _defenseLog = defenseLog;
    _defenseSuccess = defenseLog->result;
    _playStartTime = defenseLog->startTime;

    SetEnemy(*defenseLog);
    // The first try has tryCount 0 and reads "1 Round".
    Outgame::SetText(_round, RoundText(defenseLog->tryCount + 1));
    Outgame::SetText(_playTime, LabelUtil::GetTime_MinSec(defenseLog->duration));
    Outgame::SetText(_stolenGold, StolenGoldText(defenseLog->GetStolenGold()));
    // The change is the points after the battle less those before: 1180 after 1200 gives -20.
    DbTier::instance()->SetPointLabel(_myPointUpDown, defenseLog->resultPoint - defenseLog->point);
    SetRevengeButton(defenseLog);
    SetBackground(_defenseSuccess, win, defeat);
    SetDeck(defenseLog->deck);

    DataMngr* data = DataMngr::instance();
    // Showing a log marks it as seen. The store is saved afterwards by RevengeMode, once the rows
    // are filled.
    if (data && data->cachedDefenseLogs) data->cachedDefenseLogs->Add(defenseLog->tag);
    node()->SetActive(true);
}

void RevengeSlot::SetTutorial(const LeagueLog* defenseLog, const Color& win, const Color& defeat,
                              RevengeHandler onRevenge, bool forDefenseSuccess, bool canClickButton) {
    if (!defenseLog) return Hide();
    _onRevenge = std::move(onRevenge);
    _defenseLog = defenseLog;
    _defenseSuccess = forDefenseSuccess;
    // Counted back from the current server time, so the row starts at its fixed age and goes on
    // ageing like a real one.
    _playStartTime =
        ServerNow() - (forDefenseSuccess ? TutorialDefenseSuccessElapsedTime : TutorialDefenseFailElapsedTime);

    SetEnemy(*defenseLog);
    Outgame::SetText(_round, RoundText(forDefenseSuccess ? TutorialDefenseSuccessRound : TutorialDefenseFailRound));
    Outgame::SetText(_playTime, LabelUtil::GetTime_MinSec(TutorialPlayTime));
    Outgame::SetText(_stolenGold, forDefenseSuccess ? "0" : StolenGoldText(TutorialStolenGold));
    DbTier::instance()->SetPointLabel(_myPointUpDown, forDefenseSuccess ? TutorialPointUpDown : -TutorialPointUpDown);
    SetRevengeButton(forDefenseSuccess, canClickButton);
    SetBackground(forDefenseSuccess, win, defeat);
    // The tutorial row takes its icons from enemy_cards, where Set uses the log's deck.
    SetTutorialDeck(defenseLog->enemy_cards);
    node()->SetActive(true);
}

void RevengeSlot::SetEnemy(const LeagueLog& defenseLog) {
    const DbTier* tiers = DbTier::instance();
    if (_tier) tiers->SetStrSprite(_tier, defenseLog.enemy_tier(), DbTier::Str::icon);
    tiers->SetPointLabel(_point, defenseLog.enemy_point);
    LabelUtil::SetLabel(_level, LabelUtil::TextType::PlayerLevel, defenseLog.enemy_level);
    Outgame::SetText(_name, defenseLog.GetValidEnemyName());
}

void RevengeSlot::SetBackground(bool defenseSuccess, const Color& win, const Color& defeat) {
    if (_background) _background->SetColor(defenseSuccess ? win : defeat);
}

void RevengeSlot::SetRevengeButton(bool defenseSuccess, bool canClick) {
    if (!_button) return;
    _button->SetNormalSprite(defenseSuccess ? DefenseSuccessNormalIcon : DefenseFailNormalIcon);
    _button->SetPressedSprite(defenseSuccess ? DefenseSuccessPressedIcon : DefenseFailPressedIcon);
    _button->SetDisabledSprite(defenseSuccess ? DefenseSuccessDisabledIcon : DefenseFailDisabledIcon);
    _button->SetEnabled(canClick);
}

void RevengeSlot::SetRevengeButton(const LeagueLog* defenseLog) {
    if (!defenseLog || !_button) return;
    // Each outcome has its own flag for a used button: a won defence can be clicked until its
    // reward is taken, a lost one until its revenge is.
    if (defenseLog->result)
        SetRevengeButton(true, !defenseLog->defenseReward);
    else
        SetRevengeButton(false, !defenseLog->revenge);
}

void RevengeSlot::DisableRevengeButton() {
    if (_button) _button->SetEnabled(false);
}

void RevengeSlot::UpdateElapsedTime(int serverUnixtime, std::span<const std::string> decoTexts) {
    if (!_elapsedTime) return;
    _elapsedTime->Set(ServerTimeUtil::GetElapsedTime(serverUnixtime, _playStartTime), decoTexts);
}

void RevengeSlot::PlayKeyUpFx(int keyUp) {
    if (_defenseKeyUpFx) _defenseKeyUpFx->Show(keyUp);
}

void RevengeSlot::SetSkillClickHandler(const Object* owner, std::function<void(CardSkill*)> onClick) {
    if (_wyvelSkills) _wyvelSkills->SetClickHandler(owner, std::move(onClick));
}

void RevengeSlot::Hide() {
    node()->SetActive(false);
}

void RevengeSlot::GatherCardIcons() {
    if (_cardIconsGathered || !_cardGrid) return;
    // Set even when no icon is found, so the children are searched once in the life of the row.
    _cardIconsGathered = true;
    for (RevengeSlotCard* icon : _cardGrid->node()->GetComponentsInChildren<RevengeSlotCard>(true))
        _cardIcons.emplace_back(icon);
}

void RevengeSlot::SetDeck(const std::vector<Card>& deck) {
    GatherCardIcons();
    if (_cardIcons.empty()) return SetWyvel(nullptr, 0, 0);

    const Card* wyvel = nullptr;
    // Counts the icons in use, not the cards read. Cards 5, 0 and 7 put 5 on icon 0 and 7 on icon
    // 1, which the empty card had hidden just before.
    size_t filled = 0;
    for (const Card& card : deck) {
        if (card.isWyvel()) {
            wyvel = &card;
            continue;
        }
        if (filled >= _cardIcons.size()) break;
        RevengeSlotCard* icon = _cardIcons[filled];
        if (card.card_id < 1) {
            // An empty slot of the deck leaves its icon for the next card.
            if (icon) icon->Hide();
            continue;
        }
        if (icon) icon->Set(card.card_id, 0, 0);
        ++filled;
    }
    // The test compares before it decrements, so the unsigned index stops at filled and does not
    // wrap, even when filled is 0. With 4 icons and 2 filled it hides 3 and then 2.
    for (size_t index = _cardIcons.size(); index-- > filled;) {
        if (_cardIcons[index]) _cardIcons[index]->Hide();
    }
    SetWyvel(wyvel, 0, 0);
}

void RevengeSlot::SetTutorialDeck(const std::vector<Card>& enemyCards) {
    GatherCardIcons();
    size_t filled = 0;
    for (const Card& card : enemyCards) {
        if (filled >= _cardIcons.size()) break;
        // Cards that are not minions are passed over without using up an icon.
        if (!card.isMinion()) continue;
        if (RevengeSlotCard* icon = _cardIcons[filled]) icon->Set(card.card_id, 0, TutorialSummonCount);
        ++filled;
    }
    for (size_t index = _cardIcons.size(); index-- > filled;) {
        if (_cardIcons[index]) _cardIcons[index]->Hide();
    }
    // The tutorial's attacker leads with the player's own Wyvel.
    const User* user = CurrentUser();
    // The shared pointer keeps the card alive during the call below. Without a user, or when the
    // card is not found, it is null and the Wyvel is hidden.
    const std::shared_ptr<Card> wyvel = user ? user->FindCard(user->deck.wyvel()) : nullptr;
    SetWyvel(wyvel.get(), TutorialWyvelLevel, 1);
}

void RevengeSlot::SetWyvel(const Card* wyvel, int level, int count) {
    // The icon and the skills are hidden together, so a reused row does not keep the skills of the
    // battle it showed before.
    if (!wyvel) {
        if (_wyvel) _wyvel->Hide();
        if (_wyvelSkills) _wyvelSkills->HideSkillIcons();
        return;
    }
    if (_wyvel) _wyvel->Set(wyvel->card_id, level, count);
    if (_wyvelSkills) _wyvelSkills->SetCard(wyvel, 0);
}

}  // namespace Ostrevan::Outgame::Legacy
