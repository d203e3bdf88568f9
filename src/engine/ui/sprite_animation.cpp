/*
 * Steps a sprite through the atlas names that share a prefix. OnUpdate() turns elapsed time into
 * whole steps, Advance() picks the next index, and SetFrame() passes the name to the Sprite on the
 * same node. The names are looked up on first use and kept until SetNamePrefix() drops them.
 */
#include "engine/ui/sprite_animation.h"

#include "engine/scene/time.h"
#include "engine/ui/sprite.h"

namespace Ostrevan::inline Engine {

void SpriteAnimation::ResetToBeginning() {
    _playing = true;
    _unusedTime = 0;
    SetFrame(0);
}

void SpriteAnimation::SetNamePrefix(std::string prefix) {
    _prefix = std::move(prefix);
    _frames.clear();
}

void SpriteAnimation::Check(std::vector<std::string>& problems) const {
    if (_prefix.empty() || !Atlas::NamesStartingWith(_prefix).empty()) return;
    problems.push_back("no sprite's name begins with \"" + _prefix + "\"");
}

void SpriteAnimation::OnUpdate() {
    if (!_playing || framesPerSecond <= 0 || frameCount() < 2) return;
    const float frameTime = 1.f / static_cast<float>(framesPerSecond);
    // A long stall counts as one second at most, so at 30 frames per second one update makes about
    // 30 steps.
    _unusedTime += std::min(1.f, Time::RealDeltaTime());
    for (; _playing && _unusedTime > frameTime; _unusedTime -= frameTime) Advance();
}

void SpriteAnimation::Advance() {
    const bool atEnd = _frameIndex + 1 >= frameCount();
    if (atEnd && !loop) return Pause();
    SetFrame(atEnd ? 0 : _frameIndex + 1);
}

void SpriteAnimation::ShowFrame(const std::string& spriteName) {
    if (Sprite* sprite = node()->GetComponent<Sprite>()) sprite->SetSpriteName(spriteName);
}

const std::vector<std::string>& SpriteAnimation::frames() {
    if (_frames.empty() && !_prefix.empty()) _frames = Atlas::NamesStartingWith(_prefix);
    return _frames;
}

void SpriteAnimation::SetFrame(int index) {
    _frameIndex = index;
    // frameCount() fills _frames, so it has to run before the list is indexed.
    if (index >= 0 && index < frameCount()) ShowFrame(_frames[index]);
}

}  // namespace Ostrevan::inline Engine
