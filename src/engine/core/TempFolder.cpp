/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "engine/core/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "orvela-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards name holds the real path.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
