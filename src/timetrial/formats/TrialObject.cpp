/*
 * Converts a course between a vector of objects and parallel comma-separated lists, one list for
 * each stored field. The column tables drive both directions, so a field's key, place and text
 * format are stated once. Reading settles the number of objects first and then fills them column
 * by column. Writing drops the deleted objects first, so that all lists come out equally long.
 */
#include "timetrial/formats/TrialObject.h"

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "timetrial/formats/ListText.h"

namespace Kestrane::sail {

namespace {

std::string TwoDecimals(float value) {
    return fmt::format("{:.2f}", value);
}

// Ties a document key to one field of an object. The accessor returns a reference, so that
// ReadColumn can assign through it and WriteColumn can read through it.
template <class T>
struct Column {
    const char* key;
    T& (*field)(TrialObject&);
    std::string (*format)(T);
};

constexpr Column<float> decimalColumns[] = {
    {"stFlPXOb", [](TrialObject& object) -> float& { return object.position.x; }, MetresText},
    {"stFlPZOb", [](TrialObject& object) -> float& { return object.position.z; }, MetresText},
    {"stFlRYOb", [](TrialObject& object) -> float& { return object.yaw; }, DegreesText},
    {"stFlSXOb", [](TrialObject& object) -> float& { return object.scale.x; }, TwoDecimals},
    {"stFlSZOb", [](TrialObject& object) -> float& { return object.scale.z; }, TwoDecimals},
    {"stFlSYOb", [](TrialObject& object) -> float& { return object.scale.y; }, TwoDecimals},
    {"stFlOpt1", [](TrialObject& object) -> float& { return object.options.direction; }, TwoDecimals},
    {"stFlOpt2", [](TrialObject& object) -> float& { return object.options.strength; }, TwoDecimals},
    {"stFlOpt3", [](TrialObject& object) -> float& { return object.options.spare; }, TwoDecimals},
};

constexpr Column<int> integerColumns[] = {
    {"stInOpt4", [](TrialObject& object) -> int& { return object.options.priority; }, engine::NumberText},
    {"stInTOb", [](TrialObject& object) -> int& { return object.type; }, engine::NumberText},
};

constexpr const char* namesKey = "stStrNameOb";
// Also written for an object whose name is empty, so that its place in the name list is not blank.
constexpr const char* noName = "0";

template <class T>
void ReadColumn(const Column<T>& column, const std::vector<T>& list, std::vector<TrialObject>& objects) {
    // The objects set the length: for three objects the list "1,2" gives 1, 2, 0, and a fourth
    // entry would be ignored. Defaults are overwritten too, so without its list a scale becomes 0,
    // not 1.
    for (std::size_t i = 0; i < objects.size(); ++i) column.field(objects[i]) = EntryOrZero(list, i);
}

template <class T>
std::string WriteColumn(const Column<T>& column, const std::vector<TrialObject>& objects) {
    // Takes each object by value, since the accessor needs one that is not const.
    return JoinList(objects, [&](TrialObject object) { return column.format(column.field(object)); });
}

}  // namespace

TrialObjectOptions DefaultOptions(std::string_view templateName) {
    if (templateName == "TTWind") return {.strength = 10, .priority = 2};
    if (templateName == "TTTide" || templateName == "TideWiggle") return {.strength = 1, .priority = 2};
    return {};
}

std::vector<TrialObject> ReadObjectStrings(const services::Table& trialDocument) {
    std::vector<TrialObject> objects;
    if (trialDocument.Has(namesKey)) {
        // Held in a local because the split names are views into it.
        const std::string names = trialDocument.Text(namesKey);
        for (const std::string_view name : engine::Split(names, ',')) objects.push_back({.name = std::string(name)});
    } else {
        objects.resize(ReadNumberList(trialDocument.Text("stFlPXOb")).size(), {.name = noName});
    }

    // Needs the final number of objects, as ReadColumn does not add any.
    for (const auto& column : decimalColumns)
        ReadColumn(column, ReadNumberList(trialDocument.Text(column.key)), objects);
    for (const auto& column : integerColumns)
        ReadColumn(column, ReadIntegerList(trialDocument.Text(column.key)), objects);
    return objects;
}

services::Table WriteObjectStrings(const std::vector<TrialObject>& objects) {
    std::vector<TrialObject> kept;
    std::vector<int> entryNumbers;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].IsDeleted()) continue;
        kept.push_back(objects[i]);
        // The number from before the deleted objects were dropped: with the second of three
        // deleted, "stInIOb" is "0,2". ReadObjectStrings does not read that list, so objects are
        // counted afresh after loading.
        entryNumbers.push_back(static_cast<int>(i));
    }

    services::Table strings{
        {namesKey,
         JoinList(kept, [](const TrialObject& object) { return object.name.empty() ? noName : object.name; })},
        {"stInIOb", JoinList(entryNumbers, [](int number) { return engine::NumberText(number); })},
    };
    for (const auto& column : decimalColumns) strings[column.key] = WriteColumn(column, kept);
    for (const auto& column : integerColumns) strings[column.key] = WriteColumn(column, kept);
    return strings;
}

}  // namespace Kestrane::sail
