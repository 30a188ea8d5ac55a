#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(number_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }
    bool Sync() const { return fsync(number_) == 0; }
    /// Waits until nobody else holds the lock. It is given up with the descriptor, however the process ends.
    void Lock() const {
        while (flock(number_, LOCK_EX) != 0 && errno == EINTR) continue;
    }

private:
    int number_;
};

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    std::ifstream in(file, std::ios::binary);
    if (!in || std::filesystem::is_directory(file, error)) return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    return std::move(contents).str();
}

bool WriteFileDurably(const std::filesystem::path& file, std::string_view contents) {
    // Writers take turns at a folder, so one draft's name serves them all, and a draft left by a kill is used up by the
    // next write.
    const Descriptor folder(
        open(file.has_parent_path() ? file.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    folder.Lock();
    const std::string draft = file.string() + ".new";
    const Descriptor out(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!out.Write(contents) || !out.Sync() || rename(draft.c_str(), file.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    folder.Sync();
    return true;
}

std::filesystem::path ProgramFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

std::filesystem::path AssetPath(std::string_view relative) {
    static const std::filesystem::path assets = [] {
        std::error_code error;
        const std::filesystem::path beside = ProgramFolder() / "share/orvela";
        return std::filesystem::exists(beside, error) ? beside : ProgramFolder().parent_path() / "share/orvela";
    }();
    return assets / relative;
}

}  // namespace engine
