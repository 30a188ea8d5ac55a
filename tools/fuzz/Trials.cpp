// The readers of a trial's stored texts: paths, object lists, the catalogue and results.
// The input is one document, written as lines of "key=value".

#include <algorithm>
#include <cstdint>

#include "Require.h"
#include "engine/core/Text.h"
#include "timetrial/formats/Catalogue.h"
#include "timetrial/formats/TrialObject.h"
#include "timetrial/formats/TrialPath.h"

namespace {

using namespace Kestrane::sail;
using fuzz::Require;

services::Table DocumentOf(std::string_view text) {
    services::Table document;
    for (const std::string_view line : engine::Split(text, '\n')) {
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos) document[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return document;
}

void CheckPath(const services::Table& document) {
    const TrialPath path = ReadPathStrings(document);
    for (const PathSample& sample : path) {
        Require(engine::IsFinite(sample.position) && std::isfinite(sample.heading), "a path is finite");
        for (const float angle : {sample.pitch, sample.heel, sample.boom, sample.apparentWind})
            Require(angle >= 0 && angle < 360, "attitudes are wrapped");
    }
    Require(ReadPathStrings(WritePathStrings(path, engine::Vec3{0})).size() == std::min(path.size(), maxRowsToSave),
            "a stored path keeps its length");
}

void CheckObjects(const services::Table& document) {
    std::vector<TrialObject> objects = ReadObjectStrings(document);
    for (const TrialObject& object : objects) {
        Require(engine::IsFinite(object.position) && engine::IsFinite(object.scale) && std::isfinite(object.yaw),
                "a place is finite");
        Require(std::isfinite(object.options.direction) && std::isfinite(object.options.strength), "a patch is finite");
    }

    // Stored and read again, every object that is kept still has its own values.
    const std::vector<TrialObject> again = ReadObjectStrings(WriteObjectStrings(objects));
    std::erase_if(objects, [](const TrialObject& object) { return object.IsDeleted(); });
    Require(std::ranges::equal(objects, again,
                               [](const TrialObject& before, const TrialObject& after) {
                                   return before.options.priority == after.options.priority &&
                                          std::abs(before.position.x - after.position.x) < 0.02f;
                               }),
            "stored objects stay aligned");
}

void CheckCatalogue(const services::Table& document) {
    for (const CatalogueEntry& trial : TrialOrder(document, ReadCategories(document, true))) {
        Require(trial.id.find_first_of("^`") == std::string::npos, "an id holds no separator");
    }
    for (const RankedResult& result : RankResults({{"", document}}))
        Require(!result.Title(1).empty(), "a result has a title");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const services::Table document = DocumentOf({reinterpret_cast<const char*>(data), size});
    CheckPath(document);
    CheckObjects(document);
    CheckCatalogue(document);
    return 0;
}
