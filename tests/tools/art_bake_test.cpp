/*
 * Bakes small YAML sources in a temporary folder and checks the meshes, clips and sounds that the
 * game's own loaders then read back. Each test hands its text to Run, which writes the source,
 * bakes it into the `out` folder and returns the problems as text, where an empty string means
 * none. The content folder points at `out` for the length of a test, and this is how Mesh::Load
 * and AudioClip::Load find the result. The palette and the body plan are written before each test,
 * as the models refer to them.
 */
#include <fstream>

#include "bake/bake.h"
#include "bake/models/bake_models.h"
#include "bake/sound/bake_sound.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/content.h"
#include "engine/base/temp_folder.h"
#include "engine/render/body_plan.h"
#include "engine/render/mesh.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

class ArtBake : public WorldTest {
protected:
    ArtBake() {
        Content::SetFolder(folder.path() / "out");
        Source("models/palette.yaml", "{red: '#FF0000', blue: '#0000FF'}");
        Source("models/plans/stick_figure.yaml", R"(
bones: {root: {}, arm.R: {parent: root, at: [1, 2, 0]}}
clips: {wave: {keys: {0: {}, 1: {arm: [0, 0, 90], root: [0, 360, 0], ease: linear}}}})");
    }
    ~ArtBake() override { Content::SetFolder(contentBefore); }

    void Source(const std::string& path, std::string_view text) {
        std::filesystem::create_directories((folder.path() / path).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a bake reads it.
        std::ofstream(folder.path() / path) << text;
    }
    std::string Run(const std::string& path, std::string_view text) {
        Source(path, text);
        Baking::Bake bake(folder.path(), folder.path() / "out");
        // The start of the path picks the baker: `sound/a.yaml` goes to BakeSound, whatever else
        // to BakeModels.
        bake.Attempt([&] { (path.starts_with("sound") ? Baking::BakeSound : Baking::BakeModels)(bake); });
        return fmt::to_string(fmt::join(bake.Problems(), "\n"));
    }

    // Set before the constructor's body changes the folder, so that the destructor can put the old
    // one back.
    const Path contentBefore = Content::Folder();
    TempFolder folder;
};

// Negative when it is inside out.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int index) { return mesh.vertices[mesh.indices[i + index]].position; };
        // The signed volume of the tetrahedron between the triangle and the origin. Over a closed
        // surface the parts outside the body cancel out, wherever the body lies; over an open one
        // they leave an error that grows with the distance from the origin.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ArtBake, EveryShapeIsClosedAndFacesOutwardAlsoInTheMirror) {
    const std::pair<std::string_view, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, round: 0.05", 8},
        {"ball: 2, sides: 40", 4.19f},
        {"dome: [2, 1, 2], sides: 40", 2.09f},
        {"tube: [2, 3, 0], sides: 40", 3.14f},
        {"lathe: [[1, 1], [1, 0]], sides: 40", 3.14f},
        {"hoop: [4, 1], sides: 40", 6.28f},
        {"limb: [1], path: [[0, 0, 0], [0, 0, 4]], sides: 40", 3.32f},
        {"plate: [[0, 0], [0, 3], [3, 3], [3, 0]], thick: 1", 3},
    };
    for (const auto& [shape, volume] : cases) {
        // The doubled braces come out as single ones: `thing: {box: [1, 2, 3], at: [5, 3, 2],
        // mirror: true}`.
        ASSERT_EQ(Run("models/a.yaml", fmt::format("thing: {{{}, at: [5, 3, 2], mirror: true}}", shape)), "");
        // The part and its mirror image add up, 6 + 6 = 12 for the first box. An image turned
        // inside out would count as -6 and bring the sum to 0.
        EXPECT_NEAR(VolumeOf(*Mesh::Load("thing")), 2 * volume, volume * 0.05f) << shape;
    }
}

TEST_F(ArtBake, MirroredPartsAndPosesGoToTheTwinBoneAndVariantsRecolour) {
    ASSERT_EQ(Run("models/a.yaml", R"(
imp: {plan: stick_figure, colors: {skin: red}, parts: [{bone: arm.R, mirror: true, box: 0.2, at: [1, 0, 0], color: skin, shade: 0}]}
giant: {use: imp, scale: 2, colors: {skin: blue}})"),
              "");
    const std::shared_ptr<Mesh> giant = Mesh::Load("giant");
    const int left = giant->plan->FindBone("arm.L");
    // The plan gives only arm.R, at (1, 2, 0). Its twin has x negated, and the scale of 2 makes
    // that (-2, 4, 0).
    EXPECT_EQ(giant->joints[left], Vec3(-2, 4, 0));
    for (const Vertex& vertex : giant->vertices) {
        // The part's place counts from the model's origin: 1 * 2 = 2, not from the joint, which
        // would give 4. Half the scaled box is 0.2, and the rest is for rounding.
        EXPECT_NEAR(vertex.position.x, vertex.bone == left ? -2 : 2, 0.21);
        EXPECT_EQ(vertex.color, (ColorBytes{0, 0, 255, 255}));
    }
    const BodyPlan::Clip& wave = *giant->plan->FindClip("wave");
    // The key names `arm` without a side and so moves both. The left arm gets the turn mirrored,
    // -90 degrees about z, which lifts it; the plain 90 would lower it.
    EXPECT_LT(Distance(wave.Sample(left, 1).rotation * -kRight, kUp), 1e-3);
    // Halfway through a linear turn of 360 degrees lie 180, so forward becomes backward. As
    // rotations, the two end keys are the same, and blending just those would not move at all.
    EXPECT_LT(Distance(wave.Sample(0, 0.5f).rotation * kForward, -kForward), 1e-3) << "a whole turn is not cut short";
}

TEST_F(ArtBake, NotesAreInTuneAndALoopHasItsExactLength) {
    ASSERT_EQ(Run("sound/a.yaml", "tune: {tempo: 120, step: 1, loop: 8, volume: 0.5, layers: [{notes: A4 - | C#5 .}]}"),
              "");
    const std::shared_ptr<AudioClip> clip = AudioClip::Load("tune");
    // A beat at tempo 120 takes 0.5 s, so 8 of them take 4 s.
    EXPECT_FLOAT_EQ(clip->length(), 4);
    EXPECT_NEAR(std::max<int>(std::ranges::max(clip->samples), -std::ranges::min(clip->samples)), 16384, 20);
    // With steps of 0.5 s, A4 is held from 0 to 1 s, C#5 sounds until 1.5 s, a rest lasts until 2
    // s, and then the pattern starts over. Each window opens 0.1 s after a step begins.
    for (const auto& [start, frequency] : {std::pair(0.6, 440), {1.1, 554}, {1.6, 0}, {2.1, 440}}) {
        int rises = 0;
        for (int i = ToInt(start * clip->sampleRate), end = i + clip->sampleRate / 4; i < end; ++i) {
            // A wave rises through zero once a period. The window is a quarter of a second, so
            // four times the count is the frequency, in steps of 4 Hz.
            rises += clip->samples[i] <= 0 && clip->samples[i + 1] > 0;
        }
        EXPECT_NEAR(4 * rises, frequency, 5) << start;
    }
}

TEST_F(ArtBake, MistakesAreNamedWithTheirPlace) {
    const std::array<std::string, 3> cases[] = {
        {"models/a.yaml", "a:\n  ball: 1\n  color: mauve", ":3: there is no colour mauve"},
        {"models/a.yaml", "a: {ball: 1, bone: tail, plan: stick_figure}", ":1: the model's plan has no bone tail"},
        {"models/a.yaml", "a: {parts: [{use: a}]}", ":1: the part uses itself"},
        {"models/a.yaml", "a: {disc: 1, stick: true}", ":1: there is nothing behind"},
        {"sound/a.yaml", "a:\n  layers:\n    - {notes: C4 H4}", ":3: 'H4' is not a note"},
        {"sound/a.yaml", "a: {loop: 1, layers: [{notes: C4 . .}]}", ":1: 3 steps do not go evenly"},
        {"sound/a.yaml", "a: {layers: [{lowpass: [900, 0]}]}", ":1: a time or frequency is out of range"},
    };
    // The expected text starts with the line number, so the whole place is matched, as in
    // `models/a.yaml:3:`.
    for (const auto& [path, text, problem] : cases) EXPECT_THAT(Run(path, text), testing::HasSubstr(path + problem));
}

}  // namespace
}  // namespace Ostrevan::Testing
