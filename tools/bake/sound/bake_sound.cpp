/*
 * Synthesises each named recipe under the sound folder into an audio clip. BakeSound first gathers
 * all recipes and the instruments, then works through the names in parallel, when both are only
 * read. Synthesise gives each sound a Mix of its own, has AddLayer place every layer's notes in
 * it, and then finishes the mix in a fixed order. Times in a recipe are beats, and AddLayer and
 * Synthesise turn them into seconds by the tempo.
 */
#include "bake/sound/bake_sound.h"

#include <fmt/format.h>

#include "bake/bake.h"
#include "bake/sound/mix.h"
#include "bake/sound/score.h"
#include "bake/sound/voice.h"

namespace Ostrevan::Baking {
namespace {

constexpr std::string_view kInstruments = "sound/instruments.yaml";
constexpr float kSoftGain = 0.5f;
constexpr float kLongestSeconds = 300;
// Notes are held for this share of their time, so that two of one pitch are heard apart.
constexpr float kHeldShare = 0.92f;

// A voice of its own, or an instrument, and what it plays.
struct Layer : Voice {
    Json instrument;
    // A layer without notes sounds once, one step long, at pitch 0, which is 440 Hz before any
    // transposing.
    Json notes = "x";
    std::optional<float> step;
    int transpose = 0;
    float pan = 0;
    OSV_DERIVED_FIELDS(Voice, instrument, notes, step, transpose, pan)
};

struct Recipe {
    float tempo = 60;  // beats a minute; times are in beats, and so in seconds unless this is set
    float step = 0.25f;
    // In beats; at 0 the sound does not loop and has its quiet end trimmed instead.
    float loop = 0;
    float volume = 0.6f;
    float reverb = 0;
    std::vector<Json> layers;
    OSV_FIELDS(tempo, step, loop, volume, reverb, layers)
};

void AddLayer(Bake& bake, const Json& instruments, const Recipe& recipe, const Json& json, Mix& mix) {
    const auto layer = bake.Read<Layer>(json);
    std::vector<Voice> voices{layer};
    if (!layer.instrument.IsNull()) {
        const Json* instrument = instruments.Find(layer.instrument.AsString());
        if (!instrument) bake.Fail(json, fmt::format("there is no instrument {}", layer.instrument.Dump()));
        voices = bake.Read<std::vector<Voice>>(*instrument);
        // With an instrument, only the gain and delay of the layer's own voice fields count: the
        // one scales and the other shifts every voice of the instrument.
        for (Voice& voice : voices) voice.gain *= layer.gain, voice.delay += layer.delay;
    }
    std::string badWord;
    const std::optional<Score> score = Score::Parse(layer.notes.AsString(), badWord);
    if (!score || score->notes.empty())
        bake.Fail(json, score ? "there are no notes" : fmt::format("'{}' is not a note", badWord));

    const float step = layer.step.value_or(recipe.step);
    // A step of 0.25 beats at a tempo of 120 lasts 0.125 seconds.
    const float stepSeconds = step * 60 / recipe.tempo;
    // Stated as what must hold, so that a NaN from a bad tempo fails too.
    const bool hasSaneTimes =
        stepSeconds >= 1e-3f && stepSeconds * static_cast<float>(score->length) <= kLongestSeconds;
    if (!hasSaneTimes || !std::ranges::all_of(voices, &Voice::IsSane))
        bake.Fail(json, "a time or frequency is out of range");
    // A loop of 16 beats with 32 steps of 0.25 is played in 2 rounds. A layer that names no notes
    // is not repeated.
    const float rounds =
        recipe.loop > 0 && json.Has("notes") ? recipe.loop / (step * static_cast<float>(score->length)) : 1;
    // The lower bound is needed as well, since a tiny share such as 0.0005 lies close to the whole
    // number 0 and would play nothing.
    if (rounds < 0.5f || std::abs(rounds - std::round(rounds)) > 1e-3f) {
        bake.Fail(json, fmt::format("{} steps do not go evenly into the loop", score->length));
    }

    // Music repeats itself, so each pitch and length is synthesised once.
    std::map<std::pair<int, int>, std::vector<float>> played;
    for (int round = 0; round < RoundToInt(rounds); ++round) {
        for (const Score::Note& note : score->notes) {
            // The length is part of the key because it changes the envelope and not just where the
            // samples end.
            std::vector<float>& samples = played[{note.pitch, note.length}];
            if (samples.empty()) {
                const float frequency = 440 * std::exp2(static_cast<float>(note.pitch + layer.transpose) / 12);
                for (const Voice& voice : voices)
                    AddNote(voice, frequency, static_cast<float>(note.length) * stepSeconds * kHeldShare, samples);
            }
            // Reckoned from the whole count of steps and not summed up note by note, so rounding
            // does not build up over a long piece.
            const float start = static_cast<float>(round * score->length + note.start) * stepSeconds;
            mix.Add(samples, ToSamples(start), note.isSoft ? kSoftGain : 1, layer.pan);
        }
    }
}

AudioClip Synthesise(Bake& bake, const Json& instruments, const Json& json) {
    const auto recipe = bake.Read<Recipe>(json);
    const float loopSeconds = recipe.loop * 60 / recipe.tempo;
    if (!(loopSeconds <= kLongestSeconds)) bake.Fail(json, "the loop is too long");
    Mix mix(std::ranges::any_of(recipe.layers, [](const Json& layer) { return layer.Has("pan"); }) ? 2 : 1);
    for (const Json& layer : recipe.layers) AddLayer(bake, instruments, recipe, layer, mix);
    // This has to come before ToClip, which divides by the peak.
    if (mix.Peak() <= 0) bake.Fail(json, "the sound is silent");
    mix.RemoveRumble();
    if (recipe.reverb > 0) mix.AddReverb(recipe.reverb);
    // Both come after the reverb: the loop takes the echoes back into its start, and a single
    // sound keeps its tail until that is quiet.
    ToSamples(loopSeconds) > 0 ? mix.WrapAt(ToSamples(loopSeconds)) : mix.TrimSilence();
    return mix.ToClip(Clamp01(recipe.volume));
}

}  // namespace

void BakeSound(Bake& bake) {
    Json instruments;
    std::map<std::string, Json> recipes;
    std::vector<std::string> names;
    for (const std::string& file : bake.List("sound", ".yaml")) {
        const Json source = bake.LoadYaml(file);
        if (file == kInstruments) {
            instruments = source;
            continue;
        }
        for (const auto& [name, recipe] : source.Items()) {
            // Names are shared by all the files, since each one decides which clip is written.
            if (!recipes.emplace(name, recipe).second)
                bake.Fail(recipe, fmt::format("there is another sound {}", name));
            // Music takes longest, so it starts first.
            names.insert(recipe.Has("tempo") ? names.begin() : names.end(), name);
        }
    }
    bake.ForEachParallel(names, [&](const std::string& name) {
        bake.Write(AudioClip::FileOf(name), Synthesise(bake, instruments, recipes.at(name)).Serialize());
    });
}

}  // namespace Ostrevan::Baking
