#pragma once

#include <iosfwd>
#include <string_view>

namespace drive {

class Driver;

/// Carries out one line of a script, writing what it prints to `out`. Blank lines and those that start with "#" do
/// nothing. Throws Failure.
void RunLine(Driver& driver, std::string_view line, std::ostream& out);

}  // namespace drive
