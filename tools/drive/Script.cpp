/*
 * Turns a line of text into calls on the driver and the pilots. RunLine takes the first word as
 * the command's name and finds it in the table; the function there reads its own arguments through
 * Line, which uses up the text as it goes. The order of the reads is therefore the order of the
 * words in a script.
 */
#include "drive/Script.h"

#include <fmt/format.h>

#include <ostream>

#include "drive/Autopilot.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/RacePilot.h"
#include "drive/State.h"
#include "engine/core/Text.h"

namespace drive {
namespace {

/// One line, read a word at a time.
struct Line {
    // Expects rest to start without a blank, or the word would come out empty. RunLine trims the
    // line at first, and each call trims what it leaves.
    std::string_view Word() {
        if (rest.empty()) throw Failure("an argument is missing");
        const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
        rest = engine::Trimmed(rest.substr(word.size()));
        return word;
    }

    float Number() {
        const std::string_view word = Word();
        const auto number = engine::ParseFloat(word);
        if (!number) throw Failure(fmt::format("\"{}\" is not a number", word));
        return *number;
    }

    // Braces fix the order of evaluation from left to right, so the first number is x.
    engine::Vec2 Pair() { return {Number(), Number()}; }

    Driver& driver;
    std::ostream& out;
    std::string_view rest;
};

struct Command {
    std::string_view name;
    void (*run)(Line& line);
};

constexpr Command commands[] = {
    {"wait", [](Line& line) { line.driver.Wait(line.Number()); }},
    {"tap", [](Line& line) { line.driver.Tap(line.Word()); }},
    {"press", [](Line& line) { line.driver.Press(line.Word()); }},
    {"hold",
     [](Line& line) {
         // Read into locals first, because the arguments of a call are evaluated in no fixed
         // order.
         const auto stick = line.Word();
         const auto deflection = line.Pair();
         line.driver.Hold(stick, deflection, line.Number());
     }},
    {"slide",
     [](Line& line) {
         const auto slider = line.Word();
         line.driver.Slide(slider, line.Number());
     }},
    {"type",
     [](Line& line) {
         const auto input = line.Word();
         // Takes all that is left, blanks between words included; with nothing left, the input is
         // emptied.
         line.driver.Type(input, line.rest);
     }},
    {"helm",
     [](Line& line) {
         const float windAngle = line.Number();
         Autopilot pilot(line.driver);
         pilot.worksSheet = pilot.worksWeight = false;
         pilot.Helm(windAngle, line.Number());
     }},
    {"steer",
     [](Line& line) {
         const auto point = line.Pair();
         Autopilot(line.driver).SailTo(point, line.Number());
     }},
    {"race",
     [](Line& line) {
         const float seconds = line.Number();
         const bool prints = !line.rest.empty();
         // "race 60 10" prints six states, ten seconds apart. Without the second number there is
         // one sample, at the end, and it prints nothing.
         const float every = prints ? line.Number() : seconds;
         RacePilot(line.driver).Sail(seconds, every, [&] {
             if (prints) line.out << State() << std::endl;
         });
     }},
    {"monkey",
     [](Line& line) {
         const auto seed = static_cast<std::uint64_t>(engine::TruncateToInt(line.Number()));
         Monkey(line.driver, seed, line.Number());
     }},
    {"shot", [](Line& line) { line.driver.Shot(line.rest.empty() ? line.Word() : line.rest); }},
    {"state", [](Line& line) { line.out << State() << std::endl; }},
};

}  // namespace

void RunLine(Driver& driver, std::string_view text, std::ostream& out) {
    // Trimmed before the test for "#", so an indented comment is skipped too.
    Line line{driver, out, engine::Trimmed(text)};
    if (line.rest.empty() || line.rest.starts_with('#')) return;
    const std::string_view name = line.Word();
    for (const Command& command : commands) {
        if (command.name == name) return command.run(line);
    }
    throw Failure(fmt::format("there is no command \"{}\"", name));
}

}  // namespace drive
