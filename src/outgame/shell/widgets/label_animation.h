#pragma once

#include "engine/ui/label.h"

namespace Ostrevan::Outgame {

// Cycles its node's label through texts, like frames, on real time.
class LabelAnimation : public Component {
public:
    bool isPlaying() const { return _mActive; }
    void Play() { _mActive = true; }
    void Pause() { _mActive = false; }
    void ResetToBeginning();

    OSV_FIELDS(_texts, _textIndex, _fps, _loop)
    OSV_METHODS(Play, Pause, ResetToBeginning)

private:
    void OnUpdate() override;

    std::vector<std::string> _texts;
    int _textIndex = 0;
    int _fps = 30;
    bool _loop = true;
    float _mDelta = 0;
    bool _mActive = true;
};

}  // namespace Ostrevan::Outgame
