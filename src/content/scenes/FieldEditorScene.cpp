/*
 * Lays out a small editor for one field of a stored document: pick the address, read the field,
 * change its text and save it. The address consists of a collection, a document and a field name.
 * The widgets call into one FireUpMenus component and also leave their handles in it, so it is
 * created before anything is bound.
 */
#include "content/scenes/FrontScenes.h"
#include "content/screens/FrontScreen.h"
#include "online/front/FireUpMenus.h"

namespace content {
namespace {

constexpr int maxIdLength = 100;

// The starting text is set without notifying, so that filling in a default does not count as an
// edit.
Handle<ui::TextInput> IdInput(kit::Parent row, kit::Name name, std::string_view caption, std::string_view text) {
    auto input = kit::Input(kit::Field(row, caption).FillWidth(), name, caption);
    input->characterLimit = maxIdLength;
    input->SetTextWithoutNotify(text);
    return input;
}

}  // namespace

void BuildFieldEditorScene() {
    auto& editor = GameObject::Create("ScriptsFieldEditor").AddComponent<FireUpMenus>();
    const FrontScreen screen(FrontScreen::Title::Small, 720);
    auto card = screen.AddCard("FieldEditor", kit::Surface::Paper);

    // Aligned to the end so that the Read button, which has no caption, lines up with the inputs
    // and not with their captions.
    auto address = kit::Row(card, "Address").AlignItems(kit::Align::End);
    editor.tMP_Folder = IdInput(address, "InFolder", "Collection", "NewsVer");
    editor.tMP_Doc = IdInput(address, "InDocument", "Document", "NewsVerCurr");
    editor.tMP_DropFieldName =
        kit::Dropdown(kit::Field(address, "Field").FillWidth(1.2f), "DropField",
                      {"newsAnd",         "newsIOS",        "whyUpgradeNewsAnd", "whyUpgradeNewsIOS", "flVerCurrentAnd",
                       "flVerCurrentIOS", "flVerMinAnd",    "flVerMinIOS",       "maxResultsToShow",  "usr_Status",
                       "BadWordsDet",     "TTDropChoices",  "StrButAll",         "StrButBasics",      "StrButTactics",
                       "StrButWindTide",  "StrButBigBoats", "TTDefaultID",       "TTChallengeID",     "TTInstructions"},
                      BIND(editor, DropDownChanged));
    kit::Button(address, "ButRead", "Read", Icon::Download, BIND(editor, ReadField));

    editor.tMP_InFieldData = kit::TextArea(card, "InFieldData", "The field's text", 150);
    // Attached after creation, since the text area is built without a handler, unlike the dropdown
    // above.
    editor.tMP_InFieldData->onValueChanged.Add(BIND(editor, OnTextChange));

    auto footer = kit::Row(card, "Footer");
    // Shows the order of work as a hint at first. The editor holds the handle and can write its
    // responses over it.
    editor.txtResponse = kit::Text(footer, "Response", "Read a field, change it, then save it.").FillWidth();
    kit::Button(footer, "ButSave", "Save", Icon::Save, BIND(editor, UpdateField), kit::Tone::Success);

    screen.AddTool("ButBack", "Back", Icon::ArrowBack, BIND(editor, BackButton));
}

}  // namespace content
