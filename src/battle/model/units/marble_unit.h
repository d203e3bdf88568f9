#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"

namespace Ostrevan::Ingame::Model {

// Told whenever its unit's HP has changed.
class IMarbleUnit {
public:
    virtual ~IMarbleUnit() = default;
    virtual void Update() = 0;
    virtual void Destroy() = 0;
};

// Drops orbs each time its unit has lost another authored share of its HP.
class MarbleUnit final : public Pooled<MarbleUnit>, public IMarbleUnit {
public:
    void SetUnit(Unit* unit);
    void ReadSetting(bool forReset);
    void Update() override;
    void Destroy() override;

private:
    static constexpr float FloatToler = 1e-4f;

    Unit* _owner = nullptr;
    bool _canMarbleSpGen = false;
    float _marbleSpGenRestRatio = 0;
    bool _canMarbleHpGen = false;
    float _marbleHpGenRestRatio = 0;
    float _lastRatio = 0;
};

// The battle's pool of orb droppers.
class MarbleUnitMngr {
public:
    void MakeCtrl(Unit* unit);

private:
    LinkedListNodePool<MarbleUnit> _pool;
};

}  // namespace Ostrevan::Ingame::Model
