#pragma once

#include <vector>

namespace Ostrevan::Ingame::View {

// What owns a unit view on the model's side: the list below names units by it.
class FramedUnit {};

// The units whose views may have work in a frame that nothing draws.
//
// While nothing draws, most units' frames have nothing to do: their nodes blend by themselves (ViewFrames), and only
// lasting effects, playing sounds, switches that count down, upright anchors, floating bodies and the like need a
// frame. Such frames walk this list rather than every unit. The walk takes off a unit that it finds at rest, and
// whatever may give the unit's view work again puts it back at once (UnitParts::NoteFrameWork), so the list holds
// every unit with work, and at most a few others until the next walk. Frames that draw walk every unit and leave the
// list as it is. It is the world's own (World::Service), as ViewFrames is.
class UnitFrameWork {
public:
    static UnitFrameWork& Current();

    void Add(FramedUnit* unit) { _units.push_back(unit); }
    // Takes a unit off that is being destroyed; the walk takes off the others itself.
    void Remove(const FramedUnit* unit) { std::erase(_units, unit); }
    std::vector<FramedUnit*>& Units() { return _units; }

private:
    std::vector<FramedUnit*> _units;
};

}  // namespace Ostrevan::Ingame::View
