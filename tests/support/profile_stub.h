#pragma once

#include <memory>
#include <string>

#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Testing {

// A profile owner with no seen markers, no advert and no ids, around a profile of its own.
struct ProfileStub : IProfileOwner {
    User* GetProfile() override { return &user; }
    DataStore<int>* GetSeenCards() override { return nullptr; }
    DataStore<int>* GetSeenItems() override { return nullptr; }
    DataStore<int>* GetSeenShopAds() override { return nullptr; }
    bool IsAdLoaded() override { return false; }
    std::shared_ptr<RewardFigure> GetAdRewardFigure(int) override { return nullptr; }
    std::string MakeUuid() override { return {}; }

    User user;
};

// Stands in for the data manager while it lives.
struct LentProfile : ProfileStub {
    LentProfile() { current = this; }
    ~LentProfile() { current = nullptr; }
};

}  // namespace Ostrevan::Testing
