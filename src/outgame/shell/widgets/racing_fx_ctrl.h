#pragma once

#include <deque>

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/render/particle_system.h"

namespace Ostrevan::Outgame {

// A cannon in the background: it fires at random intervals, and each shot explodes a little later somewhere else.
class RacingFxCtrl : public Component {
public:
    void ReadBooms();
    void StopAllBooms();

    OSV_FIELDS(Optional(_muzzle), Optional(_muzzleSound), _muzzleIntervalMin, _muzzleIntervalMax, _booms,
               _boomRegionMin, _boomRegionMax, _boomStartDelay, _boomDuration)

private:
    void OnCreate() override { Silence(); }
    void OnEnable() override;
    void OnDisable() override { Silence(); }
    void OnUpdate() override;
    void Silence();
    void Shoot(float now);
    void Explode(int index, float now);

    Handle<ParticleSystem> _muzzle;
    Handle<AudioSource> _muzzleSound;
    float _muzzleIntervalMin = 1;
    float _muzzleIntervalMax = 3;
    std::vector<Handle<Node>> _booms;
    Vec2 _boomRegionMin{-800, -300};
    Vec2 _boomRegionMax{800, -130};
    float _boomStartDelay = 1;
    float _boomDuration = 4.1f;

    RandomStream _random;
    float _nextMuzzleTime = 0;
    // Idle, waiting and showing.
    std::deque<int> _offBoomIndexs, _resvBoomIndexs, _onBoomIndexs;
    std::vector<float> _boomStartTime;
};

}  // namespace Ostrevan::Outgame
