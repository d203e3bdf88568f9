/*
 * Collects real time in _mDelta and spends it in steps of 1 / _fps, one text for each step.
 */
#include "outgame/shell/widgets/label_animation.h"

#include "engine/scene/time.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

void LabelAnimation::ResetToBeginning() {
    _textIndex = 0;
    _mActive = true;
    if (!_texts.empty()) SetText(node()->GetComponent<Label>(), _texts[0]);
}

void LabelAnimation::OnUpdate() {
    if (!_mActive || _texts.size() < 2 || _fps <= 0) return;
    const float frame = 1 / static_cast<float>(_fps);
    // The cap of one second limits the catching up after a long stall.
    for (_mDelta += std::min(Time::RealDeltaTime(), 1.0f); _mActive && _mDelta > frame; _mDelta -= frame) {
        if (static_cast<size_t>(++_textIndex) >= _texts.size()) {
            _textIndex = 0;
            // Without _loop the index returns to 0 but the label keeps the last text.
            _mActive = _loop;
        }
        if (_mActive) SetText(node()->GetComponent<Label>(), _texts[_textIndex]);
    }
}

}  // namespace Ostrevan::Outgame
