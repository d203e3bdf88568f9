/*
 * Runs the parts of a reward burst: icons that scatter and fly to a target, their count label, and
 * effects that ride on them. For an icon, Set and SetOnFinished come before Play; the end of the
 * spread tween starts the absorb tween, whose end calls Hide. Hide fires the callbacks still
 * pending and puts the node back under its pool for another use. Effects have a pool of their own
 * in Factory.
 */
#include "outgame/shell/widgets/sprite_particle.h"

#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace Ostrevan::Outgame {

namespace {

// The old callback is fired before the new one is stored, so replacing a callback does not lose
// it.
void Replace(Callback& pending, Callback next) {
    Fire(pending);
    pending = std::move(next);
}

}  // namespace

void PooledIcon::SetIcon(const Asset<Atlas>& atlas, const std::string& icon, float iconScale) {
    if (!_icon) return;
    _icon->SetAtlas(atlas);
    _icon->SetSpriteName(icon);
    _icon->MakePixelPerfect();
    _icon->node()->SetLocalScale(Vec3(iconScale));
}

void PooledIcon::SetIcon(const Asset<Atlas>& atlas, const std::string& icon, int width, int height) {
    SetIcon(atlas, icon, 1.0f);
    if (_icon) _icon->SetSize(Vec2(width, height));
}

void PooledIcon::SetIconDepth(int depth) {
    if (_icon) _icon->depth = depth;
}

void PooledIcon::Hide() {
    node()->SetActive(false);
    // Disabling an active node already clears through OnDisable. This call covers a node that was
    // inactive before, whose callbacks would otherwise stay pending.
    ClearOnFinished();
    if (_pool) node()->SetParent(_pool, false);
}

void SpriteParticleTitle::OnCreate() {
    if (_iconAlpha) _iconAlpha->onFinished.Add(this, [this] { Hide(); });
}

void SpriteParticleTitle::Set(int count, const Vec3& localStartPos, Node* pool) {
    _pool = pool;
    SetText(_count, "+ " + std::to_string(count));
    node()->SetLocalPosition(localStartPos);
}

void SpriteParticleTitle::SetOnFinished(Callback alphaOnFinished) {
    Replace(_alphaOnFinished, std::move(alphaOnFinished));
}

void SpriteParticleTitle::Rewind() {
    RewindTween(_iconAlpha);
    RewindTween(_iconUp);
}

void SpriteParticleTitle::Play() {
    // Only the rise starts here. The fade waits for PlayAlpha, which an icon holding this title
    // calls when it lands.
    Rewind();
    node()->SetActive(true);
    if (_iconUp) _iconUp->Restart();
}

void SpriteParticleTitle::PlayAlpha() {
    if (_iconAlpha) _iconAlpha->PlayForward();
}

void SpriteParticle::OnCreate() {
    if (_spread) _spread->onFinished.Add(this, [this] { SpreadEnd(); });
    if (_absorb) _absorb->onFinished.Add(this, [this] { AbsorbEnd(); });
}

void SpriteParticle::Set(const Vec3& localStartPos, const Vec3& localSpreadTo, float spreadTime,
                         const Vec3& localAbsorberPos, float absorbTime, Node* pool) {
    _pool = pool;
    if (_absorb) {
        // The start of this flight is not set here, as SpreadEnd takes it from where the icon then
        // is.
        _absorb->to = localAbsorberPos;
        _absorb->duration = absorbTime;
    }
    if (_spread) {
        _spread->from = localStartPos;
        _spread->to = localSpreadTo;
        _spread->duration = spreadTime;
    }
}

void SpriteParticle::SetOnFinished(Callback spreadOnFinished, Callback absorbOnFinished, Callback onFinished,
                                   AbsorberTweens absorberTweens, SpriteParticleTitle* title) {
    SetSpreadOnFinished(std::move(spreadOnFinished));
    SetAbsorbOnFinished(std::move(absorbOnFinished));
    SetOnFinished(std::move(onFinished));
    _absorberTweens = std::move(absorberTweens);
    _title = title;
}

void SpriteParticle::SetSpreadOnFinished(Callback callback) {
    Replace(_spreadOnFinished, std::move(callback));
}
void SpriteParticle::SetAbsorbOnFinished(Callback callback) {
    Replace(_absorbOnFinished, std::move(callback));
}
void SpriteParticle::SetOnFinished(Callback callback) {
    Replace(_onFinished, std::move(callback));
}

void SpriteParticle::Rewind() {
    // The spread is rewound last, so its start position wins if both tweens move the same node.
    RewindTween(_absorb);
    RewindTween(_spread);
}

void SpriteParticle::Play() {
    Rewind();
    node()->SetActive(true);
    if (_spread) _spread->Restart();
}

void SpriteParticle::SpreadEnd() {
    Fire(_spreadOnFinished);
    if (!_absorb) return;
    _absorb->from = _absorb->node()->LocalPosition();
    _absorb->Restart();
}

void SpriteParticle::AbsorbEnd() {
    // Hide drops the tweens and the title through ClearOnFinished, so both are used before it. The
    // absorb and finished callbacks are not fired here but by that same Hide.
    AbsorberTweens bounces = std::exchange(_absorberTweens, {});
    std::erase(bounces, nullptr);
    for (auto bounce = bounces.rbegin(); bounce != bounces.rend(); ++bounce) (*bounce)->Rewind();
    if (!bounces.empty()) bounces.front()->Play();
    if (_title) _title->PlayAlpha();
    Hide();
}

SpriteParticleFx::Factory::Factory(SpriteParticleFx* fx, Node* poolParentTr)
    : _poolRoot(Node::Create("FxRoot", poolParentTr)), _fx(fx) {
    _poolRoot->SetActive(false);
}

void SpriteParticleFx::Factory::MakeFx(Node* attachTo) {
    if (!attachTo || !_fx || !_poolRoot) return;
    Node* copy = _poolRoot->ChildCount() > 0 ? _poolRoot->Child(0) : Instantiate(_fx->node(), _poolRoot);
    copy->GetComponent<SpriteParticleFx>()->AttachTo(attachTo, _poolRoot);
}

void SpriteParticleFx::Factory::PoolingFx(SpriteParticleFx* fx) {
    if (fx && _poolRoot) fx->node()->SetParent(_poolRoot, false);
    SetActive(fx, false);
}

void SpriteParticleFx::AttachTo(Node* toTr, Node* poolTr) {
    if (!toTr) return;
    _poolTr = poolTr;
    node()->SetParent(toTr, false);
    // Stopped after the move, so that a return started by the move itself is cancelled too. Left
    // running, it would pull the effect off its new icon 0.1 s later.
    _returning.Stop();
    node()->ResetLocal();
    node()->SetActive(true);
}

void SpriteParticleFx::ReturnToPool() {
    if (_poolTr) node()->SetParent(_poolTr, false);
}

void SpriteParticleFx::OnDisable() {
    // Turns off the node's own flag, so that the effect does not reappear if the icon is shown
    // again before the return.
    node()->SetActive(false);
    _returning = World::Current().StartStep(ReturnLater(this));
}

Task SpriteParticleFx::ReturnLater(Handle<SpriteParticleFx> fx) {
    co_await RealSeconds(0.1f);
    if (fx) fx->ReturnToPool();
}

void SpriteParticleIconParam::Set(const Sprite* icon) {
    if (!icon) return;
    atlas = icon->atlas();
    defaultIcon.assign(icon->spriteName());
    width = icon->width();
    height = icon->height();
    depth = icon->depth;
    hasWidthHeight = hasDepth = true;
}

}  // namespace Ostrevan::Outgame
