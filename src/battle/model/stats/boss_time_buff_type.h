#pragma once

namespace Ostrevan::Ingame::Model {

// The stat of a boss that grows with play time.
enum class BossTimeBuffType { None, Atk, DamageReduction, Size };

// Reads the numbers that stand for a `BossTimeBuffType` in the stage tables.
class BossTimeBuffTypeUtil {
public:
    static constexpr BossTimeBuffType GetBossTimeBuffType(int buffType) {
        const bool known = buffType >= 0 && buffType < static_cast<int>(BossTimeBuffType::Size);
        return known ? static_cast<BossTimeBuffType>(buffType) : BossTimeBuffType::None;
    }
};

}  // namespace Ostrevan::Ingame::Model
