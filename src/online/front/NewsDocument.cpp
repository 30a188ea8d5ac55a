/*
 * Fixes where the news document is, how its keys differ by platform and how versions are compared.
 */
#include "online/front/NewsDocument.h"

#include "online/front/NewsScene.h"

namespace Kestrane::sail::NewsDocument {

services::Path Address() {
    return {"NewsVer", "NewsVerCurr"};
}

std::string Key(std::string_view stem) {
    return std::string(stem) + (Application::IsApplePlatform() ? "IOS" : "And");
}

bool AppIsOlderThan(float version) {
    constexpr float tolerance = 0.01f;
    // With the app at 8.9, a version of 8.9 gives false and 9.0 gives true.
    return NewsScene::flMyVersion < version - tolerance;
}

}  // namespace Kestrane::sail::NewsDocument
