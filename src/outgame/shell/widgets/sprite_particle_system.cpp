/*
 * Runs a burst from request to landing. SpreadParticles takes icons and an optional title from the
 * pools, gives each icon its path and flight time, hangs the caller's callbacks on the icons that
 * land first and last, and leaves the start to StartSpread one frame later. Until then the taken
 * icons wait, switched off, under the alive roots. ClearAllParticles calls off pending starts
 * before it hides what those roots hold.
 */
#include "outgame/shell/widgets/sprite_particle_system.h"

#include "engine/scene/templates.h"

namespace Ostrevan::Outgame {

// Only missing nodes are made, so each burst can call this. The pools are off and the alive roots
// on, so moving an icon between them decides whether it can show.
void SpriteParticleSystem::Init() {
    const auto make = [this](Handle<Node>& holder, const char* name, bool active) {
        if (!holder) (holder = Node::Create(name, node()))->SetActive(active);
    };
    make(_pool, "_pool_", false);
    make(_aliveParticlesRoot, "_alive_", true);
    make(_titlePool, "_titlePool_", false);
    make(_aliveTitlesRoot, "_titleAlive_", true);
}

template <class Icon>
Icon* SpriteParticleSystem::Take(Icon* source, Node* pool, Node* alive, const std::string& icon,
                                 const IParticleParam& param) {
    Node* pooled = pool->Child(pool->ChildCount() - 1);
    Icon* taken = pooled ? pooled->GetComponent<Icon>() : Instantiate(source, pool);
    if (!taken) return nullptr;
    // Switched off before the move, since the alive root is active and the icon could show there
    // before its path is set.
    taken->node()->SetActive(false);
    taken->node()->SetParent(alive, false);
    if (!pooled) taken->node()->SetLayerOfTree(node()->Layer());

    // Sprite names are unique across atlases, so a name alone is enough.
    const std::string& name = icon.empty() ? param.GetDefaultIcon() : icon;
    if (name.empty()) return taken;
    if (param.HasWidthHeight()) {
        taken->SetIcon(param.GetAtlas(), name, param.GetWidth(), param.GetHeight());
    } else {
        taken->SetIcon(param.GetAtlas(), name, param.GetIconScale());
    }
    if (param.HasDepth()) taken->SetIconDepth(param.GetDepth());
    return taken;
}

// Paths are given in this node's own space, so world positions are converted. A missing start or
// target becomes the node's origin.
Vec3 SpriteParticleSystem::LocalPlaceOf(const Node* place) const {
    return place ? node()->InverseTransformPoint(place->Position()) : kZero3;
}

void SpriteParticleSystem::SpreadParticles(int count, const std::string& icon, const Node* startPosTr,
                                           const IParticleParam* param, Callback spreadOnFinished,
                                           Callback absorbOnStarted, Callback absorbOnFinished,
                                           Callback titleAlphaOnFinished) {
    if (!param) return;
    Init();
    // A hidden system shows nothing, and so has finished at once.
    const bool shown = node()->IsActiveInTree();
    const Vec3 start = LocalPlaceOf(startPosTr);
    SpriteParticleTitle* title = shown && param->IsWithTitle()
                                     ? Take(_titleTemplate.get(), _titlePool, _aliveTitlesRoot, icon, *param)
                                     : nullptr;
    if (title) {
        title->Set(count, start, _titlePool);
        title->SetOnFinished(std::move(titleAlphaOnFinished));
    }

    std::vector<Handle<SpriteParticle>> particles;
    std::vector<float> flightTimes;
    // The cap is for icons only: for 120, the title is still given 120 while at most 50 icons fly.
    // A count of zero or less makes none.
    while (shown && std::ssize(particles) < std::min(count, MaxParticleCount)) {
        SpriteParticle* particle = Take(_template.get(), _pool, _aliveParticlesRoot, icon, *param);
        if (!particle) break;
        // The break above comes before either list grows, so one index serves both the icon and
        // its time.
        flightTimes.push_back(_random.Range(param->GetAbsorbTimeMin(), param->GetAbsorbTimeMax()));
        const Vec3 scatter = Vec3{_random.Value() - 0.5f, _random.Value() - 0.5f, 0} * param->GetSpreadRange();
        particle->Set(start, start + scatter, param->GetSpreadTime(), LocalPlaceOf(param->GetAbsorber()),
                      flightTimes.back(), _pool);
        particles.push_back(particle);
    }
    // The step waits a frame before it plays anything, so the callbacks set below are in place by
    // then.
    if (shown) StartStep(StartSpread(particles, title));

    if (particles.empty()) {
        for (Callback* callback : {&spreadOnFinished, &absorbOnStarted, &absorbOnFinished}) Fire(*callback);
        return;
    }
    // The scatter takes equally long for all, so the shortest flight lands first: with 0.8, 0.5
    // and 0.9 the second icon is first and the third is last. When all times are equal, both
    // searches pick the same icon.
    SpriteParticle* first = particles[std::ranges::min_element(flightTimes) - flightTimes.begin()];
    SpriteParticle* last = particles[std::ranges::max_element(flightTimes) - flightTimes.begin()];
    if (SpriteParticleFx::Factory* effects = param->GetFxFactory()) effects->MakeFx(first->node());
    // An icon that is both first and last to land carries every callback.
    first->SetOnFinished(std::move(spreadOnFinished), std::move(absorbOnStarted),
                         first == last ? std::move(absorbOnFinished) : nullptr, param->GetAbsorberTweens(), title);
    if (first != last) last->SetOnFinished(std::move(absorbOnFinished));
}

Task SpriteParticleSystem::StartSpread(std::vector<Handle<SpriteParticle>> particles,
                                       Handle<SpriteParticleTitle> title) {
    co_await NextFrame();
    if (title) title->Play();
    // The title is otherwise handed to the first icon to land; with no icons, its fade has to be
    // started here.
    if (title && particles.empty()) title->PlayAlpha();
    for (SpriteParticle* particle : particles) {
        if (particle) particle->Play();
    }
}

void SpriteParticleSystem::ClearAllParticles() {
    // Those that are taken but not yet playing go too, so their start is called off.
    StopAllSteps();
    for (const Node* alive : {_aliveParticlesRoot.get(), _aliveTitlesRoot.get()}) {
        if (!alive) continue;
        // The list is gathered before anything hides, so an icon that leaves the root while hiding
        // does not upset the walk.
        const std::vector<PooledIcon*> icons = alive->GetComponentsInChildren<PooledIcon>(true);
        for (auto icon = icons.rbegin(); icon != icons.rend(); ++icon) (*icon)->Hide();
    }
}

}  // namespace Ostrevan::Outgame
