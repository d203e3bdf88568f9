#pragma once

#include "battle/setup/loader/res_loader.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

// The profile, once the tables that its queries read are loaded too. The outgame is built before either.
inline User* LoadedUser() {
    User* user = CurrentUser();
    return user && ResLoader::instance() && ResLoader::instance()->IsDbLoaded() ? user : nullptr;
}

}  // namespace Ostrevan::Outgame
