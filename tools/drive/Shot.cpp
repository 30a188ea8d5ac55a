#include "drive/Driver.h"

namespace drive {

void Driver::Shot(const std::filesystem::path&) {
    throw Failure("there is no renderer yet");
}

}  // namespace drive
