#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {

// Shows, on the sprite of its node, every sprite whose name begins with a prefix, in alphabetical order and real time.
class SpriteAnimation : public Component {
public:
    bool isPlaying() const { return _playing; }
    void Play() { _playing = true; }
    void Pause() { _playing = false; }
    // Shows the first frame and plays.
    void ResetToBeginning();

    int frameIndex() const { return _frameIndex; }
    int frameCount() { return static_cast<int>(frames().size()); }
    void SetNamePrefix(std::string prefix);

    void Check(std::vector<std::string>& problems) const override;

    int framesPerSecond = 30;
    bool loop = true;
    OSV_FIELDS(StoredAs("prefix", _prefix), framesPerSecond, loop)
    OSV_METHODS(Play, Pause, ResetToBeginning)

protected:
    void OnUpdate() override;
    // Moves on by one frame's time.
    virtual void Advance();
    virtual void ShowFrame(const std::string& spriteName);

    const std::vector<std::string>& frames();
    void SetFrame(int index);

private:
    std::string _prefix;
    std::vector<std::string> _frames;
    int _frameIndex = 0;
    float _unusedTime = 0;
    bool _playing = true;
};

}  // namespace Ostrevan::inline Engine
