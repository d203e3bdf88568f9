#pragma once

namespace Ostrevan::Outgame {
// Holds the shared "requesting" mark. The outgame defines and owns the keys.
struct OnOffKey;
}  // namespace Ostrevan::Outgame

namespace Ostrevan {

// What the data manager asks of the screens. The outgame's hub implements it.
class IDataMngrUI {
public:
    using Key = Outgame::OnOffKey;

    // Refreshes the shown name, experience, energy, gold and gems.
    virtual void UpdateUser(bool showLevelUpPopup) = 0;

    virtual void ShowError(int localId) = 0;
    virtual void ShowError_NotEnoughGem() = 0;
    virtual void ShowError_NotEnoughGold() = 0;
    virtual void ShowError_NotEnoughKey() = 0;
    virtual void ShowError_TooMany(bool wyvel, bool item) = 0;
    virtual void ShowNetworkError() = 0;
    virtual void ShowLoginError() = 0;
    virtual void ShowVersionError() = 0;
    virtual void ShowServerMaintenance() = 0;
    virtual void ShowAppReview() = 0;
    virtual void ShowDataError() = 0;

    // The mark shows while any key holds it. A key is null when there is no mark.
    virtual Key* MakeRequestingKey(bool withDelay) = 0;
    virtual Key* MakeRequestingKeyWithDelay(float delay) = 0;
    virtual void ShowRequesting(Key* key) = 0;
    virtual Key* ShowRequesting(bool withDelay) = 0;
    virtual void HideRequesting(Key* key) = 0;

    virtual void ShowLoading(float progress, bool isMainLoading) = 0;
    virtual void ShowLoading(bool onOff) = 0;

    virtual void UpdateButtonLevel() = 0;
    virtual void SetTutorialIdMax(int id) = 0;
    virtual bool CanChangeMode() = 0;
    virtual void LockModeChange(const void* key) = 0;
    virtual void UnlockModeChange(const void* key) = 0;

protected:
    ~IDataMngrUI() = default;
};

}  // namespace Ostrevan
