#pragma once

namespace Ostrevan {

// Normal is a minion.
enum class CardType { Leader, Normal, Wyvel, Boss };

// The stats that a card's screens show.
enum class UnitStatType { None, Hp, Atk, AtkRange, MoveSpd, Cri, CriDmg, Immune, IdleMoveSpd, Size };

enum class CardSpriteType {
    Icon,
    IconOff,
    JobType,
    JobTypeOff,
    AtkType,
    AtkTypeOff,
    Frame,
    FrameOff,
    FrameGrade,
    EquippedOnItem,
    BossType,
    CardTypeWhite,
    CardTypeBlack,
    CardTypeBlackBig,
    StatType,
    StatType_Level,
    Token
};

}  // namespace Ostrevan
