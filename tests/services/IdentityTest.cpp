/*
 * Checks that an install can prove who it is without giving away its secret. The first test sets
 * proofs against a stored hash and a challenge. The second sends a proof through a RoomClient
 * whose link is replaced by a recording one, then decodes the join and searches the sent bytes.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "services/Identity.h"
#include "services/rooms/RoomClient.h"

namespace {

using namespace services;

const Identity ann{"annsInstall0000001", Identity::RandomSecret()};

TEST(Identity, AProofAnswersOneChallengeForOneSecret) {
    const std::string hash = Identity::HashOf(ann.secret);
    // Shares the install id with ann, so the secret alone makes the difference.
    const Identity impostor{ann.installId, Identity::RandomSecret()};
    EXPECT_TRUE(Identity::IsProof(hash, "c1", ann.Proof("c1")));
    EXPECT_FALSE(Identity::IsProof(hash, "c2", ann.Proof("c1"))) << "a proof for another connection";
    EXPECT_FALSE(Identity::IsProof(hash, "c1", impostor.Proof("c1")));
    EXPECT_FALSE(Identity::IsProof(hash, "", ann.Proof(""))) << "a host that asked nothing";
    // A hash that lacks its first two characters must not match either.
    EXPECT_FALSE(Identity::IsProof(hash.substr(2), "c1", ann.Proof("c1")));
    EXPECT_FALSE(Identity::IsProof(hash, "c1", ""));
}

/// Keeps what the client sends, and hands it what the host would say.
struct RecordingLink final : Link {
    void Send(wire::Bytes message, protocol::Delivery) override { sent->push_back(std::move(message)); }
    void Flush() override {}
    bool Poll(std::vector<wire::Bytes>& received) override {
        // Emptying the inbox after the copy hands each message over just once.
        received.insert(received.end(), inbox->begin(), inbox->end());
        inbox->clear();
        return true;
    }
    void Close() override {}

    std::shared_ptr<std::vector<wire::Bytes>> sent = std::make_shared<std::vector<wire::Bytes>>();
    std::shared_ptr<std::vector<wire::Bytes>> inbox = std::make_shared<std::vector<wire::Bytes>>();
};

TEST(Identity, AJoinCarriesTheProofToTheHostAndNeverTheSecret) {
    auto link = std::make_unique<RecordingLink>();
    // The link is moved into the client below; this shared pointer keeps its record within reach.
    const auto sent = link->sent;
    // The challenge must be waiting before Service() runs, because the proof in the join is made
    // from it.
    link->inbox->push_back(protocol::Encode(protocol::Welcome{1, "challenge"}));
    RoomClient client([] { return 0.0; });
    client.ProveAs(ann);
    client.Connect(std::move(link), {"app", "12", "us"});
    client.Service();
    while (client.Next()) continue;
    client.Join({.nickName = "Ann"});

    std::string error;
    const auto join = std::get<protocol::Join>(protocol::Decode(sent->back(), error).value());
    EXPECT_EQ(join.installId, ann.installId);
    EXPECT_TRUE(Identity::IsProof(Identity::HashOf(ann.secret), "challenge", join.proof));
    // The hash is searched for as well as the secret, and in everything sent, not just in the
    // join.
    for (const std::string& kept : {ann.secret, Identity::HashOf(ann.secret)}) {
        for (const wire::Bytes& bytes : *sent) {
            EXPECT_EQ(std::search(bytes.begin(), bytes.end(), kept.begin(), kept.end()), bytes.end());
        }
    }
}

}  // namespace
