#pragma once

namespace Ostrevan::Ingame::UI {

// A link in the list of everything that stands over a unit.
class IHudItem {
public:
    virtual IHudItem* GetPrevHudItem() const = 0;
    virtual IHudItem* GetNextHudItem() const = 0;
    virtual void SetPrevHudItem(IHudItem* item) = 0;
    virtual void SetNextHudItem(IHudItem* item) = 0;
    virtual void Destroy() = 0;

protected:
    ~IHudItem() = default;
};

// The head of that list, through which the HUD is cleared in one call. It owns nothing.
class HudItemCtrl final : public IHudItem {
public:
    void Add(IHudItem* item);
    void ResetCtrl();

    IHudItem* GetPrevHudItem() const override { return nullptr; }
    IHudItem* GetNextHudItem() const override { return _next; }
    void SetPrevHudItem(IHudItem*) override {}
    void SetNextHudItem(IHudItem* item) override { _next = item; }
    void Destroy() override { ResetCtrl(); }

private:
    IHudItem* _next = nullptr;
};

namespace HudItemUtil {
void PopFromList(IHudItem* item);
}  // namespace HudItemUtil

}  // namespace Ostrevan::Ingame::UI
