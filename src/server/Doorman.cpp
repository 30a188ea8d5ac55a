/*
 * Decides whether a client may enter a room. Questions queue under a mutex, a single worker judges
 * them one at a time against the store, and the verdicts collect until they are fetched. With only
 * one worker, answers keep the order of the questions.
 */
#include "server/Doorman.h"

#include <sodium.h>

#include <array>
#include <stdexcept>
#include <utility>

#include "server/Gatekeeper.h"
#include "server/Registry.h"
#include "services/Identity.h"

namespace server {

// The worker starts here, so `worker_` must stay the last member: what it uses is then built
// before it and outlives it.
Doorman::Doorman(services::DocumentStore& store)
    : store_(store), worker_([this](const std::stop_token& stop) { Work(stop); }) {
    if (sodium_init() < 0) throw std::runtime_error("the cryptography library cannot start");
}

std::string Doorman::Challenge() {
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // Two digits a byte and the terminating null: 16 bytes need 33 characters and give a string of
    // 32.
    std::array<char, 2 * bytes.size() + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

void Doorman::Ask(services::PeerId peer, Request request) {
    const std::scoped_lock lock(mutex_);
    questions_.emplace_back(peer, std::move(request));
    wake_.notify_one();
}

std::vector<Doorman::Answer> Doorman::TakeAnswers() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(answers_, {});
}

void Doorman::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request the wait still returns true while questions remain, so destruction
    // waits until the worker has judged them.
    while (wake_.wait(lock, stop, [&] { return !questions_.empty(); })) {
        auto [peer, request] = std::move(questions_.front());
        questions_.pop_front();
        // Judging reads the database, so the lock is released meanwhile and `Ask` and
        // `TakeAnswers` need not wait for it.
        lock.unlock();
        std::string refusal = Judge(request);
        lock.lock();
        answers_.push_back({peer, std::move(refusal)});
    }
}

std::string Doorman::Judge(const Request& request) {
    using services::Identity;
    if (!Identity::IsInstallId(request.installId) || request.proof.empty()) {
        return "a room on this server needs the install to be proved: sign in first";
    }
    const services::Snapshot binding = store_.Get(BindingOf(request.installId));
    // A failed read also refuses, but must not tell the player to sign in, as a missing binding
    // does.
    if (!binding.Ok()) {
        ReportDatabaseFailure(binding);
        return "the server cannot check names now";
    }
    if (!binding.exists) return "this server does not know the install: sign in first";
    if (!Identity::IsProof(binding.fields.Text(secretHashField), request.challenge, request.proof)) {
        return "the proof of the install is wrong";
    }
    if (!GivesNameTo(store_, request.nickName, request.installId)) {
        return "the name registry does not give that name to this install";
    }
    // The game keeps a barred player out of rooms; a client that ignores its record meets the same rule here.
    const Standing standing = StandingOf(store_, request.installId);
    if (!standing.Ok()) {
        ReportDatabaseFailure(standing);
        return "the server cannot check names now";
    }
    if (!standing.ban.empty()) return "a player of this install is barred from rooms";
    return {};
}

}  // namespace server
