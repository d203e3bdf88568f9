#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/models/part.h"
#include "bake/models/plan_builder.h"
#include "engine/render/mesh.h"

namespace Ostrevan::Baking {

// All that a model may refer to by name.
struct ModelLibrary {
    Json palette;
    std::map<std::string, BuiltPlan> plans;
    std::map<std::string, Json> models;
};

// Turns one model's tree of parts into a mesh.
class ModelBuilder {
public:
    ModelBuilder(Bake& bake, const ModelLibrary& library) : _bake(bake), _library(library) {}

    Mesh Build(const Json& model);
    // Empty for a rigid model.
    const std::string& planName() const { return _planName; }
    const BodyPlan* plan() const { return _plan; }

private:
    // What a part has from those around it.
    struct Setting {
        Finish finish;
        std::vector<const Json*> colors;  // outermost first, and that one wins
        Mat4 toBone;
        int bone = 0;
        int depth = 0;
    };

    const Json& Used(const Json& name) const;
    void ReadSkeleton(const Json& model, int depth);
    int FindBone(const std::string& name, const Json& where) const;
    void AddPart(const Json& json, Setting setting);
    void AddCopy(const Json& json, const Part& part, const Setting& setting);
    void AddShape(const Json& json, const Part& part, const Setting& setting);
    Color ColorOf(const Json& name, const Setting& setting, int depth) const;
    void MeasureAtRest();

    Bake& _bake;
    const ModelLibrary& _library;
    std::string _planName;
    const BodyPlan* _plan = nullptr;
    Vec3 _scale = kOne3;
    Mesh _mesh;
    std::uint32_t _shapeCount = 0;
};

}  // namespace Ostrevan::Baking
