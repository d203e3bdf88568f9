#pragma once

#include <array>

#include "battle/model/summon/category_info.h"
#include "core/array_2d.h"
#include "engine/scene/component.h"

namespace Ostrevan::Ingame::Model {

class TouchReader;

// Placing by touch in a defence battle: pick an entry by its button, drag its cursor over the blocks, let go.
// Letting go where it may not stand keeps the entry selected. A hero needs no place and comes at once.
class SummonToInput : public Component {
public:
    using CategoryType = SummonCategory;

    static constexpr float FloatToler = 1e-4f;

    void SetHandlers(Setting::MapSetting* mapSetting, Setting::DefenseSetting* defenseSetting);
    // `onSelected` drops the selection of the other input.
    void SetTouchReader(TouchReader* touchReader, std::function<void()> onSelected);
    Task InitAsync(int playerTeamId, CoroutineTimer* timer);
    void SetInputMngr(View::IDefenseInputMngr* inputMngr);
    // Reserves the castle and the first hero.
    void ResetMngr();
    // Reserves the castle at its authored place: at the start, and when it is revived.
    void SummonCastle();
    void CountTimer(float elapsedTime);
    void UpdateView(float elapsedTime);

    void SelectSummon(ISummonInfo* info);
    void OnSummonPosChanged(const Vec3& pos, const Setting::MapBlockSetting* block);
    // False when nothing is selected.
    bool OnTouchPadReleased(Vec2 touchPixel);
    void ClearSelection(bool forced);
    bool CanSummonToBlock(const Setting::MapBlockSetting* block) const;
    ISummonInfo* GetSummonInfo(CategoryType type, int index) const { return Category(type).GetSummonInfo(index); }
    ISummonInfo* GetFirstSummonInfo(CategoryType categoryType) const { return Category(categoryType).GetSummonInfo(0); }
    // What is being placed, and the marks of the blocks, shown on those where it may stand: read by tests.
    ISummonInfo* GetSelectedSummon() const { return _selectedSummon; }
    const Array2D<Handle<Node>>& GetDeployableBlockFxs() const { return _deployableBlockFxs; }
    Setting::MapSetting* GetMapSetting() const { return _mapSetting.get(); }

private:
    using BlockTest = bool (*)(const Setting::MapBlockSetting*);

    static bool IsDeployableBlock_Bldg(const Setting::MapBlockSetting* block);
    static bool IsDeployableBlock_Spell(const Setting::MapBlockSetting* block);
    static CategoryInfo::Cards GetDefenseCards(CategoryType categoryType);

    CategoryInfo& Category(CategoryType type) { return _categoryInfos[static_cast<size_t>(type)]; }
    const CategoryInfo& Category(CategoryType type) const { return _categoryInfos[static_cast<size_t>(type)]; }
    Task InitCategories(CoroutineTimer* timer);
    IHeroSpawner* MakeHeroSpawner() const;
    void SetCounterViews();
    void InitBlocks();
    Task InitBlockFxs(CoroutineTimer* timer);
    void ShowDeployableBlock(BlockTest predicate, bool forced);
    void ShowDeployableBlock(CategoryType categoryType, bool forced);
    void HideDeployableBlock(bool forced) { ShowDeployableBlock(nullptr, forced); }

    void NotifySelected() const;
    void SelectPos(Vec2 touchPixel);
    void Summon();
    void SummonHero();

    std::array<CategoryInfo, static_cast<size_t>(CategoryType::Size)> _categoryInfos;
    ISummonInfo* _selectedSummon = nullptr;
    Vec3 _selectedPos{};
    int _selectedBlockIdX = -1;
    int _selectedBlockIdZ = -1;
    bool _hasSelectedPos = false;
    Handle<Setting::MapSetting> _mapSetting;
    Handle<Setting::DefenseSetting> _defenseSetting;
    TouchReader* _touchReader = nullptr;
    std::function<void()> _onSelected;
    View::IDefenseInputMngr* _inputMngr = nullptr;
    int _playerTeamId = 0;
    IBldgGroup* _castleGroup = nullptr;
    IBldgGroup* _towerGroup = nullptr;
    IBldgGroup* _barracksGrounp = nullptr;   // Both kinds of unit factory.
    BlockTest _isDeployableBlock = nullptr;  // The test whose marks are shown.
    Array2D<Handle<Node>> _deployableBlockFxs;
};

}  // namespace Ostrevan::Ingame::Model
