#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

/// Rich text (see RichText.h). Setting the text is cheap: it is parsed and measured only when needed.
class Label : public Graphic {
public:
    TextStyle style;
    /// Where the text lies in its rectangle, and how its lines are aligned.
    Anchor alignment = Anchor::Left;
    /// A dark halo that keeps light text readable over the water.
    bool shadow = false;
    /// The character before which a caret shows and which is kept in view. Set by `TextInput`.
    std::optional<std::size_t> caret;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    /// The text broken into lines of at most that width.
    const TextLayout& LinesFor(float width);
    /// The caret position nearest to a point in the rectangle's own coordinates.
    std::size_t CaretAt(Vec2 localPoint);

    float NaturalWidth() override;
    float LeastWidth() override;
    float HeightFor(float width) override;
    void Paint(Painter& painter, const Box& box, const Box& inner) override;

private:
    TextLayout& Parsed();
    /// The left end of the line, at the top of the whole text.
    Vec2 LineOrigin(const Box& inner, const TextLayout::Line& line) const;
    Box CaretBox(const Box& inner) const;
    void KeepCaretInView(const Box& inner);
    /// Ends in an ellipsis at the end of `room`.
    void PaintLine(Painter& painter, const TextLayout::Line& line, Vec2 pen, float room, Color color, bool halo) const;

    std::string text_;
    std::optional<TextLayout> layout_;
    Vec2 scroll_{};
};

}  // namespace engine::ui
