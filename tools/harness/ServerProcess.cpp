#include "harness/ServerProcess.h"

#include <algorithm>
#include <stdexcept>

namespace harness {
namespace {

std::vector<std::string> Command(const std::filesystem::path& dataDir, const std::vector<std::string>& more) {
    std::vector<std::string> command{ProgramPath("orvela-server"), "--data-dir", dataDir};
    if (std::find(more.begin(), more.end(), "--port") == more.end()) command.insert(command.end(), {"--port", "0"});
    command.insert(command.end(), more.begin(), more.end());
    return command;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& moreArguments,
                             const std::filesystem::path& errors)
    : Process(Command(dataDir, moreArguments), std::nullopt, errors) {
    const std::string announcement = ReadLine();
    const auto address = services::ServerAddress::Parse(announcement.substr(announcement.rfind(' ') + 1));
    if (!address) throw std::runtime_error("orvela-server did not start");
    address_ = *address;
}

}  // namespace harness
