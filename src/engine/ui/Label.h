#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"

namespace engine::ui {

class TextLayout;

struct TextStyle {
    float size = 14;
    FontWeight weight = FontWeight::Regular;
    /// When false the text breaks only at line breaks, and what does not fit ends in an ellipsis.
    bool wraps = true;
    /// When false, tags show as typed.
    bool rich = true;

    bool operator==(const TextStyle&) const = default;
};

/// Rich text (see RichText.h). Setting the text is cheap: it is parsed and measured only when needed.
class Label : public Graphic {
public:
    Label();
    ~Label() override;

    TextStyle style;
    /// Where the text lies in its rectangle, and how its lines are aligned.
    Anchor alignment = Anchor::Left;
    /// A dark shadow that keeps light text readable over the water.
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
    Vec2 TextOrigin(const Box& inner);

    std::string text_;
    TextStyle parsedStyle_;
    std::unique_ptr<TextLayout> layout_;
};

}  // namespace engine::ui
