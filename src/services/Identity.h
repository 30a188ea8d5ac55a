#pragma once

#include <filesystem>
#include <string>

namespace services {

/// Who an installation is. The id is part of its players' record ids; the secret proves it to a server.
struct Identity {
    std::string installId;
    std::string secret;

    static Identity MakeRandom();
    /// Reads `file`, or makes an identity and stores it there, readable by this user alone.
    /// Throws `std::system_error` when it can do neither.
    static Identity LoadOrCreate(const std::filesystem::path& file);

    /// Both are letters and digits only, and the secret is too long to guess.
    bool IsWellFormed() const;
};

}  // namespace services
