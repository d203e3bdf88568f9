#pragma once

#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan::Outgame {

class GdprCtrlV2;
class MoreGameCtrlV2;

// The publisher's start-up view (logo, terms and push consent) as its controller sees it.
class IPalunexView {
public:
    // `legalAgreed` ends the terms part; `gdprAgreed` runs when the player agrees to the EU consent.
    virtual void SetCallback(std::function<void()> legalAgreed, std::function<void()> gdprAgreed) = 0;
    virtual void Start() = 0;

protected:
    ~IPalunexView() = default;
};

// The first outgame screen: the publisher's start-up sequence, then the EU consent when it is asked for, then the
// cross-promotion screen when its catalogue is ready (never on an installation's first start), then the lobby.
class PalunexCtrlV2 : public IModeCtrlV2 {
public:
    struct Args {
        Handle<IPalunexView> view;
        Handle<GdprCtrlV2> gdprCtrl;
        Handle<MoreGameCtrlV2> moreGameCtrl;
        std::function<void()> onExit;
    };

    explicit PalunexCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override {}
    bool Resume() override { return _on = true; }
    // The back key does nothing during the sequence.
    void OnBackClicked() override {}

private:
    void LegalAgreed();
    void OnGdprStart();
    void GdprAgreed();
    void OnGdprEnd();
    void OnMoreGameStart();
    void OnMoreGameEnd();

    Args _args;
    bool _on = false;
};

}  // namespace Ostrevan::Outgame
