#pragma once

namespace Ostrevan::Ingame::Model {

// Lets one attack earn SP once, however many units it hits. Each attack arms a key that its hits carry.
class AtkSuccessSpUpChecker {
public:
    static constexpr int MaxKey = 29;
    static constexpr int NullKey = 0;

    void MakeKey() {
        _lastKey = _lastKey > 1 ? _lastKey - 1 : MaxKey;
        _mask |= 1 << _lastKey;
    }
    int GetKey() const { return _lastKey; }
    bool CanUp(int key) const { return (_mask & (1 << key)) != 0; }
    void MarkUp(int key) { _mask &= ~(1 << key); }

private:
    int _mask = 0;
    int _lastKey = NullKey;
};

}  // namespace Ostrevan::Ingame::Model
