/*
 * Reports a picture's size to the layout and paints either that picture or a rounded panel.
 * Without a picture the size queries return 0, so a panel gets its size from its lengths and its
 * children. Painting a panel also records its colour as the backdrop, which graphics painted later
 * can consult for their own colour; a picture leaves the backdrop as it was.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"

namespace engine::ui {
namespace {

constexpr Color shadowColor = Color::Hex(0x041224, 0.3f);

}  // namespace

void Image::SetPicture(PictureRef picture) {
    picture_ = std::move(picture);
    InvalidateLayout();
}

float Image::NaturalWidth() {
    if (!picture_) return 0;
    const Length& height = Rect::Of(Object()).height;
    const Vec2 size = picture_->Size();
    // A 200 by 100 picture at a fixed height of 50 is 100 wide.
    return height.kind == Length::Kind::Fixed ? size.x * height.value / size.y : size.x;
}

float Image::LeastWidth() {
    return Rect::Of(Object()).width.kind == Length::Kind::Fit ? NaturalWidth() : 0;
}

float Image::HeightFor(float width) {
    if (!picture_) return 0;
    const Vec2 size = picture_->Size();
    // Being stretched across a column does not enlarge a picture; being given a width does.
    const bool mayGrow = Rect::Of(Object()).width.kind != Length::Kind::Fit;
    return size.y * (mayGrow ? width : std::min(width, size.x)) / size.x;
}

void Image::Paint(Painter& painter, const Box& box, const Box& inner) {
    const Color color = ColorOn(painter.OnLightBackdrop());
    if (picture_) {
        const Vec2 fits = inner.Size() / picture_->Size();
        // The tighter axis sets the scale: 200 by 100 in a 100 by 100 box is halved.
        const Vec2 half = picture_->Size() * std::min(fits.x, fits.y) / 2.0f;
        return painter.Drawing({inner.Centre() - half, inner.Centre() + half}, picture_, color);
    }
    if (shadow > 0) painter.Panel(box, cornerRadius, shadowColor, PanelShape::Kind::Shadow, shadow);
    painter.Panel(box, cornerRadius, color);
    if (borderWidth > 0) painter.Panel(box, cornerRadius, borderColor, PanelShape::Kind::Border, borderWidth);
    painter.SetBackdrop(color);
}

}  // namespace engine::ui
