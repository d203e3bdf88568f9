/*
 * Creates the sound component on a new node when constructed, ties the listener and the optional
 * music to it, and later passes reset and stop on through a handle.
 */
#include "mapeditor/ui/use_map_sound_mngr.h"

#include "battle/setup/records/use_map_setting_data.h"
#include "battle/view/sound/ingame_sound_mngr.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::UseMap {

UseMapSoundMngr::UseMapSoundMngr(const Setting::UseMapSettingData* settingData, Node* objectsRoot) {
    Node* soundNode = Node::Create("SoundMngr", objectsRoot);
    View::IngameSoundMngr* mngr = soundNode->AddComponent<View::IngameSoundMngr>();
    _mngr = mngr;
    // Without settings or an anchor in them, the listener sits on the sound node itself, so it has
    // a place either way.
    Node* listenerAnchor = settingData && settingData->soundAnchor ? settingData->soundAnchor.get() : soundNode;
    mngr->AttachListener(listenerAnchor);
    if (settingData && settingData->bgm) mngr->PlayMusic(settingData->bgm.get(), true);
}

void UseMapSoundMngr::ResetMngr() {
    if (_mngr) _mngr->ResetMngr();
}

void UseMapSoundMngr::Stop() {
    if (!_mngr) return;
    _mngr->StopMusic();
    _mngr->StopListener();
}

}  // namespace Ostrevan::Ingame::UseMap
