#pragma once

#include <vector>

#include "battle/setup/records/anim_event_type.h"
#include "battle/setup/records/fx_param.h"
#include "engine/audio/audio_clip.h"

namespace Ostrevan::Ingame::Setting {

// A camera shake or zoom.
struct CamParam {
    float duration = 0;
    float power = 0;
    int curveIndex = 0;

    OSV_FIELDS(duration, power, curveIndex)
};

// A part of the unit that clips switch on and off.
struct GameObjectParam {
    Handle<Node> obj;
    float offDelay = 0;

    OSV_FIELDS(Optional(obj), offDelay)
};

// The parameters of a unit's clip events that only change what is seen and heard.
struct AnimEventParam {
    std::vector<CamParam> camShakeParams;
    std::vector<CamParam> CamZoomParams;
    std::vector<GameObjectParam> gameObjParams;
    std::vector<Asset<AudioClip>> musicParams;
    std::vector<FxParam> fxParams;
    std::vector<SoundParam> soundParams;

    OSV_FIELDS(camShakeParams, CamZoomParams, gameObjParams, musicParams, fxParams, soundParams)

    // Each answers none for a number outside its list, and all but the music's log it.
    CamParam* GetCamShakeParam(int paramElem);
    CamParam* GetCamZoomParam(int paramElem);
    GameObjectParam* GetGameObjParam(int paramElem);
    Asset<AudioClip> GetMusicParam(int paramElem) const;
    FxParam* GetFxParam(int paramElem);
    SoundParam* GetSoundParam(int paramElem);
};

// An event that is sent without a clip.
struct PassiveSkillParam {
    AnimEventType type = AnimEventType::None;
    int intVal = 0;  // the element number of the event's parameter
    float floatVal = 0;

    OSV_FIELDS(type, intVal, floatVal)
};

// The events of one passive skill, Wyvel skill or box opening.
struct PassiveSkillParamSet {
    std::vector<PassiveSkillParam> events;

    OSV_FIELDS(events)
};

}  // namespace Ostrevan::Ingame::Setting
