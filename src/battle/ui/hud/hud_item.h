#pragma once

#include "battle/ui/hud/hud_item_ctrl.h"
#include "battle/view/common/hud_items.h"
#include "battle/view/hud/anchor_3d_to_2d.h"
#include "core/mono_pool.h"

namespace Ostrevan::Ingame::UI {

// A pooled widget that follows a point of a unit. It is listed from `Make` to `Destroy`, and seen once its kind's
// `Show` has run. It ends by itself when the point is gone.
template <class Self>
class HudItem : public Component, public IHudItem {
public:
    IHudItem* GetPrevHudItem() const final { return _prevHudItem; }
    IHudItem* GetNextHudItem() const final { return _nextHudItem; }
    void SetPrevHudItem(IHudItem* item) final { _prevHudItem = item; }
    void SetNextHudItem(IHudItem* item) final { _nextHudItem = item; }
    // The point that it follows; none once it is gone.
    View::Anchor3dTo2d* anchor() const { return _anchor.get(); }

    void Destroy() override {
        _anchor = nullptr;
        HudItemUtil::PopFromList(this);
        MonoPool<Self>::Pooling(static_cast<Self*>(this), std::exchange(_pool, nullptr));
    }

protected:
    static Self* Take(const View::Anchor3dTo2d* anchor, MonoPool<Self>* pool, const HudItemCtrl* hudItemCtrl) {
        return anchor && !anchor->IsDestroyed() && pool && hudItemCtrl ? pool->GetItem() : nullptr;
    }

    void Link(View::Anchor3dTo2d* anchor, MonoPool<Self>* pool, HudItemCtrl& hudItemCtrl) {
        _anchor = anchor;
        _pool = pool;
        hudItemCtrl.Add(this);
    }

    // Once a frame, with the anchor's place on the HUD and whether it is in front of the camera.
    virtual void Follow2dPos(Vec3 pos, bool /*inFront*/) { node()->SetPosition(pos); }

private:
    void OnLateUpdate() final {
        if (!_anchor) return Destroy();
        Vec3 screenPos;
        const Vec3 pos = _anchor->Get2dPos(screenPos);
        Follow2dPos(pos, screenPos.z > 0);
    }

    IHudItem* _prevHudItem = nullptr;
    IHudItem* _nextHudItem = nullptr;
    Handle<View::Anchor3dTo2d> _anchor;
    MonoPool<Self>* _pool = nullptr;
};

// An item of which a unit has at most one, and which the unit knows by the interface `Face`.
template <class Self, class Face>
class UnitHudItem : public HudItem<Self>, public Face {
public:
    using Container = View::HudItemContainer<Face>;

    // None when any argument is.
    static Self* Make(View::Anchor3dTo2d* anchor, Container* container, MonoPool<Self>* pool,
                      HudItemCtrl* hudItemCtrl) {
        Self* item = container ? HudItem<Self>::Take(anchor, pool, hudItemCtrl) : nullptr;
        if (item) item->Init(anchor, *container, pool, *hudItemCtrl);
        return item;
    }

    void Init(View::Anchor3dTo2d* anchor, Container& container, MonoPool<Self>* pool, HudItemCtrl& hudItemCtrl) {
        if (Face* older = container.GetHudItem()) older->Destroy();
        container.SetHudItem(this);
        _container = &container;
        this->Link(anchor, pool, hudItemCtrl);
        OnInit();
    }

    void Destroy() final {
        if (_container && _container->GetHudItem() == this) _container->SetHudItem(nullptr);
        _container = nullptr;
        HudItem<Self>::Destroy();
    }

private:
    virtual void OnInit() {}

    Handle<Container> _container;
};

}  // namespace Ostrevan::Ingame::UI
