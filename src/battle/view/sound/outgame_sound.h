#pragma once

namespace Ostrevan::Ingame::View {

// What battle sound needs of the outgame's sound manager, which implements it and registers itself.
class IOutgameSound {
public:
    static IOutgameSound* instance() { return _instance; }
    static void SetInstance(IOutgameSound* sound) { _instance = sound; }

    // The player's settings.
    virtual bool IsMusicOn() const = 0;
    virtual bool IsSoundOn() const = 0;
    // Off also stops the outgame's music.
    virtual void SetListenerOn(bool onOff) = 0;

protected:
    ~IOutgameSound() {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline IOutgameSound* _instance = nullptr;
};

}  // namespace Ostrevan::Ingame::View
