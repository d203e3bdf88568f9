/*
 * Looks up the parameters of a clip event by element number, through LookUpParam for all but the
 * music.
 */
#include "battle/setup/records/anim_event_param.h"

#include "battle/setup/records/param_lookup.h"

namespace Ostrevan::Ingame::Setting {

CamParam* AnimEventParam::GetCamShakeParam(int paramElem) {
    // Shakes and zooms share one type, so the name passed here tells the two lists apart in the
    // log.
    return LookUpParam(camShakeParams, paramElem, "CameraShake");
}

CamParam* AnimEventParam::GetCamZoomParam(int paramElem) {
    return LookUpParam(CamZoomParams, paramElem, "CameraZoom");
}

GameObjectParam* AnimEventParam::GetGameObjParam(int paramElem) {
    return LookUpParam(gameObjParams, paramElem, "GameObject");
}

Asset<AudioClip> AnimEventParam::GetMusicParam(int paramElem) const {
    // With three clips, 0 to 2 are valid. The signed size keeps the comparison with an int signed.
    if (paramElem < 0 || paramElem >= std::ssize(musicParams)) return {};
    return musicParams[paramElem];
}

FxParam* AnimEventParam::GetFxParam(int paramElem) {
    return LookUpParam(fxParams, paramElem, "Fx");
}

SoundParam* AnimEventParam::GetSoundParam(int paramElem) {
    return LookUpParam(soundParams, paramElem, "Sound");
}

}  // namespace Ostrevan::Ingame::Setting
