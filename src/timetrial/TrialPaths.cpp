/*
 * Samples the own boat's run by clock second, turns it into strings for saving, and loads the
 * paths that the other boats replay. Loading takes one of two routes, a chain of reference records
 * fetched one after another or a single stored result, and both lead to AfterPathDownload. Replies
 * arrive in callbacks that carry the load_ value of their request and do nothing once that load is
 * no longer awaited. Boat numbers count from 1, while otherBoats is indexed from 0.
 */
#include <algorithm>

#include "engine/ui/Dropdown.h"
#include "game/hub/GameManager.h"
#include "online/player/FirebaseUpdates.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "services/documents/Documents.h"
#include "timetrial/BuildABoat.h"
#include "timetrial/TTSelection.h"
#include "timetrial/TimeTrial.h"
#include "timetrial/formats/TrialDocuments.h"

namespace Kestrane::sail {

namespace {

// The boat that replays a chosen result, and the seconds for which it lies hidden before it starts.
constexpr int resultBoat = 3;
constexpr std::size_t resultDelay = 3;

}  // namespace

PathSample TimeTrial::MyBoatSample() const {
    const MyBoatCalcs* boat = Hub().MyBoat();
    // Without a boat the sample is the spawn point with all angles 0, so callers need no check of
    // their own.
    if (!boat) return {.position = spawnTTOffset};
    const Vec3 tilt = boat->myOnBoard ? boat->myOnBoard->LocalEuler() : Vec3{0};
    return {.position = boat->Object().LocalPosition(),
            .heading = boat->Object().LocalEuler().y,
            .pitch = tilt.x,
            .heel = tilt.z,
            .boom = boat->myMainsailAngle,
            .apparentWind = boat->windDirectionApp};
}

// After a rewind the run is recorded over; after a jump past its end it goes on from that end.
void TimeTrial::RecordSample() {
    // With 26 entries and the clock set back to second 15, entry 15 is replaced, and 16 onwards
    // keep the earlier run until the clock reaches them.
    if (intTClock < static_cast<int>(myPath.size())) {
        myPath[intTClock] = MyBoatSample();
    } else {
        myPath.push_back(MyBoatSample());
    }
}

void TimeTrial::BuildPathStrings() {
    pathStrings = WritePathStrings(myPath, spawnTTOffset);
}

void TimeTrial::SavePathWay() {
    Hub().Announce(" *** start saving data");
    BuildPathStrings();
    pathNumToSave = NumberText(DropToSave->Value() + 1);
    GetComponent<FirebaseUpdates>()->NewPositionRecord();
}

// One link of the chain that ends in the start state.
void TimeTrial::DownLoadPathDataGroup(int pathNum) {
    const TTSelection& selection = *GetComponent<TTSelection>();
    if (selection.useTTResultsPath) {
        for (int n = 1; n < resultBoat; ++n) {
            otherBoats[n - 1].path = {hiddenSample};
            SpawnTTOtherBoat(n);
        }
        DownloadResultsPath(selection.TTIdToUse, selection.TTResultPathSecs);
    } else if (pathNum <= std::min(pathsInUse, otherBoatCount)) {
        // The smaller count keeps the index inside both the paths in use and the boats. With two
        // paths in use, the calls for 1 and 2 download and the call for 3 ends the chain.
        DownloadPathData(strPathID[pathNum - 1], pathNum);
    } else {
        AfterPathDownload();
    }
}

void TimeTrial::DownloadPathData(const std::string& PathID, int intPathNum) {
    const auto arrived = [this, intPathNum, load = load_](const services::Snapshot& record) {
        if (!IsAwaited(load)) return;
        if (record.exists) {
            otherBoats[intPathNum - 1].path = ReadPathStrings(record.fields);
            SpawnTTOtherBoat(intPathNum);
        }
        // Outside the check for the record, so a missing path leaves out one boat but not those
        // after it.
        DownLoadPathDataGroup(intPathNum + 1);
    };
    services::Documents::Get(this, trialdocs::ReferencePath(PathID), arrived);
}

void TimeTrial::DownloadResultsPath(const std::string& TTID, float TTResultsPathValue) {
    // Of the results no slower than the given time, the slowest: with 90, 93 and 97 stored and a
    // limit of 95, this finds 93.
    const services::Query slowestUpTo{.collection = trialdocs::Results(TTID),
                                      .orderBy = "Secs_Fl",
                                      .descending = true,
                                      .atMost = TTResultsPathValue,
                                      .limit = 1};
    services::Documents::Find(this, slowestUpTo, [this, load = load_](const services::QueryResult& found) {
        if (!IsAwaited(load)) return;
        TrialPath path = found.documents.empty() ? TrialPath() : ReadPathStrings(found.documents.front().fields);
        // Moves the result's sample 0 to entry 3. It also keeps the path from being empty when no
        // result was found, so ActionStop does not put this boat alongside.
        path.insert(path.begin(), resultDelay, hiddenSample);
        otherBoats[resultBoat - 1].path = std::move(path);
        SpawnTTOtherBoat(resultBoat);
        AfterPathDownload();
    });
}

void TimeTrial::SpawnTTOtherBoat(int otherBoatNum) {
    OtherBoat& boat = otherBoats[otherBoatNum - 1];
    if (Hub().boatType == BoatType::Rib) {
        boat.AdoptMotorBoat(GetComponent<BuildABoat>()->GetMyBuiltBoat("RIB").Instantiate(*TTObjects));
        boat.object->SetActive(true);
    } else if (otherBoat) {
        boat.AdoptSailingBoat(otherBoat.Instantiate(*TTObjects), otherBoatNum, otherBoatColours[otherBoatNum - 1],
                              colideOnTTOther);
    }
}

}  // namespace Kestrane::sail
