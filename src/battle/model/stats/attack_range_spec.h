#pragma once

#include <vector>

#include "battle/model/common/model_fwd.h"

namespace Ostrevan {
class CardStat;
}

namespace Ostrevan::Ingame::Model {

// The authored reach of a unit's attacks.
//
// Reach is spread over many effect parameters, and a card's range bonus is added to them in place. Units are pooled,
// so each spawn first restores what this has recorded and then adds the bonus once.
class AttackRangeSpec {
public:
    AttackRangeSpec() = default;
    explicit AttackRangeSpec(Setting::ModelEventParam* modelEventParam);

    void InitParam(Setting::ModelEventParam* modelEventParam) const;
    // Adds the bonus to the values whose author has marked them for it.
    void ApplyRune(Setting::ModelEventParam* modelEventParam, const CardStat* calcData) const;

private:
    // One list for each kind of value, parallel to the parameter list it was read from.
    std::vector<std::vector<float>> _specs;
};

}  // namespace Ostrevan::Ingame::Model
