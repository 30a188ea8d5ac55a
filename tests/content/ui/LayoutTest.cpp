/*
 * Checks where widgets end up and what is painted for them. Boxes are read straight after a change
 * without running a frame, so asking for one has to bring the layout up to date first. Screen
 * boxes have y pointing up, with the lower left corner as their min. The painting tests go through
 * Paint and look at the vertices, the atlas or single pixels.
 */
#include "content/ui/KitTest.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"

namespace content {
namespace {

using ui::Anchor;
using Layout = KitTest;

constexpr std::string_view sentence =
    "Push the tiller away from where you want to go, and the bow turns the other way.";

TEST_F(Layout, TheCanvasIsNeverSmallerThanAPhoneAndADenseScreenOnlySharpensIt) {
    for (const glm::ivec2 size : {glm::ivec2(844, 390), {1280, 720}, {1024, 768}, {640, 300}, {3840, 1080}}) {
        engine::Screen::SetSize(size.x, size.y);
        const Vec2 plain = ui::Canvas::Size();
        // The small margin below 844 by 390 allows for rounding when the screen is scaled.
        EXPECT_TRUE(plain.x > 843.9f && plain.y > 389.9f) << size.x;
        // Three times the pixels at three times the density is the same screen to the eye, so the
        // canvas keeps its size in units.
        engine::Screen::SetSize(size.x * 3, size.y * 3, 3);
        EXPECT_NEAR(ui::Canvas::Size().x, plain.x, 0.01f);
        EXPECT_EQ(BoxOf(canvas).Size(), engine::Screen::Size());
    }
}

TEST_F(Layout, ARowSharesItsRoomAndHiddenChildrenTakeNone) {
    const auto row = kit::Row(canvas, "Row").At(Anchor::BottomLeft).Width(400).Gap(10).Pad(5);
    const auto fixed = kit::Stack(row, "Fixed").Size(70, 20);
    const auto one = kit::Stack(row, "One").FillWidth().Height(40);
    const auto two = kit::Stack(row, "Two").FillWidth(2);
    // Of the 400, padding takes 10, gaps 20 and the fixed child 70. The remaining 300 are shared 1
    // to 2, so One gets 100 and starts at 5 + 70 + 10 = 85.
    EXPECT_NEAR(BoxOf(one).min.x, 85, 0.01f);
    EXPECT_NEAR(BoxOf(one).Size().x, 100, 0.01f);
    EXPECT_NEAR(BoxOf(two).max.x, 395, 0.01f);
    // The row is 40 + 2 * 5 = 50 high, and a child of 20 is centred in it, 15 from the bottom.
    EXPECT_EQ(BoxOf(fixed).min, Vec2(5, 15));

    fixed.Hidden();
    EXPECT_EQ(BoxOf(one).min.x, 5);
    // Working out the place of a hidden widget must not disturb its visible siblings, which is why
    // One is checked again afterwards.
    EXPECT_EQ(fixed->Position(), Vec2(5, -15)) << "a hidden widget answers as if it were shown";
    EXPECT_EQ(BoxOf(one).min.x, 5);
}

TEST_F(Layout, TextWrapsToMakeRoomAndItsCardGrows) {
    const auto card = kit::Card(canvas, "Card").Flow(ui::Flow::Row).MaxWidth(260);
    const auto text = kit::Text(card, "Text", "Short");
    const auto button = kit::IconButton(card, "Close", Icon::Close, {});
    // With a short text the card is only as wide as its content; 260 is a limit and not a size.
    EXPECT_LT(BoxOf(card).Size().x, 120);

    text->SetText(sentence);
    EXPECT_EQ(BoxOf(card).Size().x, 260);
    EXPECT_LE(BoxOf(text).max.x, BoxOf(button).min.x);
    EXPECT_NEAR(BoxOf(button).max.x, BoxOf(card).max.x - theme::space, 0.01f);
    // More than three times the letter size in height means that the text has wrapped instead of
    // running on under the button.
    EXPECT_GT(BoxOf(text).Size().y, 3 * theme::bodySize);
    EXPECT_NEAR(BoxOf(card).Size().y, BoxOf(text).Size().y + 2 * theme::space, 0.01f);
}

TEST_F(Layout, GridsAndWrappedRowsBreakIntoLines) {
    for (const auto& parent : {kit::Grid(canvas, "Grid", 3), kit::Wrap(canvas, "Wrap")}) {
        // Three cells of 100 and two gaps of 10 fill the 320 exactly, so five cells make two
        // lines, 30 + 10 + 30 = 70 high. The first line is on top: the third cell is at 220, 40
        // and the fifth at 110, 0.
        parent.Width(320).Gap(10).At(Anchor::BottomLeft);
        for (int i = 0; i < 5; ++i) kit::Stack(parent, "Cell").Size(100, 30);
        EXPECT_EQ(BoxOf(parent).Size().y, 70);
        EXPECT_EQ(BoxOf(parent.Object().Child(2)).min, Vec2(220, 40));
        EXPECT_EQ(BoxOf(parent.Object().Child(4)).min, Vec2(110, 0));
    }
}

TEST_F(Layout, ALongDialogStaysOnScreenAndScrolls) {
    const auto dialog = kit::Dialog(canvas, "Help", "Help", kit::hideDialog);
    const auto done = kit::Button(dialog.footer, "Done", "Done", {});
    kit::Text(dialog.body, "Text", sentence);
    EXPECT_EQ(dialog.scroll->MaxOffset(), 0);

    for (int i = 0; i < 30; ++i) kit::Text(dialog.body, "Text", sentence);
    EXPECT_GT(dialog.scroll->MaxOffset(), 500);
    // The card stops growing at the screen height less a margin at both ends. From there on the
    // body scrolls and the footer stays in view below it.
    EXPECT_NEAR(BoxOf(dialog.card).Size().y, 390 - 2 * theme::space, 0.01f);
    EXPECT_LE(BoxOf(done).max.y, BoxOf(dialog.scroll).min.y);
    EXPECT_GT(BoxOf(done).min.y, BoxOf(dialog.card).min.y);

    Tap(ui::FindWidget("HelpClose")->Object());
    EXPECT_FALSE(dialog.root.Object().ActiveSelf());
}

TEST_F(Layout, TheTransformShiftsAndTurnsAWidgetOnTopOfItsPlace) {
    engine::Screen::SetSize(1280, 720);
    const auto dial = kit::Stack(canvas, "Dial").Size(100, 100).At(Anchor::TopRight);
    const auto needle = kit::Stack(dial, "Needle").Size(10, 100);
    // The offset of 1 puts the centre of the tip, which is 2 high, exactly on the upper edge of
    // the needle, 50 units from its middle.
    const auto tip = kit::Stack(needle, "Tip").Size(2, 2).At(Anchor::Top, 0, 1);
    needle.Object().SetLocalEuler({0, 0, 90});
    needle->SetScreenPosition({300, 200});

    // A quarter turn takes the tip from above the middle to its left. The 50 are canvas units and
    // need the scale, while the position that was set is in pixels.
    const Vec2 expected(300 - 50 * ui::Canvas::Scale(), 200);
    EXPECT_LT(glm::distance(BoxOf(tip).Centre(), expected), 0.01f);
}

using Painting = KitTest;

ui::Painter& Paint(ui::Painter& painter) {
    // The tests change widgets without running a frame, so the layout has to be renewed before
    // painting.
    ui::LayOut();
    painter.PaintScreen();
    return painter;
}

TEST_F(Painting, NothingIsDrawnOutsideAList) {
    const auto list = kit::Scroll(canvas, "List");
    list.view.Size(200, 100);
    // A turned widget has slanted edges, which have to be cut at the window just like upright
    // ones.
    kit::Spinner(list.content, "Spinner").Object().SetLocalEuler({0, 0, 30});
    for (int i = 0; i < 200; ++i) kit::Button(list.content, "Row", sentence, {});
    list.view->SetOffset(14);

    ui::Painter painter;
    const ui::Box window = BoxOf(list.view);
    const ui::Box allowed{window.min - 0.01f, window.max + 0.01f};
    // The upper limit shows that rows out of view are skipped: 200 rows with a whole sentence each
    // would give many thousands of vertices. Paint also fills the list that the loop below goes
    // through.
    EXPECT_THAT(Paint(painter).Vertices().size(), testing::AllOf(testing::Gt(100u), testing::Lt(800u)));
    for (const auto& vertex : painter.Vertices()) ASSERT_TRUE(allowed.Contains(vertex.position));
}

TEST_F(Painting, TextTurnsDarkOnAButtonThatIsTintedLight) {
    const auto button = kit::Button(canvas, "Button", "I", {});
    ui::Painter painter;
    // The label is painted after its button, so the last vertex belongs to the letter.
    EXPECT_EQ(Paint(painter).Vertices().back().color.r, 255);
    button.Tint(theme::yellowBright);
    EXPECT_LT(Paint(painter).Vertices().back().color.r, 40);
}

TEST_F(Painting, AFullAtlasIsClearedOrGrownWithoutLosingAPicture) {
    const auto addPicture = [&] {
        return kit::Picture(canvas, "Disc", ui::Picture({380, 380}).Circle({0, 0}, 20, theme::white));
    };
    ui::Painter painter;
    const int startSize = painter.GetAtlas().Size();
    // Only one picture is visible at a time, so the atlas can drop the hidden ones and has no
    // reason to grow.
    for (int i = 0; i < 10; ++i) {
        const auto picture = addPicture();
        EXPECT_EQ(Paint(painter).Vertices().size(), 4u);
        picture.Hidden();
    }
    EXPECT_EQ(painter.GetAtlas().Size(), startSize);

    // Now ten pictures are needed in the same frame. With four vertices each, 40 means that none
    // was left out.
    for (int i = 0; i < 10; ++i) addPicture();
    EXPECT_EQ(Paint(painter).Vertices().size(), 40u);
}

TEST_F(Painting, APictureHasItsOriginInTheMiddleAndYUp) {
    const auto picture =
        ui::Picture({10, 10}).Wedge({0, 0}, 5, 0, 90, {1, 0, 0, 1}).Line({-4, -4}, {-1, -4}, 1, {0, 0, 1, 0.5f});
    // Ten units on 40 pixels make 4 pixels a unit with the origin at pixel 20. Pixel 28, 28 is
    // thus about 2.1, 2.1, inside the wedge, and row 4 is about -3.9, on the line.
    const ui::Bitmap bitmap = ui::RasterizePicture(picture, 40, 40);
    const auto at = [&](int x, int y) { return glm::ivec4(bitmap.pixels[static_cast<std::size_t>(y) * 40 + x]); };
    EXPECT_EQ(at(28, 28), glm::ivec4(255, 0, 0, 255));
    // Colours are stored multiplied by their alpha, so full blue at half opacity has 127 in both
    // places.
    EXPECT_EQ(at(10, 4), glm::ivec4(0, 0, 127, 127));
    EXPECT_EQ(at(12, 28), glm::ivec4(0));
}

}  // namespace
}  // namespace content
