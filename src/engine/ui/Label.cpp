/*
 * Measures text for the layout and paints it line by line, with an optional halo, ellipsis and
 * caret. All of it works on one cached TextLayout: Parsed builds it from the text and style, and
 * LinesFor breaks it to a width. The const helpers read that cache directly, so LinesFor must have
 * run for the current width before they are called, as Paint and CaretAt do.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"

namespace engine::ui {
namespace {

constexpr char32_t ellipsis = 0x2026;
constexpr float caretWidth = 1.5f;
constexpr Color shadowColor = Color::Hex(0x0A1D35, 0.8f);
constexpr Vec2 shadowOffset{0, -0.4f};
/// In text sizes: a longer word is broken rather than let it widen its panel.
constexpr float longestKeptWord = 9;

}  // namespace

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout_.reset();
    InvalidateLayout();
}

TextLayout& Label::Parsed() {
    // The style is a public field that can change without notice, so it is compared on each use; a
    // change of text has already dropped the cache.
    if (!layout_ || layout_->Style() != style) layout_.emplace(text_, style);
    return *layout_;
}

const TextLayout& Label::LinesFor(float width) {
    TextLayout& layout = Parsed();
    layout.Break(width);
    return layout;
}

float Label::NaturalWidth() {
    return Parsed().NaturalWidth();
}

float Label::LeastWidth() {
    // At text size 10 a word 120 wide asks for only 90.
    return std::min(Parsed().WidestWord(), style.size * longestKeptWord);
}

float Label::HeightFor(float width) {
    return LinesFor(width).Height();
}

Vec2 Label::LineOrigin(const Box& inner, const TextLayout::Line& line) const {
    const Vec2 anchor = AnchorPoint(alignment);
    const Vec2 spare = inner.Size() - Vec2(line.width, layout_->Height());
    // Spare width is held at zero, so a line that is too wide starts at the left edge. Spare
    // height may be negative: text 20 too tall and anchored in the middle starts 10 above the box.
    return Vec2(inner.min.x + std::max(spare.x, 0.0f) * anchor.x, inner.max.y - spare.y * (1 - anchor.y)) + scroll_;
}

Box Label::CaretBox(const Box& inner) const {
    const TextLayout::Line& line = layout_->LineOf(*caret);
    const Vec2 top = LineOrigin(inner, line) + Vec2(layout_->OffsetOf(*caret), -line.top);
    return {top - Vec2(0, line.height), top + Vec2(caretWidth, 0)};
}

void Label::KeepCaretInView(const Box& inner) {
    const Vec2 overflow =
        glm::max(Vec2(style.wraps ? 0 : layout_->NaturalWidth() + caretWidth, layout_->Height()) - inner.Size(), 0.0f);
    if (caret) {
        const Box box = CaretBox(inner);
        // The caret box already includes the present scroll, so this adds just the shift that
        // brings it back inside. A caret 5 past the right edge moves the text 5 to the left.
        scroll_ += glm::max(inner.min - box.min, 0.0f) - glm::max(box.max - inner.max, 0.0f);
    }
    // Text moves left (negative x) and up (positive y) by no more than it overflows, so no empty
    // space opens once the text shrinks. Without a caret the scroll returns to zero.
    scroll_ = caret ? Vec2(Clamp(scroll_.x, -overflow.x, 0), Clamp(scroll_.y, 0, overflow.y)) : Vec2(0);
}

std::size_t Label::CaretAt(Vec2 localPoint) {
    const Box inner = InnerBox(Rect::Of(Object()));
    const TextLayout& layout = LinesFor(inner.Size().x);
    const TextLayout::Line& line = layout.LineAt(LineOrigin(inner, layout.Lines().front()).y - localPoint.y);
    return layout.IndexAt(line, localPoint.x - LineOrigin(inner, line).x);
}

void Label::Paint(Painter& painter, const Box& /*box*/, const Box& inner) {
    const TextLayout& layout = LinesFor(inner.Size().x);
    // Must follow LinesFor, since the caret's place depends on the line breaks, and precede the
    // loop, since each line's origin includes the scroll.
    KeepCaretInView(inner);
    const Color color = ColorOn(painter.OnLightBackdrop());
    for (const TextLayout::Line& line : layout.Lines()) {
        const Vec2 origin = LineOrigin(inner, line);
        if (!painter.IsVisible({origin - Vec2(0, line.top + line.height), origin + Vec2(line.width, -line.top)}))
            continue;
        const bool cut = !style.wraps && !caret && line.width > inner.Size().x + 1;
        const Vec2 pen = origin - Vec2(0, line.Baseline());
        const float room = cut ? inner.Size().x : Rect::unbounded;
        if (shadow)
            PaintLine(painter, line, pen + shadowOffset, room, shadowColor.WithAlpha(shadowColor.a * color.a), true);
        PaintLine(painter, line, pen, room, color, false);
    }
    if (caret) painter.Panel(CaretBox(inner), 0, color);
}

void Label::PaintLine(Painter& painter, const TextLayout::Line& line, Vec2 pen, float room, Color color,
                      bool halo) const {
    // Room for the ellipsis is set aside beforehand. With a room of 100 and an ellipsis 8 wide,
    // the first glyph that would pass 92 is replaced by it.
    const float end = pen.x + room - font::Advance(ellipsis, style.weight) * style.size;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const auto& [character, weight, advance] = layout_->Glyphs()[i];
        const bool tagged = !halo && character.color;
        // A tag's colour fades with the label: alpha 0.5 on a label at 0.5 gives 0.25. The halo
        // ignores tags and keeps its own colour.
        const Color ink = tagged ? character.color->WithAlpha(character.color->a * color.a) : color;
        if (pen.x + advance > end) return painter.Glyph(pen, ellipsis, style.weight, style.size, ink, halo);
        // Centres a glyph in a wider advance: one 4 wide in an advance of 6 is moved by 1.
        const float inset =
            style.evenDigits ? (advance - font::Advance(character.code, weight) * character.size) / 2 : 0;
        painter.Glyph(pen + Vec2(inset, 0), character.code, weight, character.size, ink, halo);
        pen.x += advance;
    }
}

}  // namespace engine::ui
