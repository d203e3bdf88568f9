#pragma once

namespace Ostrevan {

// The reminders that the device shows while the game is away. In an energy gift's name, the first digit is the number
// of days ahead and the rest the gift's hour.
enum class LocalNotification {
    EnergyFull,
    FreeBox,
    TimeReward6,
    TimeReward12,
    TimeReward18,
    TimeReward24,
    EnergyGift012,
    EnergyGift018,
    EnergyGift112,
    EnergyGift118,
    EnergyGift212,
    EnergyGift218,
    EnergyGift312,
    EnergyGift318,
    EnergyGift412,
    EnergyGift418,
    EnergyGift512,
    EnergyGift518,
    EnergyGift612,
    EnergyGift618,
    EnergyGift712,
    EnergyGift718,
    Size
};

}  // namespace Ostrevan
