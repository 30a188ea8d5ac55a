#include "sailing/course/FlashGate.h"

namespace Kestrane::sail {

namespace {

constexpr int runLength = 3;

}  // namespace

void FlashGate::Start() {
    for (const ObjectHandle& line : liLinesOne) SetActive(line, false);
    for (const ObjectHandle& line : liLinesOther) SetActive(line, false);
    nextToLight = 0;
}

void FlashGate::Update() {
    const double now = Time::Now();
    if (now <= nextActionTime) return;
    // A gate that is made or shown late keeps the beat, instead of racing through all the steps it has missed.
    nextActionTime = now - nextActionTime > period ? now + period : nextActionTime + period;

    ++nextToLight;
    nextToDark = nextToLight - runLength;
    ShowLines(nextToLight, true);
    ShowLines(nextToDark, false);
    if (nextToLight > std::ssize(liLinesOne) + runLength) nextToLight = -1;
}

void FlashGate::ShowLines(int index, bool lit) {
    if (index < 1 || index >= std::ssize(liLinesOne)) return;
    SetActive(liLinesOne[static_cast<std::size_t>(index)], lit);
    SetActive(liLinesOther[static_cast<std::size_t>(index)], lit);
}

}  // namespace Kestrane::sail
