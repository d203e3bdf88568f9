#pragma once

#include <string>
#include <string_view>

#include "battle/setup/records/impact_type.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"

namespace Ostrevan::Ingame::UI {

// One icon of a buff row. A timed one pops in, blinks in its last seconds and hides itself. A buff that has no picture
// leaves the icon as it was.
class BuffIcon : public Component {
public:
    static constexpr std::string_view BuffIconPrefix = "Buff_";
    static constexpr std::string_view DebuffIconPrefix = "Debuff_";
    static constexpr std::string_view TeamBuffPostfix = "_Paid";

    bool IsOn() const { return _on; }
    const void* GetDicKey() const { return _dicKey; }

    void Show(Setting::ImpactType buffType, bool isBuff, float duration, const void* dicKey);
    void ShowTeamBuff(Setting::ImpactType buffType);
    void ShowBonus(const std::string& buffIcon);
    // Never shortens a running icon nor limits an endless one; no duration makes it endless.
    void SetDuration(float duration);
    void Hide();

    Handle<Sprite> icon;
    float blinkTime = 5;
    OSV_FIELDS(Optional(icon), blinkTime)

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool TrySetSprite(const std::string& name);
    bool ShowEndless(const std::string& spriteName);
    void StopBlink();

    Handle<TweenAlpha> _ta;
    Handle<TweenScale> _ts;
    bool _on = false;
    bool _blinking = false;
    bool _hasRestTime = false;
    float _restTime = 0;
    const void* _dicKey = nullptr;
};

}  // namespace Ostrevan::Ingame::UI
