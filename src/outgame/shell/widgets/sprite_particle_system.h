#pragma once

#include "engine/math/random.h"
#include "outgame/shell/widgets/sprite_particle.h"

namespace Ostrevan::Outgame {

// Shows a reward as a burst of icons that scatter and then fly into the counter that receives it. Icons and titles are
// pooled under its own node. Clearing or hiding it runs every pending callback, so no counter is left waiting.
class SpriteParticleSystem : public Component {
public:
    static constexpr int MaxParticleCount = 50;

    struct MoveParam {
        float spreadRange = 250;  // The side of the square that the icons scatter in.
        float spreadTime = 0.5f;
        float absorbTimeMin = 0.5f;
        float absorbTimeMax = 1;
        bool withTitle = false;
        OSV_FIELDS(spreadRange, spreadTime, absorbTimeMin, absorbTimeMax, withTitle)
    };

    // All that describes one burst.
    struct ParticleParam : MoveParam {
        Asset<Atlas> atlas;
        std::string defaultIcon;  // With no name at all, the icons keep the template's sprite.
        bool hasWidthHeight = false;
        int width = 0;
        int height = 0;
        float iconScale = 1;
        Handle<Node> absorber;
        SpriteParticle::AbsorberTweens absorberTweens;
        OSV_DERIVED_FIELDS(MoveParam, atlas, defaultIcon, hasWidthHeight, width, height, iconScale, Optional(absorber),
                           absorberTweens)

        // Set only by the reward router.
        std::optional<int> depth;
        std::shared_ptr<SpriteParticleFx::Factory> fxFactory;
    };

    // The callbacks run once each: when the scatter ends, when the first icon lands, when the last does, and when the
    // title has faded. Without `param` nothing happens.
    void SpreadParticles(int count, const std::string& icon, const Node* startPosTr, const ParticleParam* param,
                         Callback spreadOnFinished = {}, Callback absorbOnStarted = {}, Callback absorbOnFinished = {},
                         Callback titleAlphaOnFinished = {});
    void ClearAllParticles();
    void Init();

    OSV_FIELDS(_template, Optional(_titleTemplate))

private:
    void OnDisable() override { ClearAllParticles(); }
    template <class Icon>
    Icon* Take(Icon* source, Node* pool, Node* alive, const std::string& icon, const ParticleParam& param);
    Vec3 LocalPlaceOf(const Node* place) const;
    Task StartSpread(std::vector<Handle<SpriteParticle>> particles, Handle<SpriteParticleTitle> title);

    Handle<SpriteParticle> _template;
    Handle<SpriteParticleTitle> _titleTemplate;
    Handle<Node> _pool, _aliveParticlesRoot, _titlePool, _aliveTitlesRoot;
    RandomStream _random;
};

}  // namespace Ostrevan::Outgame
