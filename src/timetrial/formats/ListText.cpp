/*
 * Converts between numbers and the comma-separated texts that store them, one entry for each
 * number, so that lists read side by side stay aligned.
 */
#include "timetrial/formats/ListText.h"

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/math/Math.h"

namespace Kestrane::sail {

namespace {

template <class Parse>
auto ReadList(std::string_view text, Parse parse) {
    std::vector<typename decltype(parse(text))::value_type> list;
    for (const std::string_view entry : engine::Split(text, ',')) list.push_back(parse(entry).value_or(0));
    return list;
}

}  // namespace

std::vector<float> ReadNumberList(std::string_view text) {
    return ReadList(text, engine::ParseFloat);
}

std::vector<int> ReadIntegerList(std::string_view text) {
    return ReadList(text, engine::ParseInt);
}

std::string ZerosLike(std::string_view list) {
    return list.empty() ? "0" : JoinList(engine::Split(list, ','), [](std::string_view) { return '0'; });
}

std::string MetresText(float metres) {
    std::string digits = fmt::format("{:.2f}", std::abs(metres));
    if (digits.front() == '0') digits.erase(0, 1);
    // The sign is put back after rounding, so -0.004 gives ".00" and not "-.00".
    return metres < 0 && digits != ".00" ? "-" + digits : digits;
}

std::string DegreesText(float degrees) {
    // std::round settles halves first, away from zero, so 12.5 gives "13".
    return engine::NumberText(engine::RoundToInt(std::round(engine::WrapDegrees(degrees))));
}

}  // namespace Kestrane::sail
