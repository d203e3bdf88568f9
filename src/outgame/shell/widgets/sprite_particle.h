#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "outgame/shell/widgets/tween_player.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// What the flying icons and their title share: a sprite, and a pool to return to.
class PooledIcon : public Component {
public:
    // At its own size times `iconScale`, or at a given size.
    void SetIcon(const Asset<Atlas>& atlas, const std::string& icon, float iconScale);
    void SetIcon(const Asset<Atlas>& atlas, const std::string& icon, int width, int height);
    void SetIconDepth(int depth);
    // Returns to the pool. A callback is never dropped: whatever is still pending runs now.
    void Hide();
    virtual void ClearOnFinished() = 0;

    OSV_FIELDS(Optional(_icon))

protected:
    void OnDisable() override { ClearOnFinished(); }

    Handle<Node> _pool;

private:
    Handle<Sprite> _icon;
};

// The "+ n" that rises from a burst and fades when its first icon lands.
class SpriteParticleTitle : public PooledIcon {
public:
    void Set(int count, const Vec3& localStartPos, Node* pool);
    void SetOnFinished(Callback alphaOnFinished);
    void ClearOnFinished() override { Fire(_alphaOnFinished); }
    void Rewind();
    void Play();
    void PlayAlpha();

    OSV_DERIVED_FIELDS(PooledIcon, Optional(_count), Optional(_iconUp), _iconAlpha)

private:
    void OnCreate() override;

    Handle<Label> _count;
    Handle<TweenPosition> _iconUp;
    Handle<TweenAlpha> _iconAlpha;
    Callback _alphaOnFinished;
};

// One icon of a burst: it scatters, then flies to its target.
class SpriteParticle : public PooledIcon {
public:
    using AbsorberTweens = std::vector<Handle<TweenPlayer>>;

    // Positions are in the system's space.
    void Set(const Vec3& localStartPos, const Vec3& localSpreadTo, float spreadTime, const Vec3& localAbsorberPos,
             float absorbTime, Node* pool);
    // Each first runs the callback that it replaces.
    void SetOnFinished(Callback spreadOnFinished, Callback absorbOnFinished, Callback onFinished,
                       AbsorberTweens absorberTweens, SpriteParticleTitle* title);
    void SetSpreadOnFinished(Callback callback);
    void SetAbsorbOnFinished(Callback callback);
    void SetOnFinished(Callback callback);
    void ClearOnFinished() override { SetOnFinished(nullptr, nullptr, nullptr, {}, nullptr); }
    void Rewind();
    void Play();

    OSV_DERIVED_FIELDS(PooledIcon, _spread, _absorb)

private:
    void OnCreate() override;
    void SpreadEnd();
    void AbsorbEnd();

    Handle<TweenPosition> _spread, _absorb;
    Callback _spreadOnFinished, _absorbOnFinished, _onFinished;
    AbsorberTweens _absorberTweens;
    Handle<SpriteParticleTitle> _title;
};

// An effect that rides on an icon, and goes back to its pool a moment after that is hidden.
class SpriteParticleFx : public Component {
public:
    class Factory {
    public:
        Factory(SpriteParticleFx* fx, Node* poolParentTr);

        void MakeFx(Node* attachTo);
        void PoolingFx(SpriteParticleFx* fx);

    private:
        Handle<Node> _poolRoot;
        Handle<SpriteParticleFx> _fx;
    };

    void AttachTo(Node* toTr, Node* poolTr);
    void ReturnToPool();

private:
    void OnDisable() override;
    static Task ReturnLater(Handle<SpriteParticleFx> fx);

    Handle<Node> _poolTr;
    StepHandle _returning;
};

// How the icons of one kind of reward look.
class SpriteParticleIconParam : public Component {
public:
    // Takes the look of a sprite.
    void Set(const Sprite* icon);
    void Reset() { Set(node()->GetComponent<Sprite>()); }

    Asset<Atlas> atlas;
    SpriteName defaultIcon;
    bool hasWidthHeight = false;
    int width = 0;
    int height = 0;
    bool hasDepth = false;
    int depth = 0;
    OSV_FIELDS(atlas, defaultIcon, hasWidthHeight, width, height, hasDepth, depth)
};

}  // namespace Ostrevan::Outgame
