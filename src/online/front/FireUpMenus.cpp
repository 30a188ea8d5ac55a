/*
 * Reads one text field of a document into an input and writes the edited text back. A save goes to
 * the address and field name remembered from the read, not to what the inputs name by then. The
 * read also prepares the raised edit count that the save writes.
 */
#include "online/front/FireUpMenus.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Widgets.h"
#include "services/documents/Documents.h"

namespace Kestrane::sail {
namespace {

using engine::ReplaceAll;
using services::Documents;

constexpr int editCountStep = 10;

}  // namespace

// The field to save into changes only with the text, once a read has succeeded.
void FireUpMenus::ReadField() {
    const services::Path address{tMP_Folder->Text(), tMP_Doc->Text()};
    const std::string fieldName = tMP_DropFieldName->SelectedText();
    // Cleared before the request, so that UpdateField refuses to save while the read is under way
    // or after it has failed.
    docRef_ = {};
    Documents::Get(this, address, [this, address, fieldName](const services::Snapshot& document) {
        if (!document.exists) {
            docRef_ = {};
            return txtResponse->SetText(" *** Read Failed");
        }
        docRef_ = address;
        strFieldName_ = fieldName;
        ShowField(document.fields);
    });
}

void FireUpMenus::ShowField(const services::Table& document) {
    if (document.Has(strFieldName_)) {
        tMP_InFieldData->SetTextWithoutNotify(ReplaceAll(document.Text(strFieldName_), "^", "^<br>"));
    }
    if (document.Has("usr_Count")) {
        // The cap comes before the addition, so the sum cannot overflow: a stored 40 gives 50, and
        // the largest int stays as it is.
        usr_Count =
            std::min(document.Int("usr_Count"), std::numeric_limits<int>::max() - editCountStep) + editCountStep;
    }
    txtResponse->SetText(" *** new data Loaded");
}

void FireUpMenus::OnTextChange() {
    const std::string& text = tMP_InFieldData->Text();
    // A line end typed last closes an entry. If the entry already ended in a separator, the
    // doubled one is reduced to one.
    if (text.ends_with('\n'))
        tMP_InFieldData->SetTextWithoutNotify(ReplaceAll(ReplaceAll(text, "\n", "^<br>"), "^^", "^"));
    txtResponse->SetText(" *** Save when ready");
}

void FireUpMenus::UpdateField() {
    if (docRef_.Steps().empty()) return txtResponse->SetText(" *** Not saved: read a document first");

    std::string updateData = ReplaceAll(tMP_InFieldData->Text(), "\n", "<br>");
    // Undoes the display form: up to two breaks right after a separator are dropped, while breaks
    // elsewhere are stored.
    updateData = ReplaceAll(ReplaceAll(updateData, "^<br><br>", "^<br>"), "^<br>", "^");
    services::Table fields{{"usr_Count", usr_Count}};
    fields[strFieldName_] = updateData;
    Documents::Update(this, docRef_, std::move(fields), [this](const services::Status& status) {
        txtResponse->SetText(status.Ok() ? " *** Data updated"
                                         : " *** Not saved: " + ui::EscapeRichText(status.reason));
    });
}

void FireUpMenus::BackButton() {
    Scenes::Load(SceneIndex::welcome);
}

}  // namespace Kestrane::sail
