/*
 * Builds the mesh of one model from its description. ReadSkeleton settles the plan, joints and
 * scale first, since every part is placed by them; AddPart then goes down through the tree of
 * parts, and AddShape turns each shape into vertices in the space of its bone. What a part hands
 * down travels in a Setting that is passed on by copy, while the mesh, scale and shape count
 * belong to the builder. Build moves the mesh out at its end, so a builder serves for one model.
 */
#include "bake/models/model_builder.h"

#include <fmt/format.h>

#include "bake/bake.h"
#include "bake/models/surface.h"

namespace Ostrevan::Baking {
namespace {

constexpr int kDeepest = 24;
constexpr int kMostCopies = 256;
constexpr float kStickLift = 0.005f;
constexpr Vec3 kMirror{-1, 1, 1};

Mat4 Scaling(const Vec3& scale) {
    return Compose(kZero3, Quat(), scale);
}

bool IsMirrored(const Mat4& matrix) {
    // A negative determinant means that left and right are swapped; two mirrors cancel out.
    return glm::determinant(glm::mat3(matrix)) < 0;
}

// Shades lean to blue and lights to yellow, as a painter's do.
Color Darker(const Color& color, float amount) {
    // With an amount of 0.22, red is multiplied by 0.758, green by 0.78 and blue by 0.846, while
    // alpha stays.
    return color * Color{1 - amount * 1.1f, 1 - amount, 1 - amount * 0.7f, 1};
}
Color Lighter(const Color& color) {
    return Lerp(color, Color{1, 1, 0.95f, color.a}, 0.26f);
}

}  // namespace

Mesh ModelBuilder::Build(const Json& model) {
    ReadSkeleton(model, 0);
    // This waits until the whole chain of variants is read, as each may change the scale.
    for (Vec3& joint : _mesh.joints) joint *= _scale;
    _mesh.stride = _scale.y;
    // The model is read as a part itself, so its `use` also brings in the shapes of the model it
    // varies.
    AddPart(model, {});
    if (_mesh.indices.empty()) _bake.Fail(model, "the model has no shape");
    MeasureAtRest();
    return std::move(_mesh);
}

const Json& ModelBuilder::Used(const Json& name) const {
    const auto model = _library.models.find(name.AsString());
    if (model == _library.models.end()) _bake.Fail(name, fmt::format("there is no model or part {}", name.Dump()));
    return model->second;
}

// A model that uses another at its top is a variant of it, and so has its plan, joints and scale to begin with.
void ModelBuilder::ReadSkeleton(const Json& model, int depth) {
    if (depth > kDeepest) _bake.Fail(model, "the model uses itself");
    // The used model comes first, so that the variant's own plan and joints replace its. Scales
    // multiply instead: 2 there and 1.5 here make 3.
    if (model.Has("use")) ReadSkeleton(Used(model["use"]), depth + 1);
    if (model.Has("scale")) _scale *= _bake.Read<Vec3>(model["scale"], kOne3);
    if (const Json* name = model.Find("plan")) {
        const auto plan = _library.plans.find(name->AsString());
        if (plan == _library.plans.end()) _bake.Fail(*name, fmt::format("there is no body plan {}", name->Dump()));
        _planName = plan->first;
        _plan = &plan->second.plan;
        // Naming a plan resets the joints, including those that a used model has moved.
        _mesh.joints = plan->second.joints;
    }
    for (const auto& [name, json] : model["joints"].Items()) {
        const auto joint = _bake.Read<Vec3>(json);
        const int twin = FindBone(TwinOf(name), json);
        // The twin is set first, so a bone that is its own twin ends up with the joint as written
        // and not its mirror image.
        _mesh.joints[twin] = joint * kMirror;
        _mesh.joints[FindBone(name, json)] = joint;
    }
}

int ModelBuilder::FindBone(const std::string& name, const Json& where) const {
    const int bone = _plan ? _plan->FindBone(name) : -1;
    if (bone < 0) _bake.Fail(where, fmt::format("the model's plan has no bone {}", name));
    return bone;
}

void ModelBuilder::AddPart(const Json& json, Setting setting) {
    if (++setting.depth > kDeepest) _bake.Fail(json, "the part uses itself");
    // Reading starts from the finish of the part above, so what is not given here is inherited.
    const Part part = _bake.Read<Part>(json, Part{setting.finish});
    setting.finish = part;
    // The pointer is to the local part, which outlives everything added below it. Outer colours
    // stand before inner ones, the order in which ColorOf looks.
    if (part.colors.IsObject()) setting.colors.push_back(&part.colors);
    const int rowCount = ToInt(part.row.x);
    if (std::min(part.ring, rowCount) < 1 || std::max(part.ring, rowCount) > kMostCopies) {
        _bake.Fail(json, fmt::format("a ring or row has 1 to {} copies", kMostCopies));
    }

    for (int side = 0; side < (part.mirror ? 2 : 1); ++side) {
        Setting copy = setting;
        // The mirror is applied outside the part's own placement, so its position and turn are
        // reflected along with its shape.
        Mat4 around = side == 0 ? setting.toBone : setting.toBone * Scaling(kMirror);
        if (!part.bone.IsNull()) {
            const bool isMirrored = IsMirrored(around);
            copy.bone = FindBone(isMirrored ? TwinOf(part.bone.AsString()) : part.bone.AsString(), part.bone);
            // A part that names a bone starts afresh in that bone's space, without the placement
            // of the parts around it. On a mirrored side it goes to the twin bone and stays
            // reflected, even when an outer part did the mirroring.
            around = Scaling(isMirrored ? _scale * kMirror : _scale);
        }
        for (int index = 0; index < part.ring * rowCount; ++index) {
            // The index counts along the row first. With a ring of 4 and a row of 3, index 7 is
            // place 7 / 3 = 2 of the ring, a turn of 180 degrees, and place 7 % 3 = 1 of the row,
            // one step along.
            const Quat round =
                AngleAxis(360.0f * static_cast<float>(index / rowCount) / static_cast<float>(part.ring), kUp);
            const Vec3 at = part.at + Vec3(part.row.y, part.row.z, part.row.w) * static_cast<float>(index % rowCount);
            // The position is turned as well as the shape, so the copies stand round the axis
            // instead of spinning on the spot.
            copy.toBone = around * Compose(round * at, round * Euler(part.turn), part.scale);
            AddCopy(json, part, copy);
        }
    }
}

void ModelBuilder::AddCopy(const Json& json, const Part& part, const Setting& setting) {
    // The order counts for parts that stick: they are laid on the mesh as built so far, so what
    // they lie on must be added before them.
    AddShape(json, part, setting);
    if (!part.use.IsNull()) AddPart(Used(part.use), setting);
    for (const Json& inner : part.parts) AddPart(inner, setting);
}

void ModelBuilder::AddShape(const Json& json, const Part& part, const Setting& setting) {
    std::optional<Shape> shape = part.MakeShape(_bake, json);
    if (!shape) return;
    // The count gives each roughened shape a number of its own, and the same one in the next bake,
    // as parts are added in a fixed order.
    if (part.rough > 0) Roughen(*shape, part.rough, ++_shapeCount);
    if (IsMirrored(setting.toBone)) {
        // Mirroring turns the triangles inside out; swapping two corners makes them face outwards
        // again.
        for (auto& triangle : shape->triangles) std::swap(triangle[1], triangle[2]);
    }

    std::vector<Color> ramp;
    // A list of colours is a ramp from the bottom of the shape to its top, and a single colour a
    // ramp of one. Without any, the default colour is used unshaded.
    for (const Json& name : part.color.Elements()) ramp.push_back(ColorOf(name, setting, 0));
    if (!part.color.IsArray() && !part.color.IsNull()) ramp.push_back(ColorOf(part.color, setting, 0));

    Bounds own{shape->points[0], shape->points[0]};
    for (const Vec3& point : shape->points) own.Include(point);
    const Bounds placed = own.Transformed(setting.toBone);
    // A nearly flat shape has no top and bottom to shade between, and its tiny height would be a
    // poor divisor.
    const bool hasHeight = !part.stick && placed.Size().y > 1e-3f;

    std::vector<Vertex> corners;
    for (const Vec3& point : shape->points) {
        Vertex corner{.position = setting.toBone * Vec4(point, 1),
                      .uv = {InverseLerp(own.min.x, own.max.x, point.x), InverseLerp(own.max.z, own.min.z, point.z)},
                      .bone = static_cast<std::uint8_t>(setting.bone),
                      .glow = ToByte(part.glow),
                      .shine = ToByte(part.shine),
                      .grain = ToByte(part.grain)};
        // Depth is measured after placing and the ramp before it. A turned shape carries its ramp
        // along, while the shade still gathers at whatever side is now lowest. With a shade of
        // 0.5, a corner halfway down is darkened by 0.25.
        const float depth = hasHeight ? InverseLerp(placed.max.y, placed.min.y, corner.position.y) : 0;
        const Color color = SampleRamp<Color>(ramp, InverseLerp(own.min.y, own.max.y, point.y), Color());
        corner.color = ToBytes(Darker(color, ramp.empty() ? 0 : part.shade * depth));
        corners.push_back(corner);
    }

    // This comes before AddSurface, so that a part cannot be stuck to itself.
    if (part.stick && !StickOn(_mesh, *shape, corners, setting.toBone, kStickLift * _scale.z)) {
        _bake.Fail(json, "there is nothing behind this part to stick it on");
    }
    AddSurface(_mesh, *shape, corners);
}

Color ModelBuilder::ColorOf(const Json& name, const Setting& setting, int depth) const {
    const std::string& text = name.AsString();
    // Anything but a name, such as a list of numbers or a text with #, is read as a colour
    // directly.
    if (!name.IsString() || text.starts_with('#')) return _bake.Read<Color>(name);
    if (depth > kDeepest) _bake.Fail(name, fmt::format("the colour {} is named after itself", text));

    if (const std::size_t space = text.rfind(' '); space != text.npos) {
        Json base(text.substr(0, space));
        // The shortened name keeps its origin, so that a message about it still has a line.
        base.origin = name.origin;
        // The last word is taken off first and so applied last: "red dark light" darkens red and
        // then lightens the result.
        if (text.ends_with(" dark")) return Darker(ColorOf(base, setting, depth + 1), 0.22f);
        if (text.ends_with(" light")) return Lighter(ColorOf(base, setting, depth + 1));
    }
    // The outermost colours win, which lets a model recolour a part that it uses; the palette
    // comes last. The value found may be another name, and the depth check stops names that lead
    // back to themselves.
    for (const Json* colors : setting.colors) {
        if (const Json* value = colors->Find(text)) return ColorOf(*value, setting, depth + 1);
    }
    const Json* value = _library.palette.Find(text);
    if (!value) _bake.Fail(name, fmt::format("there is no colour {}", text));
    return ColorOf(*value, setting, depth + 1);
}

void ModelBuilder::MeasureAtRest() {
    _mesh.MarkChanged();
    if (!_plan) return;
    std::vector<Vec3> places = _mesh.joints;
    for (std::size_t bone = 0; bone < places.size(); ++bone) {
        // Joints are relative to their parents, so adding them up gives places in the model: a
        // joint 0.5 above a parent at 1 lies at 1.5. This relies on parents standing before their
        // children in the plan.
        if (const int parent = _plan->bones[bone].parent; parent >= 0) places[bone] += places[parent];
    }
    _mesh.bounds = {};
    // Vertices are relative to their bones, so the bounds need each bone's place added.
    for (const Vertex& vertex : _mesh.vertices) _mesh.bounds.Include(places[vertex.bone] + vertex.position);
}

}  // namespace Ostrevan::Baking
