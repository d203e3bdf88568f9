#pragma once

#include <list>

#include "engine/scene/node.h"

namespace Ostrevan::Outgame {

// One holder's claim on a SharedObjOnOff. It stays in memory for as long as that does.
struct OnOffKey {
    enum class State { Free, Made, Waiting, On };

    void SetStartTime(float startDelay);

    float startTime = 0;
    State state = State::Free;
};

// One indicator shared by any number of holders. It shows while some key whose time has come is held, so a request
// that is answered within its key's delay never shows it.
class SharedObjOnOff : public Component {
public:
    static constexpr float DefaultDelay = 1;

    // The key counts only once it is shown.
    OnOffKey* MakeKey(bool withDelay, float delay);
    // A key that is held already, or is not this indicator's, is ignored.
    void Show(OnOffKey* key);
    OnOffKey* Show(bool withDelay);
    void Hide(OnOffKey* key);
    void DestroyKey(OnOffKey* key) { Hide(key); }

    OSV_FIELDS(_obj)

private:
    void OnEnable() override { SetActive(_obj, Has(OnOffKey::State::On)); }
    void OnUpdate() override;
    bool Has(OnOffKey::State state) const;
    bool Owns(const OnOffKey* key) const;

    Handle<Node> _obj;
    std::list<OnOffKey> _keys;
};

}  // namespace Ostrevan::Outgame
