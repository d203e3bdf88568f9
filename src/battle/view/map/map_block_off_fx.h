#pragma once

#include "battle/setup/records/map_block_setting.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::View {

// One block falling out of the arena.
class MapBlockOffFx : public LinkedListNode<MapBlockOffFx> {
public:
    static constexpr float DownTime = 2;
    static constexpr float DownAcceleration = 10;

    // Takes the block's pieces, or copies of them. `borderType` names the sides of the hole to close with wall.
    void Set(Setting::MapBlockSetting& mapBlock, Setting::MapBlockMaker* mapBlockMaker, int borderType, Node* parentTr);
    void UpdateView(float elapsedTime);
    // Gives the pieces back; the height stays.
    void Clear();

    float GetHeight() const { return _height; }
    bool HasRestTime() const { return _hasRestTime; }

private:
    void MakeBorder(const Setting::MapBlockSetting& mapBlock, int wallBorderType, Node* parentTr);
    void SetHeight(float height);

    Handle<Setting::MapBlockMaker> _mapBlockMaker;
    Handle<Node> _sideBorder;
    Setting::MapBlockMaker::CornerBorders _cornerBorders;
    float _height = 0;
    float _elapsedTime = 0;
    bool _hasRestTime = false;
};

}  // namespace Ostrevan::Ingame::View
