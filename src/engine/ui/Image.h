#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"

namespace engine::ui {

/// A rounded panel in the graphic's colour or, when it has one, a picture tinted by that colour.
class Image : public Graphic {
public:
    /// Capped at half the shorter side, so a large radius gives a pill or a disc.
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor{1, 1, 1, 0.2f};
    /// How far a soft shadow reaches around the panel.
    float shadow = 0;

    /// The picture keeps its proportions and is centred.
    void SetPicture(PictureRef picture);
    const PictureRef& GetPicture() const { return picture_; }

    float NaturalWidth() override;
    float LeastWidth() override;
    float HeightFor(float width) override;
    void Paint(Painter& painter, const Box& box, const Box& inner) override;

private:
    PictureRef picture_;
};

}  // namespace engine::ui
