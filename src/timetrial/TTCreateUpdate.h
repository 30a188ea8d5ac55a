#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Prelude.h"
#include "services/documents/DocumentTypes.h"

namespace Kestrane::sail {

/// The developer's form for trial documents: finds a trial, checks that a new id is free, and creates a trial from the
/// inputs together with its three reference paths. On "ScriptsGame".
class TTCreateUpdate : public Component {
public:
    /// What an input holds while it has no value.
    static constexpr std::string_view emptyMarker = ".";

    std::string tTID;  ///< The id being edited, in upper case.
    /// The trial last found. A trial created from it keeps what it holds that no input shows.
    services::Table TrialDocumentDictionary;

    Handle<ui::Label> txtSystemMessage;
    Handle<ui::TextInput> inTTToFind, inTTToCreate;
    ObjectHandle goButUpdate, goButCreate, goRowCreate;
    Handle<ui::Toggle> togCopyExistingPaths;
    /// Objects that are loaded in developer mode show their markers.
    Handle<ui::Toggle> togShowOutlines;
    /// One for each field of a trial document, on an object named after the field.
    std::vector<Handle<ui::TextInput>> dataInputs;

    void Awake() override { ClearAllFields(); }

    void ClearAllFields();
    void ClearAllDataFields();
    void FindAndLoad();
    void CheckTTEmpty();
    /// Never replaces a trial, nor the paths of one.
    void CreateNewTT();
    void UpdateExistingTT();
    bool EmptyFieldExists() const;

private:
    struct NewTrial;
    using Creation = std::shared_ptr<NewTrial>;

    ui::TextInput& Input(std::string_view field) const;
    void Say(std::string_view message);
    void TakeId(ui::TextInput& input);
    void FillInputs(const services::Table& document);
    void NamePaths();
    void WriteToDatabase(const Creation& trial);
    void CopySourcePath(const Creation& trial, int slot);
    void WriteNewOtherPaths(const Creation& trial, int slot);
    void AppendToDeveloperList(const Creation& trial);
};

}  // namespace Kestrane::sail
