/*
 * Sets a log listener that holds a pointer to this object, so the destructor must clear it before
 * the lists go.
 */
#include "support/basics/LogCapture.h"

#include "engine/core/Log.h"

namespace support {

LogCapture::LogCapture() {
    using engine::Log::Level;
    engine::Log::SetListener([this](Level level, std::string_view line) {
        if (level >= Level::Warning) (level == Level::Error ? errors : warnings).emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    engine::Log::SetListener({});
}

}  // namespace support
