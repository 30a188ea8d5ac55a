/*
 * Checks the samples of every game sound for level and for clean ends, then plays one clip on a
 * source with and without an audio device. Playback has to take equally long in both cases, so
 * that game logic can rely on IsPlaying.
 */
#include "content/sounds/Sounds.h"

#include "engine/audio/Speakers.h"
#include "engine/scene/GameObject.h"
#include "support/basics/EngineTest.h"

namespace content {
namespace {

TEST(Sounds, AreAudibleUnclippedAndFreeOfClicksAtTheirEnds) {
    for (const SoundEntry& sound : GameSounds()) {
        SCOPED_TRACE(sound.name);
        const auto& values = sound.clip->GetSamples().values;
        float peak = 0;
        float largestStep = 0;
        for (std::size_t i = 1; i < values.size(); ++i) {
            peak = std::max(peak, std::abs(values[i]));
            largestStep = std::max(largestStep, std::abs(values[i] - values[i - 1]));
        }
        EXPECT_GT(peak, 0.25f);
        EXPECT_LT(peak, 1.0f);
        // A loop jumps from its last sample to its first at every repeat, so that jump must be
        // small beside the steps within the sound.
        EXPECT_LE(std::abs(values.back() - values.front()), sound.loop ? largestStep / 2 : 0.01f);
    }
}

class Playing : public support::EngineTest, public testing::WithParamInterface<const char*> {};

TEST_P(Playing, TakesTheSameTimeWithAndWithoutADevice) {
    // The driver has to be chosen before Speakers is installed, since HasDevice is asked straight
    // away.
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    EXPECT_EQ(engine.Install<engine::Speakers>().HasDevice(), GetParam() == std::string_view("dummy"));
    auto& source = engine::GameObject::Create("horn").AddComponent<engine::AudioSource>();
    source.clip = GameSounds().front().clip;
    source.pitch = 0.5f;
    source.Play();
    // At pitch 0.5 a clip lasts twice its length: it still plays after 1.9 lengths and has ended
    // after 2.1.
    Wait(source.clip->GetSamples().Seconds() * 1.9);
    EXPECT_TRUE(source.IsPlaying());
    Wait(source.clip->GetSamples().Seconds() * 0.2);
    EXPECT_FALSE(source.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Sounds, Playing, testing::Values("dummy", "absent"));

}  // namespace
}  // namespace content
