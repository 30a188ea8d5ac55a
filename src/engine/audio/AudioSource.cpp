/*
 * Decides by the clock alone whether a clip is playing, and counts its starts so that a restart
 * can be told from the same play going on.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"

namespace engine {

void AudioSource::Play() {
    if (!clip || pitch <= 0) return;
    playing_ = true;
    ++playCount_;
    // A 3 second clip at pitch 2 ends after 1.5 seconds; a later change of pitch does not move the
    // end.
    if (!loop) endTime_ = Time::Real() + clip->GetSamples().Seconds() / pitch;
}

bool AudioSource::IsPlaying() const {
    return playing_ && (loop || Time::Real() < endTime_);
}

}  // namespace engine
