#include "harness/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/core/Files.h"

namespace harness {

std::filesystem::path ProgramPath(const std::string& name) {
    // The benchmark lies beside the programs, and the tests one folder below them.
    const std::filesystem::path beside = engine::ProgramFolder() / name;
    return std::filesystem::exists(beside) ? beside : engine::ProgramFolder().parent_path() / name;
}

Process::Process(const std::vector<std::string>& command, std::optional<uid_t> user,
                 const std::filesystem::path& errors) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    std::array<int, 2> pipeEnds{};
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    // A socket, since writing to the pipe of a child that has ended would raise a signal.
    std::array<int, 2> inputEnds{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inputEnds.data()) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    id_ = fork();
    if (id_ == 0) {
        constexpr int cannotRun = 127;
        dup2(inputEnds[0], STDIN_FILENO);
        dup2(pipeEnds[1], STDOUT_FILENO);
        if (!errors.empty()) {
            const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (file < 0 || dup2(file, STDERR_FILENO) < 0) _exit(cannotRun);
        }
        if (user && (chdir("/") != 0 || setuid(*user) != 0)) _exit(cannotRun);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execvp(arguments[0], arguments.data());
        _exit(cannotRun);
    }
    if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
    close(pipeEnds[1]);
    close(inputEnds[0]);
    output_ = pipeEnds[0];
    input_ = inputEnds[1];
}

Process::~Process() {
    Signal(SIGKILL);
    Wait();
    close(input_);
    close(output_);
}

std::string Process::ReadLine() {
    std::string line;
    for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

void Process::WriteLine(std::string line) {
    line += '\n';
    send(input_, line.data(), line.size(), MSG_NOSIGNAL);
}

void Process::Signal(int signal) const {
    if (!result_) kill(id_, signal);
}

int Process::Wait() {
    if (!result_) {
        int status = 0;
        waitpid(id_, &status, 0);
        result_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return *result_;
}

double Process::CpuSeconds() const {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the process has ended");
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

double Process::ResidentMb() const {
    std::ifstream status("/proc/" + std::to_string(id_) + "/status");
    for (std::string key; status >> key;) {
        if (key == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    }
    throw std::runtime_error("the process has ended");
}

}  // namespace harness
