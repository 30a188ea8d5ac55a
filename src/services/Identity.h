#pragma once

#include <filesystem>
#include <string>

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
};

}  // namespace services
