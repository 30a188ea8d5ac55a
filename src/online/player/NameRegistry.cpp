/*
 * Decides whether a display name may be used, and enters it in a store that holds one document for
 * each name. A look-up only reads the entry. A claim tries to create it, and when it already
 * exists reads it and writes it again if this install or developer mode may do so. Both end in an
 * `Answer` handed to the caller's completion, and a read that fails is reported as unreachable,
 * never as a free name.
 */
#include "online/player/NameRegistry.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "online/chat/AdminCodes.h"
#include "online/front/NewsScene.h"
#include "online/player/TypedText.h"
#include "services/Names.h"
#include "services/documents/Documents.h"
#include "timetrial/TimeUtils.h"

namespace Kestrane::sail {
namespace {

constexpr std::string_view reservedWords[] = {adminMarker, "ORVELA", "TEST", "KESTRANE"};

/// A server refuses a name that it does not take, and one that looks like a name that it holds.
void Answered(Component* owner, const std::string& name, const services::Status& status,
              const NameRegistry::Replied& done) {
    using Answer = NameRegistry::Answer;
    // A denial does not say whether the name is held or merely unacceptable, so the entry is read
    // afterwards: if there is one the name is taken, if not the server's reason is passed on.
    // Failures other than a denial count as unreachable.
    if (status.outcome != services::Outcome::Denied) return done({status.Ok() ? Answer::Free : Answer::Unreachable});
    services::Documents::Get(owner, services::NameEntry(name), [done, reason = status.reason](const auto& entry) {
        if (!entry.Ok()) return done({Answer::Unreachable});
        done(entry.exists ? NameRegistry::Reply{Answer::Taken} : NameRegistry::Reply{Answer::Refused, reason});
    });
}

/// A server names the author of an entry only to that author.
bool IsOwn(const services::Snapshot& entry) {
    // The empty check keeps an entry whose author is withheld from matching an empty install id.
    return entry.exists && !entry.author.empty() && entry.author == engine::Application::InstallId();
}

}  // namespace

bool NameRegistry::IsReserved(std::string_view name) {
    const std::string upper = UpperCaseName(name);
    // The word may stand anywhere in the name: "Latest" becomes "LATEST", which contains "TEST",
    // and is reserved.
    return !NewsScene::devMode && std::any_of(std::begin(reservedWords), std::end(reservedWords),
                                              [&](std::string_view word) { return engine::Contains(upper, word); });
}

void NameRegistry::LookUp(Component* owner, const std::string& name, Done done) {
    services::Documents::Get(owner, services::NameEntry(name),
                             [done = std::move(done)](const services::Snapshot& entry) {
                                 // Must come before the test of `exists`, or a failed read could
                                 // pass for a free name.
                                 if (!entry.Ok()) return done(Answer::Unreachable);
                                 if (!entry.exists) return done(Answer::Free);
                                 done(IsOwn(entry) ? Answer::Own : Answer::Taken);
                             });
}

void NameRegistry::Claim(Component* owner, const std::string& name, const Replied& done) {
    const services::Table entry{
        {"Date_last", services::Timestamp::Now()},
        {"UnixTimeSecs", TimeUtils::GetUnixTime()},
        {"usr_Display", name},
    };
    const auto enterAgain = [owner, name, entry, done](const services::Snapshot& stored) {
        if (!stored.Ok()) return done({Answer::Unreachable});
        if (!IsOwn(stored) && !NewsScene::devMode) return done({Answer::Taken});
        // A server gives each name to one install, and refuses it to any other, developers included.
        services::Documents::Set(owner, services::NameEntry(name), entry,
                                 [=](const services::Status& entered) { Answered(owner, name, entered, done); });
    };
    // Creating first lets the server settle a race. With a look-up followed by a write, two
    // devices could both see the name free and the later write would replace the earlier.
    services::Documents::Create(owner, services::NameEntry(name), entry, [=](const services::Status& status) {
        if (status.outcome != services::Outcome::AlreadyExists) return Answered(owner, name, status, done);
        services::Documents::Get(owner, services::NameEntry(name), enterAgain);
    });
}

}  // namespace Kestrane::sail
