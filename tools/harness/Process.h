#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace harness {

/// One of the project's own programs.
std::filesystem::path ProgramPath(const std::string& name);

/// A child process. It is killed when this goes, and when this process dies.
class Process {
public:
    /// `command` is a program, found on the path, and its arguments. With `user`, which takes root, it runs as that
    /// user. With `errors`, its standard error goes to that file.
    explicit Process(const std::vector<std::string>& command, std::optional<uid_t> user = std::nullopt,
                     const std::filesystem::path& errors = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The next line of its standard output; empty at the end.
    std::string ReadLine();
    /// Adds a line to its standard input, unless it has ended.
    void WriteLine(std::string line);
    void Signal(int signal) const;
    /// Waits for its end. Returns the exit code, or minus the signal that killed it.
    int Wait();
    /// Processor time used so far, by all its threads.
    double CpuSeconds() const;
    /// Its resident memory now, in MB.
    double ResidentMb() const;

private:
    pid_t id_ = 0;
    int input_ = -1;
    int output_ = -1;
    std::optional<int> result_;
};

}  // namespace harness
