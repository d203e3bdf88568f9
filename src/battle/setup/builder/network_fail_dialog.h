#pragma once

#include <functional>

namespace Ostrevan::Ingame {

// The dialogs for a result that did not reach the server. The outgame's hub, a higher floor, implements them and
// registers itself; without one the battle simply quits.
class INetworkFailDialog {
public:
    static INetworkFailDialog* instance() { return _instance; }
    static void SetInstance(INetworkFailDialog* dialog) { _instance = dialog; }

    virtual void ShowNetworkFailExit(std::function<void()> callback) = 0;
    virtual void ShowNetworkFailRetry(std::function<void()> yesCallback, std::function<void()> noCallback) = 0;

protected:
    ~INetworkFailDialog() {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline INetworkFailDialog* _instance = nullptr;
};

}  // namespace Ostrevan::Ingame
