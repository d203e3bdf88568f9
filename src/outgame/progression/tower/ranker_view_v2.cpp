/*
 * Fills a ranking row and switches between two sets of icon and label, one for the top three and
 * one for the rest. Set from a member first stores a copy for GetUser and then hands name, floor
 * and time to the plain overload, which does the drawing. HideView drops the copy and hides the
 * row.
 */
#include "outgame/progression/tower/ranker_view_v2.h"

#include "engine/base/format.h"
#include "player/infinite_tower.h"

namespace Ostrevan::Outgame {
namespace {

constexpr int kTopRanks = 3;

void ShowSprite(Sprite* sprite, const std::string& spriteName) {
    if (!sprite) return;
    // An empty name leaves the sprite as it was; the icon is shown either way.
    if (!spriteName.empty()) {
        sprite->SetSpriteName(spriteName);
        sprite->MakePixelPerfect();
    }
    sprite->node()->SetActive(true);
}

void ShowRank(Label* label, int rank) {
    if (!label) return;
    label->SetText(std::to_string(rank));
    label->node()->SetActive(true);
}

}  // namespace

void RankerViewV2::Set(int rank, const InfiniteTower_User* user) {
    if (!user) return HideView();
    _user = std::make_shared<const InfiniteTower_User>(*user);
    // The saved total level is one past the best floor: 13 shows as 12F.
    Set(rank, user->name, user->totalLevel - 1, user->totalTime);
}

void RankerViewV2::Set(int rank, const std::string& name, int floor, int time) {
    const bool top = rank >= 1 && rank <= kTopRanks;
    std::string spriteName;
    if (_sharedData) {
        const std::string* topNames[] = {&_sharedData->iconSpriteName_1, &_sharedData->iconSpriteName_2,
                                         &_sharedData->iconSpriteName_3};
        // Rank 1 reads topNames[0] and rank 3 topNames[2]; rank 0 or below takes the default icon,
        // so the index stays in range.
        spriteName = top ? *topNames[rank - 1] : _sharedData->iconSpriteName_default;
    }
    ShowSprite(top ? _icon_1_3.get() : _icon_4.get(), spriteName);
    ShowRank(top ? _rankLabel_1_3.get() : _rankLabel_4.get(), rank);
    // Rows are reused for other ranks, so the set not in use must be switched off.
    SetActive(top ? _icon_4.get() : _icon_1_3.get(), false);
    SetActive(top ? _rankLabel_4.get() : _rankLabel_1_3.get(), false);

    // Names are what other players typed: they must not recolour the row.
    if (_nameLabel) _nameLabel->SetColorCodes(false);
    SetText(_nameLabel, name);
    SetText(_floorLabel, std::to_string(std::max(floor, 0)) + "F");
    SetText(_timeLabel, GetTimeText(time));
    node()->SetActive(true);
}

std::string RankerViewV2::GetTimeText(int time) {
    const int hours = time / 3600;
    // 3725 seconds give hour 1, minute 62 - 60 = 2 and second 5, shown as 1:02:05; 59 seconds give
    // 0:59.
    const int minutes = time / 60 - hours * 60;
    const int seconds = time % 60;
    if (time >= 3600) return FormatText("{0}:{1:D2}:{2:D2}", hours, minutes, seconds);
    return FormatText("{0}:{1:D2}", minutes, seconds);
}

void RankerViewV2::ShowFxCurrentUser(bool onOff) {
    SetActive(_fx_currentUser, onOff);
}

void RankerViewV2::HideView() {
    _user.reset();
    node()->SetActive(false);
}

void RankerViewV2::SetClickHandlers(int index, std::function<void(int)> onRankerClicked,
                                    std::function<void(int)> onShowDeckClicked) {
    if (_button) _button->SetClickHandler(index, std::move(onRankerClicked));
    if (_showDeck) _showDeck->SetClickHandler(index, std::move(onShowDeckClicked));
}

void RankerViewV2::SetClickHandlers(Callback onRankerClicked, Callback onShowDeckClicked) {
    SetClickHandler(_button, std::move(onRankerClicked));
    SetClickHandler(_showDeck, std::move(onShowDeckClicked));
}

}  // namespace Ostrevan::Outgame
