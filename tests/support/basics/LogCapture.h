#pragma once

#include <string>
#include <vector>

namespace support {

/// Collects the warnings and errors logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

}  // namespace support
