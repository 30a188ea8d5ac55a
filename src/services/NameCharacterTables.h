#pragma once

#include <span>

namespace services::tables {

/// Inclusive ranges of code points, in order.
struct CodeRange {
    char32_t first, last;
};

extern const std::span<const CodeRange> blanks;
extern const std::span<const CodeRange> hidden;
extern const std::span<const CodeRange> undefined;
extern const std::span<const CodeRange> marks;
extern const std::span<const CodeRange> drawn;

/// The most marks that a character holds in its canonical decomposition.
constexpr int mostDecomposedMarks = 3;

struct Decomposition {
    char32_t code;
    /// Those in use first, then zeros.
    char32_t marks[mostDecomposedMarks];
};

/// In order of code.
extern const std::span<const Decomposition> decompositions;

}  // namespace services::tables
