#pragma once

#include "engine/scene/handle.h"
#include "mapeditor/handler/i_use_map_setting_handler.h"

namespace Ostrevan::Ingame::UseMap {

// Where the panels find the open editor. The editor publishes itself when its start-up has finished and withdraws
// when it goes, so a panel left on screen never reaches a board that is gone.
class UseMapSettingHandler {
public:
    static IUseMapSettingHandler* instance() { return _instance.get(); }
    static void SetInstance(Handle<IUseMapSettingHandler> handler) { _instance = handler; }
    // Only while `handler` is the one published.
    static void ClearInstance(const IUseMapSettingHandler* handler) {
        if (_instance.get() == handler) _instance = nullptr;
    }

private:
    static inline Handle<IUseMapSettingHandler> _instance;
};

}  // namespace Ostrevan::Ingame::UseMap
