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

    // All that describes one burst: how its icons look, where they fly and how long they take.
    class IParticleParam {
    public:
        // None keeps the template's own sprite.
        virtual const Asset<Atlas>& GetAtlas() const = 0;
        virtual const std::string& GetDefaultIcon() const = 0;
        // Without a fixed size, icons take their own times the icon scale.
        virtual bool HasWidthHeight() const = 0;
        virtual int GetWidth() const = 0;
        virtual int GetHeight() const = 0;
        virtual bool HasDepth() const = 0;
        virtual int GetDepth() const = 0;
        virtual float GetIconScale() const = 0;
        virtual Node* GetAbsorber() const = 0;
        virtual const SpriteParticle::AbsorberTweens& GetAbsorberTweens() const = 0;
        virtual float GetSpreadRange() const = 0;
        virtual float GetSpreadTime() const = 0;
        virtual float GetAbsorbTimeMin() const = 0;
        virtual float GetAbsorbTimeMax() const = 0;
        virtual bool IsWithTitle() const = 0;
        // The source of the effect that rides on the first icon to land; none for no effect.
        virtual SpriteParticleFx::Factory* GetFxFactory() const = 0;

    protected:
        ~IParticleParam() = default;
    };

    // The parameters of one caller, as a scene object sets them.
    struct ParticleParam final : MoveParam, IParticleParam {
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

        const Asset<Atlas>& GetAtlas() const override { return atlas; }
        const std::string& GetDefaultIcon() const override { return defaultIcon; }
        bool HasWidthHeight() const override { return hasWidthHeight; }
        int GetWidth() const override { return width; }
        int GetHeight() const override { return height; }
        bool HasDepth() const override { return false; }
        int GetDepth() const override { return 0; }
        float GetIconScale() const override { return iconScale; }
        Node* GetAbsorber() const override { return absorber; }
        const SpriteParticle::AbsorberTweens& GetAbsorberTweens() const override { return absorberTweens; }
        float GetSpreadRange() const override { return spreadRange; }
        float GetSpreadTime() const override { return spreadTime; }
        float GetAbsorbTimeMin() const override { return absorbTimeMin; }
        float GetAbsorbTimeMax() const override { return absorbTimeMax; }
        bool IsWithTitle() const override { return withTitle; }
        SpriteParticleFx::Factory* GetFxFactory() const override { return nullptr; }
    };

    // The callbacks run once each: when the scatter ends, when the first icon lands, when the last does, and when the
    // title has faded. Without `param` nothing happens.
    void SpreadParticles(int count, const std::string& icon, const Node* startPosTr, const IParticleParam* param,
                         Callback spreadOnFinished = {}, Callback absorbOnStarted = {}, Callback absorbOnFinished = {},
                         Callback titleAlphaOnFinished = {});
    void ClearAllParticles();
    void Init();

    OSV_FIELDS(_template, Optional(_titleTemplate))

private:
    void OnDisable() override { ClearAllParticles(); }
    template <class Icon>
    Icon* Take(Icon* source, Node* pool, Node* alive, const std::string& icon, const IParticleParam& param);
    Vec3 LocalPlaceOf(const Node* place) const;
    Task StartSpread(std::vector<Handle<SpriteParticle>> particles, Handle<SpriteParticleTitle> title);

    Handle<SpriteParticle> _template;
    Handle<SpriteParticleTitle> _titleTemplate;
    Handle<Node> _pool, _aliveParticlesRoot, _titlePool, _aliveTitlesRoot;
    RandomStream _random;
};

}  // namespace Ostrevan::Outgame
