#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

/// A database that could not be opened, failed a statement, or took too long over it.
struct SqlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One connection to a SQL database, for one thread at a time. Every call may throw `SqlError`.
class SqlConnection {
public:
    using Parameter = std::variant<std::string_view, double, std::int64_t>;
    using Rows = std::vector<std::vector<std::string>>;

    static constexpr int timeoutSeconds = 5;

    virtual ~SqlConnection() = default;

    /// Runs one statement, a string literal whose parameters first appear in the order `$1`, `$2`...
    Rows Run(const char* statement, std::initializer_list<Parameter> parameters = {}) {
        return RunWith(statement, {parameters.begin(), parameters.size()});
    }
    /// The same for any number of parameters, with a statement that outlasts the connection.
    virtual Rows RunWith(const char* statement, std::span<const Parameter> parameters) = 0;

    /// Begins a transaction during which nobody else, in any process, writes the documents at these sorted paths.
    virtual void BeginWriting(const std::vector<std::string>& paths) = 0;
    /// Within that transaction, also keeps everybody else from writing at these sorted paths. Every writer takes them
    /// after those it began with, so that no two wait for each other.
    virtual void LockAlso(const std::vector<std::string>& paths) = 0;

    /// Whether the connection works in bulk, on work that is done again after a crash, such as the steps of an
    /// upgrade that keep how far they have come: its commits need not wait until they are on disk, and it may keep
    /// more of the database in memory. Off unless told otherwise.
    virtual void InBulk(bool bulk) = 0;

    /// False when the other end has closed the connection since it was last used.
    virtual bool IsOpen() { return true; }
};

}  // namespace services
