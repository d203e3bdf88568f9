#pragma once

#include "battle/view/effects/dup_handler.h"

namespace Ostrevan::Ingame::View {

// Lets one copy of a sound start every half second: of those asked for in a frame, the nearest.
class SoundDupHandler : public DupHandler {
public:
    SoundDupHandler() : DupHandler(1) {}

    Tag* ResvSound(const void* key, Node* anchor, Vec3 offset, bool onUi, bool canMove);
    // Makes the list of a sound that the battle may play before it is first heard.
    void PrepareSound(const void* key);

private:
    class SoundList;
};

}  // namespace Ostrevan::Ingame::View
