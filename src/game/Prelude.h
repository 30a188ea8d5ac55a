/*
 * Gathers the engine headers that game code leans on and brings their names into Kestrane::sail,
 * so that components can write Vec3 or Time:: without the engine's prefix. Groups of free
 * functions come in as namespace aliases, types and common helpers through using-declarations, and
 * `content` gets the lot by a using-directive. A game type in Kestrane::sail can't share its name
 * with one of these types or aliases.
 */
#pragma once

// The engine's everyday names, for the game's components and the content built from them.

#include "engine/anim/Curve.h"
#include "engine/anim/Gradient.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace engine::ui {
// Declared only, which is enough to name a handle to a widget in a header. Code that calls a
// widget's members must also include its header, as WidgetAccess.cpp does with Widgets.h.
class Button;
class CanvasGroup;
class Dropdown;
class Image;
class Label;
class Rect;
class ScrollView;
class Slider;
class TextInput;
class Toggle;
}  // namespace engine::ui

namespace Kestrane::sail {

namespace Application = engine::Application;
namespace Log = engine::Log;
namespace Physics = engine::Physics;
namespace Prefs = engine::Prefs;
namespace Random = engine::Random;
namespace Scenes = engine::Scenes;
namespace Templates = engine::Templates;
namespace Time = engine::Time;
namespace ui = engine::ui;

using engine::Collider, engine::Component, engine::GameObject, engine::Handle, engine::ObjectHandle, engine::Template;
using engine::Color, engine::Curve, engine::Gradient, engine::Quat, engine::Vec2, engine::Vec3;

using engine::Clamp, engine::Clamp01, engine::Lerp, engine::MoveTowards, engine::RoundHalfEven, engine::RoundToInt;
using engine::FindComponent, engine::ForEachComponent, engine::IsActive, engine::SetActive;
using engine::NumberText, engine::ParseFloat, engine::ParseInt;

namespace SceneIndex {
// The numbers are written out because they have a gap: none of these scenes is 4.
inline constexpr int welcome = 0;
inline constexpr int news = 1;
inline constexpr int launcher = 2;
inline constexpr int sailing = 3;
inline constexpr int review = 5;
inline constexpr int test = 6;
inline constexpr int fieldEditor = 7;
inline constexpr int development = 8;
}  // namespace SceneIndex

/// The sailing scene's scripts object, which holds the hub and its scene-wide partners.
inline constexpr std::string_view scriptsObjectName = "ScriptsGame";

}  // namespace Kestrane::sail

namespace content {
using namespace Kestrane::sail;
}
