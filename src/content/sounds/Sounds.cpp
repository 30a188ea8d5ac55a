/*
 * Synthesises the game's sound effects and finds its recorded speech. Each effect is a function
 * that sets up a Synth of fixed length, adds notes and noises to it and returns the finished
 * samples; Entry wraps such a function in an audio clip, and GameSounds keeps the clips in one
 * table. The random streams have fixed seeds, so a sound comes out the same each time it is made.
 * Speech and its words are read from asset files that share a name.
 */
#include "content/sounds/Sounds.h"

#include <fmt/format.h>

#include "content/sounds/Synth.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace content {
namespace {

using engine::Samples;

/// The pitch so many semitones above middle C.
float Pitch(int semitones) {
    // Twelve semitones double the pitch, so 12 gives about 523 Hz and -1 about 247 Hz.
    return 261.63f * std::exp2(static_cast<float>(semitones) / 12);
}

/// One chime after another.
Samples Chimes(std::initializer_list<int> semitones, float gap, float decay,
               std::initializer_list<Synth::Partial> timbre) {
    // The last note gets one gap and four decays to ring out. SuccessSmall lasts 2 * 0.09 + 4 *
    // 0.13 = 0.7 s, and its second note, begun at 0.09 s, has fallen to about a hundredth by the
    // end.
    Synth synth(gap * static_cast<float>(semitones.size()) + decay * 4);
    for (float start = 0; const int note : semitones) {
        synth.Add({.start = start, .pitch = Pitch(note), .decay = decay}, timbre);
        start += gap;
    }
    return synth.Finish();
}

Samples SuccessSmall() {
    return Chimes({19, 24}, 0.09f, 0.13f, {{1, 1}, {2, 0.25f}});
}

Samples SuccessLarge() {
    return Chimes({12, 16, 19, 24, 19, 24, 28}, 0.11f, 0.24f, {{1, 1}, {2, 0.4f}, {3, 0.15f}, {4.02f, 0.08f}});
}

Samples HarpUp() {
    return Chimes({0, 2, 4, 7, 9, 12, 14, 16, 19}, 0.055f, 0.3f, {{1, 1}, {2, 0.45f}, {3, 0.2f}, {4, 0.08f}});
}

Samples SailFlapping() {
    constexpr float length = 2.4f;
    Synth synth(length, true);
    engine::RandomStream random(3);
    // Flaps follow one another at uneven gaps of 0.08 to 0.19 s. Each is a low thump with a
    // fainter, higher crackle 0.01 s later, and both take their strength from the same random
    // level, so they swell and fade together.
    for (float start = 0; start < length - 0.06f;) {
        const float level = random.Range(0.5f, 1.0f);
        synth.AddNoise(
            {.start = start, .pitch = random.Range(110.0f, 190.0f), .attack = 0.012f, .decay = 0.04f, .level = level},
            1.6f);
        synth.AddNoise(
            {.start = start + 0.01f, .pitch = random.Range(900.0f, 1700.0f), .decay = 0.025f, .level = level * 0.4f});
        start += random.Range(0.08f, 0.19f);
    }
    return synth.Finish();
}

Samples Water() {
    constexpr int seconds = 4;
    Synth synth(seconds, true);
    engine::RandomStream random(5);
    // Eight swells begin half a second apart. Each takes 0.45 s to rise and then dies away slowly,
    // so they overlap, and the late ones wrap round to cover the start of the loop.
    for (int swell = 0; swell < seconds * 2; ++swell) {
        const float start = static_cast<float>(swell) / 2;
        synth.AddNoise({.start = start,
                        .pitch = random.Range(450.0f, 1000.0f),
                        .attack = 0.45f,
                        .decay = 0.35f,
                        .level = random.Range(0.6f, 1.0f)});
    }
    for (int bubble = 0; bubble < 70; ++bubble) {
        const float pitch = random.Range(450.0f, 1500.0f);
        synth.Add({.start = random.Range(0.0f, float{seconds}),
                   .pitch = pitch,
                   .endPitch = pitch * 1.5f,
                   .glide = 0.05f,
                   .decay = 0.016f,
                   .level = random.Range(0.1f, 0.4f)});
    }
    return synth.Finish();
}

Samples TickTock() {
    // The two beats are half a second apart in a loop of one second, so the rhythm stays even
    // across the join.
    Synth synth(1, true);
    synth.Add({.start = 0.01f, .pitch = 1250, .attack = 0.001f, .decay = 0.02f}, {{1, 1}, {2.7f, 0.3f}});
    synth.Add({.start = 0.51f, .pitch = 880, .attack = 0.001f, .decay = 0.024f}, {{1, 1}, {2.7f, 0.3f}});
    return synth.Finish();
}

Samples ShortTweet() {
    return Synth(0.3f)
        .Add({.pitch = 1900, .endPitch = 2800, .glide = 0.06f, .hold = 0.04f, .decay = 0.012f})
        .Add({.start = 0.1f, .pitch = 2200, .endPitch = 3100, .glide = 0.06f, .hold = 0.04f, .decay = 0.02f})
        .Finish();
}

Samples CollisionLarge() {
    return Synth(1)
        .Add({.pitch = 130, .endPitch = 55, .glide = 0.2f, .decay = 0.2f}, {{1, 1}, {2.3f, 0.5f}})
        .AddNoise({.pitch = 700, .endPitch = 220, .glide = 0.4f, .decay = 0.16f}, 1.5f)
        .AddNoise({.start = 0.09f, .pitch = 1500, .decay = 0.05f, .level = 0.5f}, 3)
        .Finish();
}

Samples CollisionSmall() {
    return Synth(0.35f)
        .Add({.pitch = 260, .endPitch = 170, .glide = 0.06f, .decay = 0.06f}, {{1, 1}, {2.4f, 0.35f}})
        .AddNoise({.pitch = 900, .decay = 0.018f, .level = 0.6f}, 2)
        .Finish();
}

Samples ShortWhip() {
    // The attack of 0.11 s takes up most of the glide of 0.14 s, so the noise is loudest when it
    // has already swept up to about 2640 Hz.
    return Synth(0.3f)
        .AddNoise({.pitch = 600, .endPitch = 3200, .glide = 0.14f, .attack = 0.11f, .decay = 0.025f}, 5)
        .Finish();
}

Samples MarkPop() {
    return Synth(0.25f)
        .Add({.pitch = 330, .endPitch = 1100, .glide = 0.05f, .attack = 0.002f, .decay = 0.035f})
        .AddNoise({.pitch = 2200, .attack = 0.001f, .decay = 0.006f, .level = 0.5f})
        .Finish();
}

Samples Hoot() {
    Synth synth(1.3f);
    // Both notes sound at once, a major third apart, and each slides up from 4% flat over the
    // default glide.
    for (const float pitch : {Pitch(-1), Pitch(3)}) {
        synth.Add({.pitch = pitch * 0.96f, .endPitch = pitch, .attack = 0.05f, .hold = 0.8f, .decay = 0.08f},
                  {{1, 1}, {2, 0.7f}, {3, 0.5f}, {4, 0.25f}, {5, 0.12f}});
    }
    return synth.Finish();
}

// Finish brings the samples to a common loudness, so it is the volume here that sets how loud one
// sound is against another. The name is only a view, so it must outlive the table, as a string
// literal does.
SoundEntry Entry(std::string_view name, Samples (*make)(), float volume, bool loop = false) {
    return {name, std::make_shared<engine::AudioClip>(make), volume, loop};
}

}  // namespace

std::span<const SoundEntry> GameSounds() {
    // Built on the first call and kept until the program ends, so the returned span stays valid
    // and later calls share the same clips.
    static const SoundEntry sounds[] = {
        Entry("SuccessSmall", SuccessSmall, 0.5f),
        Entry("SuccessLarge", SuccessLarge, 0.6f),
        Entry("SailFlapping", SailFlapping, 0.4f, true),
        Entry("Water", Water, 0.3f, true),
        Entry("TickTock", TickTock, 0.5f, true),
        Entry("ShortTweet", ShortTweet, 0.35f),
        Entry("CollisionLarge", CollisionLarge, 0.7f),
        Entry("CollisionSmall", CollisionSmall, 0.6f),
        Entry("ShortWhip", ShortWhip, 0.45f),
        Entry("MarkPop", MarkPop, 0.6f),
        Entry("Hoot", Hoot, 0.6f),
        Entry("HarpUp", HarpUp, 0.5f),
    };
    return sounds;
}

engine::ClipPtr Speech(std::string_view name) {
    return engine::AudioClip::FromWav(engine::AssetPath(fmt::format("speech/{}.wav", name)));
}

std::string SpeechText(std::string_view name) {
    // A read that gives nothing falls back to a blank text here instead of raising an error.
    const auto text = engine::ReadFile(engine::AssetPath(fmt::format("speech/{}.txt", name)));
    return std::string(engine::Trimmed(text.value_or("")));
}

}  // namespace content
