/*
 * Builds one hidden card in which the lesson on twist scrolls, from a constant table with an entry
 * for each section. The learner gets handles to the card and to the scrolling content, and its own
 * constant for the end of the instructions sets how tall the sections are. Text and order can
 * change in the table alone, since the height is worked out again from the number of entries.
 */
#include "content/training/Diagrams.h"
#include "content/training/LessonPages.h"
#include "content/training/Training.h"
#include "game/training/StepLearner.h"

namespace content {
namespace {

using namespace diagram;

// clang-format off
constexpr Page sections[] = {
    {[] { return Twist(0.6f); }, "What twist is",
     "Seen from astern, the top of a sail stands further out than its boom. That is <b>twist</b>.",
     "Scroll to the end to finish this step."},
    {Flag, "Why a sail needs some",
     "The water slows the wind near the surface, so it blows harder aloft, and meets the top of a moving sail from <b>further aft</b>.",
     "With the right twist, every height of the sail meets the wind at its best angle."},
    {Vang, "The vang",
     "The <b>vang</b>, or kicker, is the tackle from the foot of the mast to the boom. It holds the boom down against the lift of the sail.",
     "Drag its stick <b>down</b> to pull it on, and <b>up</b> to let it off."},
    {[] { return Twist(0.1f); }, "Vang on",
     "The boom comes down and the back edge of the sail, the <b>leech</b>, closes.",
     "You get more power and can point higher, but the boat heels more."},
    {[] { return Twist(1); }, "Vang off",
     "The boom rises and the top of the sail falls away, spilling wind where it has the most leverage.",
     "The boat stands up and is easier to steer, but has less drive."},
    {[] { return Trim(-48, Sheet::PullIn); }, "The sheet does it too",
     "When the boom is right in, pulling the mainsheet can only pull it <b>down</b>.",
     "Close-hauled the sheet sets the twist. As soon as you ease it, the vang takes over."},
    {Telltales, "Read the leech ribbons",
     "The <b>yellow ribbons</b> on the leech stream aft while the air leaves the sail cleanly.",
     "If they curl behind the sail, the leech is too tight and has stalled: <b>ease the vang</b>."},
    {Hiking, "Light wind, fresh wind",
     "Light air stalls easily, so carry <b>more twist</b>. In a moderate breeze, close the leech for power.",
     "When you can no longer hold the boat flat, let the top twist off again."},
    {IconOf<Icon::CheckCircle>, "Now try it", "The next four steps take you through each setting.", ""},
};
// clang-format on

// The card stands where every other lesson's does, under the lesson bar, and scrolls in place.
constexpr float viewHeight = 130;
/// Just enough that the step passes as the last section comes into view.
constexpr float sectionHeight = (StepLearner::vangInstructionsEnd + viewHeight + 20) / std::size(sections);

}  // namespace

void BuildVangInstructions(const SailingContext& scene) {
    using kit::Type;
    auto& learner = scene.Get<StepLearner>();
    auto card = kit::Card(scene.screen[Region::Card], "VangInstructions", kit::Surface::Paper)
                    .At(kit::Anchor::Top)
                    .FillWidth()
                    .Pad(9, 8)
                    .Gap(5)
                    .Hidden();
    learner.goVangInstructions = card;
    kit::Text(card, "Heading", "Twist and the vang", Type::Heading);
    // The view is the fixed window, viewHeight tall, and the content is the long column that moves
    // behind it.
    const kit::ScrollParts scroll = kit::Scroll(card, "VangInstructionsScroll");
    scroll.view.FillWidth().Height(viewHeight);
    // The gap must stay at 0. Nine sections of sectionHeight add up to vangInstructionsEnd + 130 +
    // 20, so with the 130 of the view taken off, the content can scroll 20 past the end mark. Gaps
    // between sections would add to that distance and put the mark too early.
    learner.goVangInstructionScroll = scroll.content.Gap(0);

    for (const Page& section : sections) {
        // The height is the same however long the text is, so a longer entry has to fit in it or
        // sectionHeight no longer describes the layout.
        auto column = kit::Column(scroll.content, "Section").Height(sectionHeight).Gap(5);
        kit::Text(column, "Title", section.title).Bold().Tint(theme::accent);
        auto head = kit::Row(column, "Head").Gap(9);
        AddDiagram(head, section.diagram(), 80);
        // Of an entry's strings, the second goes beside the diagram and the third runs below at
        // full width; the third may be empty, as in the last entry.
        kit::Text(head, "What", section.task, Type::Small).FillWidth();
        kit::Text(column, "Why", section.why, Type::Small);
        // Takes up the height left over, which pushes the divider to the foot of the section.
        kit::Spacer(column);
        // Tells the last entry by its address, so the loop variable has to be a reference: a copy
        // would never match, and the last section would get a divider too.
        if (&section != &sections[std::size(sections) - 1]) kit::Divider(column);
    }
}

}  // namespace content
