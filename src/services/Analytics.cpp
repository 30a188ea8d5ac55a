/*
 * Turns usage events into JSON lines and appends them to one file of bounded size. Both loggers go
 * through Record, which stamps and encodes the event and hands it to UsageLog. Append queues the
 * file work as a job, which trims the file first when the line would not fit.
 */
#include "services/Analytics.h"

#include <fstream>

#include "engine/core/Files.h"
#include "services/UsageLog.h"
#include "services/documents/DocumentJson.h"

namespace services {
namespace {

bool AppendWithin(const std::filesystem::path& file, const std::string& line, std::uintmax_t maxBytes) {
    if (line.size() > maxBytes / 2) return false;
    std::error_code absent;
    // A missing file sets `absent` and skips the trim. Otherwise the size is over half the limit
    // here, as the line is at most half, so the subtraction below cannot wrap.
    if (const std::uintmax_t size = std::filesystem::file_size(file, absent);
        !absent && size + line.size() > maxBytes) {
        std::string text = engine::ReadFile(file).value_or("");
        // Keeps whole lines from the newer half: at a limit of 1000 and a size of 950, the search
        // starts at 450.
        const std::size_t cut = text.find('\n', size - maxBytes / 2);
        // Without a newline there, `cut` is npos and everything is erased.
        text.erase(0, cut == std::string::npos ? cut : cut + 1);
        if (!engine::WriteFileDurably(file, text)) return false;
    }
    return static_cast<bool>(std::ofstream(file, std::ios::app) << line);
}

void Record(std::string_view logger, std::string_view name, const Table& values) {
    Table line{{"time", Timestamp::Now().ToText()}, {"logger", logger}, {"event", name}};
    if (!values.empty()) line["values"] = values;
    engine::Engine::Current().Use<UsageLog>().Append(json::Encode(line));
}

}  // namespace

void UsageLog::Append(std::string line) {
    if (file_.empty()) return;
    // The job takes copies, so it reads no members while it runs.
    Submit<bool>(nullptr,
                 [file = file_, line = std::move(line) + "\n", maxBytes = maxBytes_](const std::stop_token&) {
                     return AppendWithin(file, line, maxBytes);
                 },
                 {});
}

void Analytics::Event(std::string_view name, const Table& values) {
    Record("engine", name, values);
}

void Analytics::HostedEvent(std::string_view name) {
    Record("hosted", name, {});
}

}  // namespace services
