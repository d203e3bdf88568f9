#pragma once

namespace Ostrevan::Outgame {

// The full screens, one at a time.
enum class Mode {
    None,
    LegalAgree,
    Lobby,
    Deck,
    Tower,
    Sprint,
    Quest,
    PackageShop,
    Shop,
    Character,
    Talent,
    Compose,
    Size
};

// The overlays. A later one lies on top.
enum class PriorityMode {
    None,
    GoodsDetail,
    Reward,
    Shop_Gem,
    Growth,
    GoodsDetail_Gem,
    Suggest,
    Setting,
    Attendance,
    PreRegister,
    Ad,
    TimeReward,
    Cloud,
    GDPR,
    SystemDialog,
    MoreGame,
    Size
};

}  // namespace Ostrevan::Outgame
