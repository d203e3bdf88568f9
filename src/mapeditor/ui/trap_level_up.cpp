/*
 * Drives the panel that buys a trap or raises its level. Set stores the trap and its callbacks,
 * then UpdateView gathers the profile and table values into one Shown, picks one of three views
 * from it and fills in the stats. A button press sets _clicked, sends a request to the data
 * manager and waits; the answer comes back through BuyResponse or LevelUpResponse, which tell the
 * owner through the stored callbacks. The three views share the same widgets, so each must hide
 * what the others may have left on.
 */
#include "mapeditor/ui/trap_level_up.h"

#include <algorithm>

#include "battle/setup/records/unit_data.h"
#include "core/sound_control.h"
#include "core/tables/db_trap.h"
#include "core/text/db_local.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "mapeditor/panel/level_up_trap_stat.h"
#include "outgame/collection/legacy/card_get.h"
#include "outgame/shell/widgets/popup.h"
#include "player/data_mngr.h"
#include "player/stacks.h"
#include "player/trap.h"
#include "player/user.h"

namespace Ostrevan::Ingame::UseMap {

// What UpdateView read from the profile and the table, shared by the three views.
struct TrapLevelUp::Shown {
    User* user = nullptr;
    // Null when the player lacks the trap; points into the user's own list, so it is good only for
    // the update that found it.
    const Trap* owned = nullptr;
    bool isWaveBaseType = false;
    // Stays 1 for a trap the player does not own.
    int level = 1;
    int tokenType = 0;
    int ownedTokens = 0;
    bool hasNextLevel = false;
    // Equals level when there is no next level.
    int nextLevel = 1;
};

namespace {

// Also switches the label's node on, since another view may have hidden it.
void SetLabel(Label* label, const std::string& text, const Color& color) {
    if (!label) return;
    label->SetText(text);
    label->SetColor(color);
    label->node()->SetActive(true);
}

// Returns the element in the user's list, not a copy; ShowStats relies on that when it compares
// addresses with the wave base.
const Trap* FindTrap(const User* user, int trapId) {
    if (!user) return nullptr;
    const auto trap = std::ranges::find(user->traps, trapId, &Trap::trap_id);
    return trap == user->traps.end() ? nullptr : &*trap;
}

}  // namespace

void TrapLevelUp::OnCreate() {
    if (buttonBuy) buttonBuy->onClick.Add(this, [this] { BuyTrap(); });
    if (buttonYes) buttonYes->onClick.Add(this, [this] { LevelUp_Yes(); });
    if (buttonNo) buttonNo->onClick.Add(this, [this] { LevelUp_No(); });
}

// Each new showing accepts presses again. The tween is stopped only if no level-up has just
// happened, so a running celebration is not cut off.
void TrapLevelUp::OnEnable() {
    _clicked = false;
    if (_cardGet) _cardGet->Hide();
    if (!_lvUped) PlayLvUpTween(false);
}

void TrapLevelUp::Set(int trapId, const Setting::UnitData* unitData, SuccessCallback onBuyComplete,
                      SuccessCallback onLvUpComplete, Callback onClose) {
    _trapId = trapId;
    int goldBoxIndex = -1;
    // The index counts only if the lookup succeeds; -1 stands for no gold box and keeps the
    // ordinary stats.
    _goldBoxIndex = unitData && unitData->TryGetGoldBoxIndex(goldBoxIndex) ? goldBoxIndex : -1;
    _onBuyComplete = std::move(onBuyComplete);
    _onLvUpComplete = std::move(onLvUpComplete);
    _onClose = std::move(onClose);
    _lvUped = false;
    UpdateView();
}

void TrapLevelUp::Show() {
    if (_popup) return _popup->Show();
    node()->SetActive(true);
}

void TrapLevelUp::Hide() {
    if (!_popup) return node()->SetActive(false);
    // A popup that is not on screen is left alone.
    if (_popup->node()->IsActiveInTree()) _popup->Hide();
}

void TrapLevelUp::BuyTrap() {
    DataMngr* dataMngr = DataMngr::instance();
    if (_clicked || !_onBuyComplete || !dataMngr) return;
    _clicked = true;
    // The answer may arrive after the panel is gone, so the callback holds a handle and tests it
    // before use.
    auto answer = [self = Handle(this)](bool success) {
        if (self) self->BuyResponse(success);
    };
    const User* user = dataMngr->user();
    // Selection tickets go first: a player with at least one picks the trap with it instead of
    // buying.
    if (user && user->trapSelect > 0) return dataMngr->SelectTrap(_trapId, answer);
    dataMngr->BuyTrap(_trapId, answer);
}

// A failed answer lets the player try again; a bought trap keeps the buttons shut until the panel is shown anew.
void TrapLevelUp::BuyResponse(bool success) {
    if (success && _cardGet) _cardGet->SetTrap(_trapId);
    if (!success) _clicked = false;
    // The callback runs from a local copy, because it may call Set, which replaces the member
    // while it would still be running.
    if (const SuccessCallback onBuyComplete = _onBuyComplete) onBuyComplete(success);
}

void TrapLevelUp::LevelUp_Yes() {
    DataMngr* dataMngr = DataMngr::instance();
    if (_clicked || !_onLvUpComplete || !dataMngr) return;
    _clicked = true;
    dataMngr->LevelUpTrap(_trapId, [self = Handle(this)](bool success) {
        if (self) self->LevelUpResponse(success);
    });
}

void TrapLevelUp::LevelUpResponse(bool success) {
    if (success) {
        // Set before UpdateView, which reads it to choose the level-up name, the effect and the
        // tween.
        _lvUped = true;
        if (_celebrateSound) _celebrateSound->Play();
        UpdateView();
    }
    if (const SuccessCallback onLvUpComplete = _onLvUpComplete) onLvUpComplete(success);
    // Cleared on success too, unlike after a purchase, so the player can go on to the next level
    // at once. It comes after the callback, so presses stay blocked while that runs.
    _clicked = false;
}

// Closing is never refused, not even while a request is out: an answer that never comes must not hold the player.
void TrapLevelUp::LevelUp_No() {
    // Blocks new requests from a panel that is being closed; OnEnable lifts the block.
    _clicked = true;
    // With a callback set, hiding the panel is left to it.
    if (const Callback onClose = _onClose) return onClose();
    Hide();
}

void TrapLevelUp::PlayLvUpTween(bool onOff) {
    if (!_lvUpTween) return;
    _lvUpTween->Play(onOff);
    // Rewinds in both cases, so switching off leaves the tween disabled at its start and not
    // halfway.
    _lvUpTween->ResetToBeginning();
    if (onOff) {
        _lvUpTween->PlayForward();
    } else {
        _lvUpTween->SetEnabled(false);
    }
}

void TrapLevelUp::UpdateView() {
    // Only a negative id closes the panel; 0 still goes through the normal update.
    if (_trapId < 0) return node()->SetActive(false);
    SetActive(_lvUpFx.get(), _lvUped);
    PlayLvUpTween(_lvUped);

    const DbTrap* table = DbTrap::instance();
    const DbTrap::Row row = table ? table->GetRecord(_trapId) : nullptr;
    if (table && row) {
        if (_lvUped) {
            table->SetNameAndLevelUp(_nameLabel, row);
        } else {
            table->SetLocalLabel(_nameLabel, row, DbTrap_Local::name);
        }
        table->SetStrSprite(_icon, row, DbTrap_Str::icon);
    }

    Shown shown;
    DataMngr* dataMngr = DataMngr::instance();
    shown.user = dataMngr ? dataMngr->user() : nullptr;
    shown.owned = FindTrap(shown.user, _trapId);
    const int type = table ? table->GetInt(row, DbTrap_Int::type) : 0;
    Trap* waveBase = shown.user ? shown.user->waveBase() : nullptr;
    // A trap of type 8 follows the wave base's level; the wave base itself (type 4) levels up like any trap.
    if (shown.owned && type == static_cast<int>(DbTrap_Type::Trap8)) {
        shown.isWaveBaseType = true;
        // Level 1 stands in when the profile has no wave base.
        shown.level = waveBase ? waveBase->level : 1;
    } else if (shown.owned) {
        shown.level = shown.owned->level;
    }
    // A row exists only if the table does, so the table needs no check of its own here.
    if (row) shown.tokenType = table->GetInt(row, DbTrap_Int::tokenType);
    if (shown.user && shown.tokenType > 0) {
        if (const Token* token = FindStack(shown.user->tokens, shown.tokenType)) shown.ownedTokens = token->stack;
    }
    if (shown.isWaveBaseType) {
        // Looks up the wave base's id, not this trap's, because its level is the one being
        // followed. The table is there: without it the type would be 0 and this branch could not
        // be reached.
        shown.hasNextLevel = waveBase && table->HasNextTrapLevel(waveBase->trap_id, shown.level);
    } else {
        shown.hasNextLevel = table && table->HasNextTrapLevel(_trapId, shown.level);
    }
    // Level 4 with a next level gives 5; at the top it stays 4.
    shown.nextLevel = shown.hasNextLevel ? shown.level + 1 : shown.level;

    // A trap not owned and with no buy callback falls through to the level-up view, where its
    // button is disabled.
    if (!shown.owned && _onBuyComplete) {
        ShowBuyView(shown);
    } else if (shown.isWaveBaseType) {
        ShowWaveBaseView();
    } else {
        ShowLevelUpView(shown);
    }
    ShowStats(shown);
    node()->SetActive(true);
}

void TrapLevelUp::ShowBuyView(const Shown& shown) {
    SetActive(_tokenGague.get(), false);
    if (_tokenLabel) _tokenLabel->SetText("");
    SetActive(_levelUpFx.get(), false);
    SetActive(buttonYes.get(), false);
    SetActive(_cost.get(), false);
    SetActive(_max.get(), false);
    SetActive(_needLeaderOrWaveBaseLvUpLabel.get(), false);
    if (_lvIcon) _lvIcon->SetEnabled(false);
    if (buttonBuy) {
        buttonBuy->SetEnabled(true);
        buttonBuy->node()->SetActive(true);
    }
    const int tickets = shown.user ? shown.user->trapSelect : 0;
    // Tickets replace the price: with 2 of them the line shows the localized text, three spaces
    // and "2", and the price label is hidden.
    if (tickets > 0) {
        SetActive(_buyCost.get(), false);
        const DbLocal* local = DbLocal::instance();
        const std::string line = (local ? local->GetStr(_trapSelectLocalId) : std::string()) + "   ";
        SetLabel(_trapSelectCount, line + std::to_string(tickets), _canGoldColor);
        return;
    }
    SetActive(_trapSelectCount.get(), false);
    if (_buyCost) {
        _buyCost->SetColor(_cannotGoldColor);
        _buyCost->node()->SetActive(true);
    }
}

void TrapLevelUp::ShowWaveBaseView() {
    SetActive(_tokenGague.get(), false);
    if (_tokenLabel) _tokenLabel->SetText("");
    SetActive(_levelUpFx.get(), false);
    SetActive(buttonBuy.get(), false);
    SetActive(_buyCost.get(), false);
    SetActive(_trapSelectCount.get(), false);
    SetActive(_cost.get(), false);
    SetActive(_max.get(), false);
    if (_lvIcon) _lvIcon->SetEnabled(false);
    if (buttonYes) {
        // The button stays visible but disabled, with the label below giving the reason.
        buttonYes->SetEnabled(false);
        buttonYes->node()->SetActive(true);
    }
    const DbLocal* local = DbLocal::instance();
    SetLabel(_needLeaderOrWaveBaseLvUpLabel, local ? local->GetStr(_cannotUpgrade) : std::string(),
             _needLeaderOrWaveBaseLvUpLabel ? _needLeaderOrWaveBaseLvUpLabel->color() : Color{});
}

void TrapLevelUp::ShowLevelUpView(const Shown& shown) {
    const DbTrap* table = DbTrap::instance();
    const int needed = table ? table->GetTrapLevelUpTokenCount(_trapId, shown.level) : 0;
    // A trap with no token type pays in gold alone: a bar of "0/0" tokens would only puzzle the player.
    const bool paysTokens = shown.tokenType > 0;
    if (_tokenGague) {
        _tokenGague->node()->SetActive(paysTokens);
        // A need below 1 gives an empty bar and avoids dividing by zero; 3 tokens of 4 give 0.75.
        _tokenGague->SetValue(needed < 1 ? 0.0f : static_cast<float>(shown.ownedTokens) / static_cast<float>(needed));
    }
    if (_tokenLabel) {
        _tokenLabel->SetText(paysTokens ? std::to_string(shown.ownedTokens) + "/" + std::to_string(needed) : "");
    }
    SetActive(buttonBuy.get(), false);
    SetActive(_buyCost.get(), false);
    SetActive(_trapSelectCount.get(), false);

    // Covers everything except gold, so the level-up effect can show while the button is still
    // disabled for lack of gold.
    const bool canLevelUp =
        _onLvUpComplete && shown.owned && shown.hasNextLevel && DataMngr::instance() && shown.ownedTokens >= needed;
    SetActive(_levelUpFx.get(), canLevelUp);
    bool yesEnabled = canLevelUp;
    if (shown.hasNextLevel && _cost && shown.user) {
        // A free level-up waives the gold only; the token check in canLevelUp still holds.
        if (shown.user->CanFreeLevelUpTrap(_trapId)) {
            _cost->SetText("0");
            _cost->SetColor(_canGoldColor);
        } else {
            // The table is not null here, because hasNextLevel is true only if the table said so.
            const int gold = table->GetTrapLevelUpCost(_trapId, shown.level);
            _cost->SetText(FormatNumber(gold, "N0"));
            // Exactly enough gold counts as enough: 500 for a cost of 500 keeps the normal colour
            // and the button enabled.
            _cost->SetColor(gold > shown.user->gold ? _cannotGoldColor : _canGoldColor);
            yesEnabled = canLevelUp && shown.user->gold >= gold;
        }
    }
    if (buttonYes) {
        buttonYes->node()->SetActive(true);
        buttonYes->SetEnabled(yesEnabled);
    }
    SetActive(_cost.get(), shown.hasNextLevel);
    SetActive(_needLeaderOrWaveBaseLvUpLabel.get(), false);
    if (_lvIcon) _lvIcon->SetEnabled(true);
    // The maximum mark and the cost are opposites, so exactly one of them is meant to show.
    SetActive(_max.get(), !shown.hasNextLevel);
}

void TrapLevelUp::ShowStats(const Shown& shown) {
    // A gold box takes precedence over both trap stat sets.
    if (_goldBoxIndex >= 0) {
        SetActive(_stats.get(), false);
        SetActive(_statsWaveBase.get(), false);
        SetActive(_statsGoldBox.get(), true);
        return;
    }
    SetActive(_statsGoldBox.get(), false);
    const Trap* waveBase = shown.user ? shown.user->waveBase() : nullptr;
    // Compares addresses: true only if the owned trap is the wave base record itself. A type 8
    // trap that merely follows its level uses the ordinary set.
    const bool useWaveBase = shown.owned && shown.owned == waveBase;
    LevelUpTrapStatSet* used = useWaveBase ? _statsWaveBase.get() : _stats.get();
    SetActive(useWaveBase ? _stats.get() : _statsWaveBase.get(), false);
    if (!used) return;
    used->SetTrap(_trapId, shown.level, shown.nextLevel, shown.hasNextLevel);
    used->node()->SetActive(true);
}

}  // namespace Ostrevan::Ingame::UseMap
