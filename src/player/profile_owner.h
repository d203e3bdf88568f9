#pragma once

#include <memory>
#include <string>

#include "core/data_store.h"

namespace Ostrevan {

class RewardFigure;
class User;

// What the profile's records ask of the data manager. Without one they answer as for a player who owns nothing.
class IProfileOwner {
public:
    // Set by the data manager for as long as it lives.
    static inline IProfileOwner* current = nullptr;

    // Null before the profile is loaded. A cloud load replaces it, so keep no pointer.
    virtual User* GetProfile() = 0;
    // The stores of seen markers; each may be null.
    virtual DataStore<int>* GetSeenCards() = 0;
    virtual DataStore<int>* GetSeenItems() = 0;
    virtual DataStore<int>* GetSeenShopAds() = 0;
    virtual bool IsAdLoaded() = 0;
    virtual std::shared_ptr<RewardFigure> GetAdRewardFigure(int adId) = 0;
    virtual std::string MakeUuid() = 0;

protected:
    ~IProfileOwner() = default;
};

inline User* CurrentUser() {
    return IProfileOwner::current ? IProfileOwner::current->GetProfile() : nullptr;
}

}  // namespace Ostrevan
