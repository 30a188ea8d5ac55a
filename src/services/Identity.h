#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace services {

/// Who an installation is. The id is part of its players' record ids; the secret proves it to a server.
struct Identity {
    std::string installId;
    std::string secret;

    static std::string RandomSecret();
    /// The secret in `file`; on first use a new one, stored there for this user alone to read.
    /// Throws `std::runtime_error` when it cannot be stored.
    static std::string KeptSecret(const std::filesystem::path& file);

    /// Both are letters and digits only, and the secret is too long to guess.
    bool IsWellFormed() const;
    static bool IsInstallId(std::string_view text);

    /// The form in which a server keeps a secret: a hash, in hexadecimal.
    static std::string HashOf(std::string_view secret);
    /// Answers a server's `challenge` so that it knows this install, without the secret leaving the device.
    std::string Proof(std::string_view challenge) const;
    /// Whether `proof` answers `challenge` for the install whose secret has that hash.
    static bool IsProof(std::string_view secretHash, std::string_view challenge, std::string_view proof);
};

}  // namespace services
