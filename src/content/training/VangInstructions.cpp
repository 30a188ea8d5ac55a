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

constexpr float viewHeight = 270;
/// Just enough that the step passes as the last section comes into view.
constexpr float sectionHeight = (StepLearner::vangInstructionsEnd + viewHeight + 20) / std::size(sections);

}  // namespace

void BuildVangInstructions(const SailingContext& scene) {
    auto& learner = scene.Get<StepLearner>();
    const auto dialog = kit::Dialog(scene.screen[Region::Dialogs], "VangInstructions", "Twist and the vang",
                                    BIND(learner, StepLearnNext), 560);
    learner.goVangInstructions = dialog.root.Hidden();
    learner.goVangInstructionScroll = dialog.body.Gap(0);
    dialog.scroll.MaxHeight(viewHeight);

    for (const Page& section : sections) {
        auto row = kit::Row(dialog.body, "Section").Height(sectionHeight).Gap(2 * theme::space);
        AddDiagram(row, section.diagram(), 160);
        auto words = kit::Column(row, "Words").FillWidth();
        kit::Text(words, "Title", section.title, kit::Type::Heading).Tint(theme::accent);
        kit::Text(words, "What", section.task);
        kit::Text(words, "Why", section.why);
    }
}

}  // namespace content
