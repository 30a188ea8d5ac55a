/*
 * Holds the words and drawings of the lessons and lays them out as cards. PageOfStep and PageOfLeg
 * look up a constant Page by number, and AddPageCard turns any Page, including those of the drills
 * and demonstrations, into a hidden card. A Page stores its drawing as a plain function, so
 * nothing is drawn until a card or a change of lesson asks for it. Lambdas without captures fill
 * in the angles and other arguments, since they convert to such a function. The table of steps is
 * matched to the lessons by position alone.
 */
#include "content/training/LessonPages.h"

#include "content/training/Diagrams.h"
#include "game/training/StepLearner.h"

namespace content {
namespace {

using namespace diagram;

// clang-format off
constexpr Page pages[] = {
    /*  1 */ {MooredBoats, "Find the wind", "",
              "A moored boat swings until its <b>bow points into the wind</b>. Slide to point the same way."},
    /*  2 */ {Flag, "Find the wind", "",
              "A flag streams <b>away</b> from the wind, so point the arrow the opposite way."},
    /*  3 */ {Ripples, "Find the wind", "",
              "Ripples lie <b>across</b> the wind and bow away from it. Point into their hollow side."},
    /*  4 */ {IconOf<Icon::School>, "Lesson buttons", "Tap <b>Next</b> to cast off.",
              "The buttons at the top take you <b>Back</b> a step, <b>Repeat</b> this one from its start, or go on to the <b>Next</b>, whenever you like."},
    /*  5 */ {[] { return Turn(-150, -90); }, "Reaching", "",
              "Drag the rudder stick, bottom left. The bow turns <b>away</b> from the side you push the tiller to."},
    /*  6 */ {[] { return Turn(-150, -90); }, "Heading up", "",
              "Push the tiller <b>towards the sail</b> to turn towards the wind. Centre it when the wind is abeam."},
    /*  7 */ {[] { return Turn(-20, -90); }, "Bearing away", "",
              "Too close to the wind, the sail flaps. Pull the tiller <b>away from the sail</b> until it fills."},
    /*  8 */ {Tack, "Tacking", "",
              "Push the tiller <b>towards the sail</b> and hold it there until the sail fills on the other side."},
    /*  9 */ {Tack, "Tacking", "",
              "Keep your speed up: it carries you through the <b>no-go zone</b>, where the sail cannot pull."},
    /* 10 */ {Gybe, "Gybing", "",
              "Pull the tiller <b>away from the sail</b> until the wind crosses the stern and the boom swings over. Duck!"},
    /* 11 */ {[] { return Trim(-90, Sheet::PullIn); }, "The mainsheet", "",
              "Drag the sheet stick, bottom right, the way you want the boom to go. Stop when the sail <b>just fills</b>."},
    /* 12 */ {[] { return Trim(-90, Sheet::EaseOut); }, "Easing out", "",
              "The sheet is your throttle. Let it out and the sail <b>spills the wind</b>: the boat slows and comes upright."},
    /* 13 */ {Luffing, "Luffing", "",
              "An eased sail caves in at its front edge, the <b>luff</b>. Pull in until it is one smooth curve."},
    /* 14 */ {[] { return Trim(-120, Sheet::EaseOut); }, "Too tight", "",
              "A sail that is too far in looks full, yet it is <b>stalled</b>. Ease until it starts to luff, then pull in a touch."},
    /* 15 */ {IconOf<Icon::Speed>, "The progress bar", "Watch the bar fill.",
              "In the next lessons it fills for as long as you sail well. A <b>full bar</b> is a pass."},
    /* 16 */ {Chase, "Chase the yellow tail", "Sail in the <b>yellow tail</b> behind the boat ahead.",
              "Steer to stay in it. Trim the sail to catch up, and ease it if you come too close."},
    /* 17 */ {[] { return PointOfSail(-175); }, "Running", "Steer until the wind is <b>behind</b> you. Let the sail <b>right out</b>.",
              "Dead downwind the sail is simply pushed, so spread it square across the wind."},
    /* 18 */ {[] { return PointOfSail(-90); }, "Beam reach", "Put the wind <b>across</b> the boat, with the sail <b>half out</b>.",
              "This is the fastest point of sail. Trim until both telltales stream aft."},
    /* 19 */ {[] { return PointOfSail(-48); }, "Close-hauled", "Pull the sail <b>right in</b> and steer along the green arrow.",
              "About 45° off the wind is as close as a boat can sail. Inside the red <b>no-go zone</b> it stops."},
    /* 20 */ {PointsOfSail, "Look to windward", "<b>Drag the water</b> sideways until you look into the wind.",
              "Your next gust comes from the side away from the sail. Look there often: darker water is more wind."},
    /* 21 */ {[] { return Beat(0); }, "Beating", "Head up until you are <b>close-hauled</b>, at the yellow target.",
              "No boat sails straight into the wind. To get there you <b>zigzag</b>. The sail trims itself this time."},
    /* 22 */ {[] { return Beat(0); }, "A longer beat", "Pull the sail <b>right in</b> and head up to the yellow target.",
              "Now the sheet is yours too. Keep it in, and steer to keep both telltales streaming."},
    /* 23 */ {Telltales, "Telltales", "These ribbons show how the air flows. <b>Both streaming</b> is perfect.",
              "Windward one lifts: pull in, or bear away. Leeward one droops: ease, or head up."},
    /* 24 */ {Telltales, "Telltales: reaching", "Hold your course and <b>trim the sail</b> until both stream.",
              "Windward one lifts: <b>pull in</b>. Leeward one droops: <b>ease out</b>. Keep them flying to fill the bar."},
    /* 25 */ {[] { return PointOfSail(-175); }, "Telltales: running", "Bear away to a <b>run</b> and let the sail <b>right out</b>.",
              "With the wind behind, no air flows round the sail. The telltales hang limp, and you can ignore them."},
    /* 26 */ {[] { return PointOfSail(-48); }, "Telltales: upwind", "Sheet right in, then <b>steer</b> to keep both streaming.",
              "Windward one lifts: <b>bear away</b>. Leeward one droops: <b>head up</b>."},
    /* 27 */ {[] { return Turn(-70, -45); }, "Shifting wind", "Stay close-hauled while the wind <b>shifts</b>.",
              "Real wind is never steady. Follow each shift with small moves of the tiller, by the telltales."},
    /* 28 */ {Halyard, "Drop the sail", "Let the sail <b>flap</b>, then drag the halyard stick down.",
              "A full sail jams in its track. Ease the sheet or head into the wind first."},
    /* 29 */ {Mooring, "Pick up a mooring", "Stop at the <b>pink mark</b> with the sail down.",
              "Follow the track, turn <b>into the wind</b> to slow down, and drop the sail as you arrive."},
    /* 30 */ {[] { return Pontoon(3); }, "Come alongside", "Stop beside the <b>pontoon</b> with the sail down.",
              "The wind is your only brake. Come in slowly, turn <b>into it</b> alongside, and do not touch."},
    /* 31 */ {[] { return Pontoon(1); }, "A shorter pontoon", "Come alongside again, without the track.",
              "Aim downwind of it, and use the sheet for speed: <b>ease</b> to slow, <b>pull in</b> to keep steering."},
    /* 32 */ {[] { return Pontoon(0); }, "A tight berth", "Stop beside the short pontoon, sail down.",
              "Judge how far the boat glides. Too fast? Bear away early and <b>go round again</b>."},
    /* 33 */ {Leeway, "The centreboard", "Drag the centreboard stick <b>up</b>, and watch the boat slide.",
              "The board grips the water and turns the sail's sideways push into drive. The slide is called <b>leeway</b>."},
    /* 34 */ {Beach, "Land on a beach", "Follow the track and <b>stop</b> in the shallows.",
              "Turn into the wind or drop the sail to slow down, and <b>raise the board</b> before it hits the sand."},
    /* 35 */ {WeightForward, "Light wind", "Build your speed to <b>1.3 knots</b>.",
              "Sit <b>forward</b> to lift the stern clear, and let the boat lean a little. Bear away, ease the sail and steer gently."},
    /* 36 */ {Hiking, "Fresh wind", "Build your speed to <b>4.6 knots</b>.",
              "<b>Hike out</b> to windward: a flat boat is a fast boat. Bear away to a reach, and ease the sheet if she heels."},
    /* 37 */ {Vang, "Twist and the vang", "", ""},
    /* 38 */ {[] { return Twist(0.1f); }, "Vang on", "Drag the vang stick <b>down</b> until the vang is hard on.",
              "The boom comes down and the back edge of the sail, the <b>leech</b>, closes: more power, and more heel."},
    /* 39 */ {[] { return Twist(0); }, "Sheet tension", "Pull the sheet <b>right in</b>, and keep on pulling.",
              "Once the boom is in, the sheet pulls it <b>down</b> and does the vang's work. Too much stalls the leech."},
    /* 40 */ {[] { return Twist(1); }, "Twist off", "Drag the vang stick <b>up</b>, and ease the sheet.",
              "The boom rises and the top of the sail <b>twists open</b>, spilling the wind that heels you most."},
    /* 41 */ {[] { return Twist(0.5f); }, "Just right", "Set the vang <b>half on</b> and sail close-hauled.",
              "Both telltales and the yellow leech ribbons should stream. If the ribbons curl behind the sail, ease the vang."},
};

// The later legs of a beat, for which the step number stays the same while the instructions
// change. There is no entry for the first leg, because the step's own page covers it. The first
// entry is therefore leg 2 and the second leg 3. Unlike the table of steps, this one has no check
// on its length, so a new leg needs an entry here and a card in BuildCards.
constexpr Page legs[] = {
    {Tack, "Now tack", "Turn <b>through the wind</b> and settle close-hauled on the other side.",
     "The chequered marker lies dead upwind. Tack when you can fetch it, and steer for the new target."},
    {[] { return Beat(1); }, "To the marker", "Sail to the <b>chequered marker</b>.",
     "Stay close-hauled. When the marker comes abeam, tack again and you will point at it."},
};
// clang-format on
static_assert(std::size(pages) == StepLearner::lastStep);

}  // namespace

// Steps count from 1 and the array from 0, so step 1 reads pages[0] and step 41 reads pages[40].
// The range is not checked: 0, or the number after the last step, would read outside the array, so
// a caller must first make sure that a lesson is on, as LessonExtras does. The reference stays
// valid for as long as the program runs, since the table is static.
const Page& PageOfStep(int step) {
    return pages[step - 1];
}

// Takes 2 or 3 and nothing else: leg 2 reads legs[0] and leg 3 reads legs[1], while leg 1 would
// give index -1. The reference is to static data, so it may be kept.
const Page& PageOfLeg(int leg) {
    return legs[leg - 2];
}

// Lays out a page as a row with the drawing at the left and the title above the task at its right,
// and the reasons below across the full width. The parts are returned along with the card, so that
// a caller can hand the task label to the game or change the words later. The page is read during
// the call only; a temporary one will do, as for the "Passed" card.
PageCard AddPageCard(kit::Parent corner, kit::Name name, const Page& page) {
    using kit::Type;
    // Hidden from the start, so a caller can build all its cards in the same corner and leave it
    // to the game to show the one it needs.
    auto card = kit::Card(corner, name, kit::Surface::Paper).At(kit::Anchor::Top).FillWidth().Pad(9, 8).Gap(5).Hidden();
    auto head = kit::Row(card, "Head").Gap(9).AlignItems(kit::Align::Centre);
    // The figure is made even when there is no drawing, so the returned handle refers to a real
    // widget in either case.
    auto figure = kit::Stack(head, "Figure");
    // A null function means a page without a drawing. Calling it unchecked would be undefined, and
    // the test costs nothing for the pages in the tables, which all have one. The Picture it
    // returns is a temporary that lives until the end of this statement.
    if (page.diagram) AddDiagram(figure, page.diagram());
    auto words = kit::Column(head, "Words").Gap(2).FillWidth();
    // The order in these braces does real work. Braces evaluate their contents from left to right,
    // so the title is created before the task and stands above it; as arguments in an ordinary
    // call the order would be unspecified. An empty task or reason still gets its label, which is
    // what lets the game write the task of a page that leaves it blank.
    return {card, figure, kit::Text(words, "Title", page.title).Bold().Tint(theme::accent),
            kit::Text(words, "Task", page.task, Type::Small), kit::Text(card, "Why", page.why, Type::Small)};
}

// Sets the same size for width and height, which suits the square drawings. A drawing 100 units
// wide shown at the default 72 is scaled by 0.72, so details much finer than a unit are easily
// lost.
kit::Widget<ui::Image> AddDiagram(kit::Parent parent, const ui::Picture& diagram, float size) {
    return kit::Picture(parent, "Diagram", diagram).Size(size, size);
}

// Gives pages about buttons and menus a drawing with the same 100 unit square as the sailing
// diagrams, so both fit a card alike. IconOf wraps it in a function without parameters, one for
// each icon, because that is the form a Page stores.
ui::Picture IconDiagram(Icon icon) {
    ui::Picture picture({100, 100});
    // The box goes in first and the symbol over it; the other way round the box would cover the
    // symbol. The symbol is drawn as text, from the character that kit::IconText gives for the
    // icon, and at size 60 it leaves a border of blue around it.
    picture.RoundedBox({0, 0}, {100, 100}, 14, theme::blueDull).Text({0, 0}, kit::IconText(icon), 60, theme::white);
    return picture;
}

}  // namespace content
