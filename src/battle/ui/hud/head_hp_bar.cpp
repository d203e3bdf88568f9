#include "battle/ui/hud/head_hp_bar.h"

#include "battle/ui/hud/hud_util.h"

namespace Ostrevan::Ingame::UI {

void HeadHpBar::OnInit() {
    _currentRatio = 1;
    _time = NormalTimeToLive;
}

void HeadHpBar::SetLevel(int levelNum) {
    SetText(level, std::to_string(levelNum));
}

void HeadHpBar::ShowHP(float ratio) {
    node()->SetActive(true);
    if (bar) bar->StartChange(ratio, 0, true);
    _durTime = ratio == 0 ? _deadTime : _time;
    _elapsedTime = 0;
    _isDown = ratio < _currentRatio;
    if (_isDown) Restart(blink);
    _currentRatio = ratio;
}

void HeadHpBar::Follow2dPos(Vec3 pos, bool inFront) {
    _elapsedTime += Time::DeltaTime();
    if (_elapsedTime >= _durTime) return Destroy();

    if (_isDown && _elapsedTime < shakeDuration) {
        pos += Vec3{HudRandom().Value(), HudRandom().Value(), 0} * shakePower * ParentScale(*node()).y;
    }
    node()->SetPosition(pos);
    if (bar) SetActive(bar->backBar, inFront);
}

}  // namespace Ostrevan::Ingame::UI
