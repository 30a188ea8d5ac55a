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
constexpr std::size_t secretBytes = 32;

bool IsToken(std::string_view text, std::size_t minLength) {
    constexpr std::size_t maxLength = 128;
    return text.size() >= minLength && text.size() <= maxLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c); });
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
    std::string secret(engine::Trimmed(engine::ReadFile(file).value_or("")));
    if (IsToken(secret, secretBytes)) return secret;

    // A damaged file is still the only key to this install's records, so it is kept for mending.
    if (std::filesystem::exists(file)) std::filesystem::rename(file, file.string() + ".damaged");
    secret = RandomSecret();
    if (!engine::WriteFileDurably(file, secret + "\n")) throw std::runtime_error("cannot write " + file.string());
    return secret;
}

bool Identity::IsWellFormed() const {
    return IsToken(installId, shortestId) && IsToken(secret, secretBytes);
}

}  // namespace services
