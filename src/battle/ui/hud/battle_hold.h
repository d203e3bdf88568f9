#pragma once

namespace Ostrevan::inline Engine {
class Node;
}

namespace Ostrevan::Ingame::UI {

// What a HUD item asks of the battle's interface, which lies above it: to hold the battle while it plays, and to let
// it go again. The interface's manager implements it and registers itself.
class IBattleHold {
public:
    static IBattleHold* instance() { return _instance; }
    static void SetInstance(IBattleHold* hold) { _instance = hold; }

    virtual void Pause(Node* pauser) = 0;
    virtual void Resume(Node* pauser) = 0;

protected:
    ~IBattleHold() {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline IBattleHold* _instance = nullptr;
};

}  // namespace Ostrevan::Ingame::UI
