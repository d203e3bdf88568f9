#pragma once

#include <functional>
#include <memory>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan {
class IQuestCacheSet;
}

namespace Ostrevan::Outgame {

// The main tabs of the quest screen. The values are also the ids of the quest cache's sets.
enum class QuestTabType : int32_t { None = 0, Beginner = 1, Daily = 2, Normal = 3, Hero = 4, Special = 99 };

// One tab button: the quest set it stands for, its selected look and its mark of a quest to claim.
class QuestTabV2 : public Component {
public:
    using TabClickHandler = std::function<void(QuestTabV2*)>;

    virtual void Set(std::shared_ptr<IQuestCacheSet> questCacheSet);
    void HideView();
    void ShowFxSelected(bool on);
    void ShowFxNew(bool on);
    // From whether its set has a quest to claim.
    void UpdateFxNew();
    void SetClickHandler(TabClickHandler tabClickHandler);
    void SetClickHandler(int index, std::function<void(int)> onTabClicked);
    void OnButtonClicked();
    QuestTabType GetTabType() const { return _type; }
    const std::shared_ptr<IQuestCacheSet>& GetQuestCacheSet() const { return _questCacheSet; }

    OSV_FIELDS(_type, Optional(_button), Optional(_label), Optional(_fx_selected), Optional(_fx_unselected),
               Optional(_fx_new))

protected:
    QuestTabType _type = QuestTabType::None;
    Handle<ButtonHandler> _button;
    Handle<Label> _label;
    Handle<Node> _fx_selected, _fx_unselected, _fx_new;

    std::shared_ptr<IQuestCacheSet> _questCacheSet;
    TabClickHandler _tabClickHandler;
};

// A tab of one card under the hero tab, showing the card's icon, dimmed while the player does not own the card.
class QuestCardTabV2 : public QuestTabV2 {
public:
    void Set(std::shared_ptr<IQuestCacheSet> questCacheSet) override;

    OSV_DERIVED_FIELDS(QuestTabV2, Optional(_icon))

private:
    Handle<Sprite> _icon;
};

}  // namespace Ostrevan::Outgame
