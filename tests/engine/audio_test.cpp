/*
 * Plays a generated tone into a loopback device and measures the rendered samples, so that volume,
 * pause, delay and position are checked as numbers. AddTone supplies a source that is already
 * sounding. Listen then steps the world, updates the device and renders once per frame, returning
 * only the last frame's peaks, so a change made before the call has the earlier frames to take
 * effect. Playback carries on from one Listen to the next, which makes the order and length of the
 * calls part of each test.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

constexpr float kAudible = 0.1f, kSilent = 0.001f;

class AudioTest : public WorldTest {
protected:
    // Half a second of a tone, already playing.
    static AudioSource* AddTone() {
        auto clip = std::make_shared<AudioClip>();
        for (int i = 0; i < clip->sampleRate / 2; ++i)
            clip->samples.push_back(Saturate<int16_t>(16000 * std::sin(i * 0.06)));
        Node* node = Node::Create("Tone");
        // Nothing here calls Play: the source starts when its node becomes active, so the clip has
        // to be set before that.
        node->SetActive(false);
        auto* source = node->AddComponent<AudioSource>();
        source->clip = clip;
        node->SetActive(true);
        return source;
    }

    // The peaks on the left and right in the last frame of that time.
    Vec2 Listen(float seconds = 0.1f) {
        Vec2 peak;
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            RunFrames();
            device->Update();
            peak = {};
            // Samples alternate left and right, so even indices feed x and odd ones y.
            for (int index = 0; const float sample : device->Render(AudioDevice::kLoopbackRate / 60)) {
                peak[index % 2] = std::max(peak[index % 2], std::abs(sample));
                ++index;
            }
        }
        return peak;
    }

    void SetUp() override { ASSERT_TRUE(device); }

    std::unique_ptr<AudioDevice> device = AudioDevice::OpenLoopback();
};

TEST_F(AudioTest, ASourceIsAudibleUnlessMutedOrHidden) {
    AudioSource* tone = AddTone();
    tone->loop = true;
    // Listening for 1.2 s outlasts the 0.5 s clip, so the tone is still heard only if it loops.
    const float full = Listen(1.2f).x;
    EXPECT_GT(full, kAudible);
    tone->volume = 0.5f;
    EXPECT_NEAR(Listen().x, full / 2, 0.02);
    tone->mute = true;
    EXPECT_LT(Listen().x, kSilent);
    tone->mute = false;
    EXPECT_GT(Listen().x, kAudible);
    tone->node()->SetActive(false);
    EXPECT_LT(Listen().x, kSilent);
}

TEST_F(AudioTest, ThePauseHoldsEffectsButNotMusic) {
    AudioSource* tone = AddTone();
    Listen();
    AudioListener::SetPaused(true);
    // Two seconds is four times the clip's length: sound after the pause shows that the position
    // was held.
    EXPECT_LT(Listen(2).x, kSilent);
    AudioListener::SetPaused(false);
    EXPECT_GT(Listen().x, kAudible);
    AudioListener::SetPaused(true);
    tone->ignoreListenerPause = true;
    EXPECT_GT(Listen().x, kAudible);
}

TEST_F(AudioTest, ADelayedSpatialSoundIsHeardLaterAndFromItsSide) {
    Node::Create("Ears")->AddComponent<AudioListener>();
    AudioSource* tone = AddTone();
    tone->range = 30;
    tone->node()->SetPosition({10, 0, 0});
    // Starts the tone anew, 0.3 s from now. The first Listen ends at 0.25 s, still silent, and the
    // second at 0.45 s, inside the tone.
    tone->Play(0.3f);
    EXPECT_LT(Listen(0.25f).y, kSilent);
    const Vec2 peak = Listen(0.2f);
    EXPECT_GT(peak.y, 1.5f * peak.x);
    // One unit beyond the range of 30. The clip would last until 0.8 s, so the silence at 0.55 s
    // comes from distance.
    tone->node()->SetPosition({31, 0, 0});
    EXPECT_LT(Listen().y, kSilent);
}

TEST_F(AudioTest, WithoutADeviceAClipEndsOnRealTime) {
    device.reset();
    Time::SetScale(0);
    AudioSource* tone = AddTone();
    // The checks at 0.45 s and 0.55 s lie on either side of the clip's 0.5 s, although scaled time
    // stands still.
    RunSeconds(0.45f);
    EXPECT_TRUE(tone->isPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(tone->isPlaying());
}

}  // namespace
}  // namespace Ostrevan::Testing
