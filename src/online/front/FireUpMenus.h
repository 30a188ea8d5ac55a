#pragma once

#include <string>

#include "game/Prelude.h"
#include "services/documents/DocumentTypes.h"

namespace Kestrane::sail {

/// The administrators' editor for one text field of any document.
///
/// In a stored field "^" separates entries and "<br>" is a line break. The input shows each "^" as "^<br>".
class FireUpMenus : public Component {
public:
    Handle<ui::TextInput> tMP_Folder;  // the collection
    Handle<ui::TextInput> tMP_Doc;
    Handle<ui::Dropdown> tMP_DropFieldName;
    Handle<ui::TextInput> tMP_InFieldData;
    Handle<ui::Label> txtResponse;

    int usr_Count = 0;  // the edit count that a save writes

    void ReadField();
    void DropDownChanged() { ReadField(); }
    void OnTextChange();
    /// Saves the input into the field last read.
    void UpdateField();
    void BackButton();

private:
    void ShowField(const services::Table& document);

    services::Path docRef_;
    std::string strFieldName_;
};

}  // namespace Kestrane::sail
