// Screens for the data manager that show nothing and let every mode change go through, for tests to override what
// they watch.
#pragma once

#include "player/data_mngr_ui.h"

namespace Ostrevan::Testing {

// Answers its calls with an empty body, a null key or a plain yes and keeps no state, so what a
// test sees comes from its own overrides alone.
class QuietDataUi : public IDataMngrUI {
public:
    void UpdateUser(bool) override {}
    void ShowError(int) override {}
    void ShowError_NotEnoughGem() override {}
    void ShowError_NotEnoughGold() override {}
    void ShowError_NotEnoughKey() override {}
    void ShowError_TooMany(bool, bool) override {}
    void ShowNetworkError() override {}
    void ShowLoginError() override {}
    void ShowVersionError() override {}
    void ShowServerMaintenance() override {}
    void ShowAppReview() override {}
    void ShowDataError() override {}
    // Without a key there is nothing to release: the calls that show or hide a request ignore the
    // one they are given.
    Key* MakeRequestingKey(bool) override { return nullptr; }
    Key* MakeRequestingKeyWithDelay(float) override { return nullptr; }
    void ShowRequesting(Key*) override {}
    Key* ShowRequesting(bool) override { return nullptr; }
    void HideRequesting(Key*) override {}
    void ShowLoading(float, bool) override {}
    void ShowLoading(bool) override {}
    void UpdateButtonLevel() override {}
    void SetTutorialIdMax(int) override {}
    // Locks are not counted, so this stays true between a lock and its unlock.
    bool CanChangeMode() override { return true; }
    void LockModeChange(const void*) override {}
    void UnlockModeChange(const void*) override {}

protected:
    // Being protected, it forces a test to derive a class of its own and to destroy the object as
    // that class.
    ~QuietDataUi() = default;
};

}  // namespace Ostrevan::Testing
