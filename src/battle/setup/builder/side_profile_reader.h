#pragma once

#include <memory>

namespace Ostrevan {
class User;
}

namespace Ostrevan::Ingame::Model {
class ISideProfile;
}

namespace Ostrevan::Ingame {

// The battle's view of a profile: its cards, traps and talents, read as the battle asks. It points at the profile,
// which is to outlive it; null without one.
std::shared_ptr<const Model::ISideProfile> MakeSideProfile(const User* user);

}  // namespace Ostrevan::Ingame
