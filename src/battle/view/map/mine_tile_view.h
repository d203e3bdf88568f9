#pragma once

#include "battle/view/common/view_fwd.h"
#include "core/linked_list.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"

namespace Ostrevan::Ingame::View {

// The height of a rectangle of tiles that a mine raises or lowers. It moves no object: units that stand on the
// rectangle are drawn at its offset.
class MineTileView : public LinkedListNode<MineTileView> {
public:
    static constexpr float FloatToler = 1e-4f;

    void Set(int tilesMin_x, int tilesMax_x, int tilesMin_z, int tilesMax_z, const Setting::MapSetting& mapSetting);
    // Without a speed, or toward the wrong side, the move is a jump.
    void StartUp(float upDownY, float speed);
    void StartDown(float upDownY, float speed);
    // A last move, after which the view is released.
    void Stop(bool tilesUp, float upDownY, float speed);
    void UpdateView(float elapsedTime);

    bool TryGetGroundUpDown(Vec3 pos, float& upDown) const;
    bool IsAlive() const { return !_resvStop || _onUpDown; }
    bool IsOnUpDown() const { return _onUpDown; }
    void Clear() {}

private:
    void StartMove(float upDownY, float signedSpeed, bool timed);

    float _posMin_x = 0;
    float _posMax_x = 0;
    float _posMin_z = 0;
    float _posMax_z = 0;
    float _upDownY = 0;
    bool _resvStop = false;
    bool _onUpDown = false;
    bool _hasUpDownTime = false;
    float _upDownRestTime = 0;
    float _upDownSpeed = 0;  // for a jump, the target offset
};

// The mine tile views of a battle.
class MineTileViewMngr {
public:
    explicit MineTileViewMngr(Setting::MapSetting* mapSetting);

    MineTileView* MakeMineTileView(int tilesMin_x, int tilesMax_x, int tilesMin_z, int tilesMax_z);
    void UpdateView(float elapsedTime);
    // Where views overlap, the newest decides.
    bool TryGetGroundUpDown(Vec3 pos, float& upDown) const;
    bool HasViews() const { return _list.GetHead() != nullptr; }
    void ResetMngr() { _pool.Add(_list.PopAll()); }

private:
    Handle<Setting::MapSetting> _mapSetting;
    LinkedList<MineTileView> _list;
    LinkedListNodePool<MineTileView> _pool;
};

}  // namespace Ostrevan::Ingame::View
