/*
 * Makes, keeps and checks the secret by which an install proves itself, using libsodium. The
 * install hashes its secret and keys a second hash, of the server's challenge, with the result;
 * the server starts from the kept hash and must arrive at the same text. Both sides go through
 * `ProofWith`, so a change to it, or to the hash of the secret, makes installs and servers that
 * differ reject each other.
 */
#include "services/Identity.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Text.h"

namespace services {
namespace {

constexpr std::size_t shortestId = 16;
// The random bytes in a new secret, which become 64 hexadecimal characters. The checks use the
// same number as the fewest characters, so a kept secret of 32 letters and digits passes too.
constexpr std::size_t secretBytes = 32;

bool IsToken(std::string_view text, std::size_t minLength) {
    constexpr std::size_t maxLength = 128;
    // The lambda takes an unsigned char because `std::isalnum` is undefined for the negative
    // values that a plain char may hold.
    return text.size() >= minLength && text.size() <= maxLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c); });
}

using Digest = std::array<unsigned char, crypto_generichash_BYTES>;

std::string Hex(const Digest& digest) {
    // Two characters for each byte, and one for the zero that libsodium writes at the end.
    std::array<char, 2 * crypto_generichash_BYTES + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

Digest HashBytes(std::string_view text) {
    // Calling this again is harmless: it returns 1 once the library is ready, and only a negative
    // number is a failure.
    if (sodium_init() < 0) throw std::runtime_error("the cryptography library cannot start");
    Digest digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return digest;
}

/// A hash of the challenge keyed with the hash of the secret, so that the server can check it with what it keeps.
std::string ProofWith(const Digest& key, std::string_view challenge) {
    // Part of the hashed message, so it must be the same on both sides: for the challenge "abc"
    // the message is "room join abc".
    constexpr std::string_view purpose = "room join ";
    const std::string message = std::string(purpose).append(challenge);
    Digest digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(message.data()),
                       message.size(), key.data(), key.size());
    return Hex(digest);
}

}  // namespace

std::string Identity::RandomSecret() {
    if (sodium_init() < 0) throw std::runtime_error("there is no source of random numbers");
    std::array<unsigned char, secretBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::array<char, 2 * secretBytes + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

std::string Identity::KeptSecret(const std::filesystem::path& file) {
    // Trimming takes off the line end written below, which `IsToken` would reject. A file that
    // cannot be read counts as empty and fails the same check as a damaged one.
    std::string secret(engine::Trimmed(engine::ReadFile(file).value_or("")));
    if (IsToken(secret, secretBytes)) return secret;

    // A damaged file is still the only key to this install's records, so it is kept for mending.
    if (std::filesystem::exists(file)) std::filesystem::rename(file, file.string() + ".damaged");
    secret = RandomSecret();
    if (!engine::WriteFileDurably(file, secret + "\n")) throw std::runtime_error("cannot write " + file.string());
    return secret;
}

bool Identity::IsWellFormed() const {
    return IsInstallId(installId) && IsToken(secret, secretBytes);
}

bool Identity::IsInstallId(std::string_view text) {
    return IsToken(text, shortestId);
}

std::string Identity::HashOf(std::string_view secret) {
    return Hex(HashBytes(secret));
}

std::string Identity::Proof(std::string_view challenge) const {
    return ProofWith(HashBytes(secret), challenge);
}

bool Identity::IsProof(std::string_view secretHash, std::string_view challenge, std::string_view proof) {
    Digest key{};
    std::size_t length = 0;
    // The kept hash must decode to one whole digest; the length test catches a text that is valid
    // but too short.
    const bool readable =
        sodium_hex2bin(key.data(), key.size(), secretHash.data(), secretHash.size(), nullptr, &length, nullptr) == 0 &&
        length == key.size();
    if (!readable || challenge.empty()) return false;
    const std::string expected = ProofWith(key, challenge);
    // The sizes come first, since `sodium_memcmp` reads the same number of bytes from both. Its
    // time does not depend on where they differ.
    return proof.size() == expected.size() && sodium_memcmp(proof.data(), expected.data(), expected.size()) == 0;
}

}  // namespace services
