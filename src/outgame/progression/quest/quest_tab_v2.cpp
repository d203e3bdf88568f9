/*
 * Shows one quest set as a tab button and passes its clicks on. The tab shares ownership of the
 * set and lets go of it in HideView; a null set is allowed and gives a shown tab without the mark
 * for a quest to claim. The card tab adds an icon chosen by the set's id.
 */
#include "outgame/progression/quest/quest_tab_v2.h"

#include "core/tables/db_card.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/quests/quest_cache_set.h"

namespace Ostrevan::Outgame {

namespace {

constexpr Color kUnselectedColor{0.75f, 0.75f, 0.75f, 1};
constexpr Color kSelectedColor{1, 1, 1, 1};

}  // namespace

void QuestTabV2::Set(std::shared_ptr<IQuestCacheSet> questCacheSet) {
    _questCacheSet = std::move(questCacheSet);
    node()->SetActive(true);
}

void QuestTabV2::HideView() {
    _questCacheSet.reset();
    node()->SetActive(false);
}

void QuestTabV2::ShowFxSelected(bool on) {
    const Color& color = on ? kSelectedColor : kUnselectedColor;
    if (Button* button = _button ? _button->button.get() : nullptr) {
        // All three states get the same colour, so hovering or pressing does not change the look
        // that tells selected from unselected.
        button->normalColor = color;
        button->hoverColor = color;
        button->pressedColor = color;
    }
    if (_label) _label->SetColor(on ? kSelectedColor : Color{0.5f, 0.5f, 0.5f, 1});
    SetActive(_fx_selected, on);
    SetActive(_fx_unselected, !on);
}

void QuestTabV2::ShowFxNew(bool on) {
    SetActive(_fx_new, on);
}

void QuestTabV2::UpdateFxNew() {
    ShowFxNew(_questCacheSet && _questCacheSet->HasCompleted());
}

void QuestTabV2::SetClickHandler(TabClickHandler tabClickHandler) {
    _tabClickHandler = std::move(tabClickHandler);
    if (_button)
        _button->SetClickHandler([self = Handle<QuestTabV2>(this)] {
            if (self) self->OnButtonClicked();
        });
}

void QuestTabV2::SetClickHandler(int index, std::function<void(int)> onTabClicked) {
    // This form goes straight to the button with an index, so the tab handler is cleared and
    // OnButtonClicked would find nothing to call.
    _tabClickHandler = nullptr;
    if (_button) _button->SetClickHandler(index, std::move(onTabClicked));
}

void QuestTabV2::OnButtonClicked() {
    if (const TabClickHandler handler = _tabClickHandler) handler(this);
}

void QuestCardTabV2::Set(std::shared_ptr<IQuestCacheSet> questCacheSet) {
    QuestTabV2::Set(std::move(questCacheSet));
    // Reads the member because the parameter has been moved from. With a null set the icon keeps
    // its last sprite.
    if (!_icon || !_questCacheSet) return;
    const int card_id = _questCacheSet->GetSetId();
    // The set's id is used as a card id here; a card that GetCard does not find gets the IconOff
    // sprite.
    const CardSpriteType kind = QuestCache::GetCard(card_id) ? CardSpriteType::Icon : CardSpriteType::IconOff;
    if (const DbCard* cards = DbCard::instance()) cards->SetSprite(_icon.get(), card_id, kind, 0);
}

}  // namespace Ostrevan::Outgame
