#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Widgets.h"

namespace drive {
namespace {

namespace ui = engine::ui;
using engine::Input;
using engine::Vec2;

constexpr std::string_view awkwardTexts[] = {
    "",     " ",          "0",     "1",      "2",           "-3",     "7.5", "1e30", "-1e30", "99999999999",
    "nan",  "Ann",        "a/b",   "../x",   "\"'; --",     "1,2,,3", "^`",  "{}%s", "⛵ñ🌊",   "\xff\xfe\xc3",
    "a\nb", "<size=999>", "<b><#", "</size", "<br><br><br>"};

class Chaos {
public:
    Chaos(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    void Act() {
        const auto widgets = ui::TappableWidgets();
        if (widgets.empty() || OneIn(8)) {
            TouchAnywhere();
        } else {
            Work(*widgets[Index(widgets.size())]);
        }
        // Mostly impatient, so that buttons land in the middle of whatever the last one began.
        Run(OneIn(10) ? random_.Range(0.0f, 4.0f) : random_.Range(0.0f, 0.3f));
    }

private:
    bool OneIn(int chances) { return random_.Range(0, chances) == 0; }
    std::size_t Index(std::size_t count) { return static_cast<std::size_t>(random_.Range(0, static_cast<int>(count))); }
    Vec2 InUnitSquare() { return {random_.Range(0.0f, 1.0f), random_.Range(0.0f, 1.0f)}; }

    void Run(float seconds) {
        const double end = engine::Time::Now() + seconds;
        do {
            driver_.Frame();
            driver_.GetEngine().RequestQuit(false);
        } while (engine::Time::Now() < end);
    }

    void Drag(Vec2 from, Vec2 to, float seconds) {
        const int finger = driver_.NextFinger();
        Input::TouchDown(finger, from);
        Run(0);
        Input::TouchMove(finger, to);
        Run(seconds);
        Input::TouchUp(finger, to);
    }

    void TouchAnywhere() {
        const Vec2 from = InUnitSquare() * engine::Screen::Size();
        const Vec2 to = OneIn(2) ? from : InUnitSquare() * engine::Screen::Size();
        if (OneIn(4)) Input::Wheel(random_.Range(-5.0f, 5.0f), from);
        Drag(from, to, random_.Range(0.0f, 0.5f));
    }

    void Work(ui::Control& widget) {
        ui::ScrollIntoView(widget);
        const auto point = ui::TapPoint(widget);
        if (!point) return;
        if (dynamic_cast<ui::TextInput*>(&widget)) {
            const std::string text(awkwardTexts[Index(std::size(awkwardTexts))]);
            ui::TypeInto(widget, OneIn(12) ? text + std::string(1000, 'W') : text);
        } else if (dynamic_cast<ui::TouchArea*>(&widget) || dynamic_cast<ui::Slider*>(&widget)) {
            const Vec2 to = *point + (InUnitSquare() - 0.5f) * ui::ScreenBox(widget).Size();
            Drag(*point, to, random_.Range(0.0f, 2.0f));
        } else {
            Drag(*point, *point, 0);
        }
    }

    Driver& driver_;
    engine::RandomStream random_;
};

}  // namespace

void Monkey(Driver& driver, std::uint64_t seed, float seconds) {
    Chaos chaos(driver, seed);
    for (const double end = engine::Time::Now() + seconds; engine::Time::Now() < end;) chaos.Act();
}

}  // namespace drive
