#include "services/Identity.h"

#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <system_error>
#include <vector>

namespace services {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t idBytes = 16;
constexpr std::size_t secretBytes = 32;

std::string RandomHex(std::size_t byteCount) {
    if (sodium_init() < 0) throw std::system_error(EIO, std::generic_category(), "no source of random numbers");
    std::vector<unsigned char> bytes(byteCount);
    randombytes_buf(bytes.data(), bytes.size());
    std::vector<char> hex(2 * byteCount + 1);
    return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

bool IsToken(const std::string& text, std::size_t minLength) {
    constexpr std::size_t maxLength = 128;
    return text.size() >= minLength && text.size() <= maxLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c); });
}

/// Either all of `text` is in `file` afterwards, or the file is as it was.
void WritePrivately(const fs::path& file, const std::string& text) {
    // A temporary file is created for its user alone.
    std::string temporary = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), file.string());
    const bool written = write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0;
    close(descriptor);
    if (!written) {
        fs::remove(temporary);
        throw std::system_error(EIO, std::generic_category(), file.string());
    }
    fs::rename(temporary, file);
}

}  // namespace

Identity Identity::MakeRandom() { return {RandomHex(idBytes), RandomHex(secretBytes)}; }

Identity Identity::LoadOrCreate(const fs::path& file) {
    Identity identity;
    std::ifstream(file) >> identity.installId >> identity.secret;
    if (identity.IsWellFormed()) return identity;

    // A damaged file is the only key to this install's records on a server, so it is kept for mending.
    if (fs::exists(file)) fs::rename(file, file.string() + ".damaged");
    fs::create_directories(fs::absolute(file).parent_path());
    identity = MakeRandom();
    WritePrivately(file, identity.installId + "\n" + identity.secret + "\n");
    return identity;
}

bool Identity::IsWellFormed() const { return IsToken(installId, idBytes) && IsToken(secret, secretBytes); }

}  // namespace services
