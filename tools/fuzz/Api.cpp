// A player sends anything at all to the handler of the server's HTTP requests. Each line of the input is one request:
// its target, a tab and its body, and after further tabs an authorization and an administrator's key of its own.

#include "Require.h"
#include "engine/core/Text.h"
#include "server/DocumentApi.h"
#include "services/documents/DocumentJson.h"
#include "services/documents/Sqlite.h"

namespace {

using namespace services;
using fuzz::Require;

// Used when a line brings no authorization. The part before the colon recurs in the name of
// ownRecord, which ties the two together; change both or neither.
constexpr std::string_view player = "Bearer mmmmmmmmmmmmmmmm:ssssssssssssssssssssssssssssssss";

// A marker planted in two of the documents below and then looked for in every answer.
constexpr std::string_view hidden = "private";

const Path ownRecord{"UsersFl", "1_mmmmmmmmmmmmmmmm"};

// Stored before the first request and compared field by field after the last. Those without the
// marker are checked for changes only.
const std::vector<WriteRequest> othersDocuments{
    {WriteMode::Set, {"UsersFl", "1_vvvvvvvvvvvvvvvv"}, {{"n", 1}, {"info", hidden}}},
    {WriteMode::Set, {"ChatRecords", "c"}, {{"n", 1}, {"Chat_text", hidden}}},
    {WriteMode::Set, {"UserNames", "V"}, {{"n", 1}}},
    {WriteMode::Set, {"TTIdent", "1"}, {{"n", 1}}},
    {WriteMode::Set, {"TTResultsFl", "AllResultsFl", "1", "r"}, {{"n", 1}}},
};

// The fallback stands in for a part that is missing, not for one that is empty. A line with one
// tab has two parts and gets the player's authorization; parts after the fourth are ignored.
server::Request ParseRequest(std::string_view line) {
    const std::vector<std::string_view> parts = engine::Split(line, '\t');
    const auto part = [&](std::size_t index, std::string_view fallback = {}) {
        return std::string(index < parts.size() ? parts[index] : fallback);
    };
    return {
        .method = "POST", .target = part(0), .authorization = part(2, player), .adminKey = part(3), .body = part(1)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // An input that spells the marker, or could do so through a JSON escape, may simply get its
    // own text back, so finding it in an answer proves nothing. This holds for the whole input,
    // since one line may store what a later one reads.
    const bool knowsHidden = engine::Contains(input, hidden) || engine::Contains(input, "\\u");

    // A new database in memory for each input, so that a failure depends on that input alone.
    SqlStore store(SqliteFile(":memory:"));
    store.WriteAll(othersDocuments);
    store.Write({WriteMode::Set, ownRecord, {{"usr_Status", "barred"}}});
    // Lines are split at the newline that this key contains, so none can match it and no request
    // counts as the administrator's.
    server::DocumentApi api(store, "a key\nthat no line can hold");

    for (const std::string_view line : engine::Split(input, '\n')) {
        const server::Request request = ParseRequest(line);
        const server::Response response = api.Handle(request, 0);
        Status status;
        // Decoding also fills in the status that the next checks read, so this comes first.
        Require(json::Decode(response.body, status).Ok(), "every answer is well formed");
        Require(status.Ok() == (response.status == 200), "the status matches the outcome");
        Require(status.Ok() || !status.reason.empty(), "a refusal gives its reason");
        Require(status.outcome != Outcome::Unavailable || status.reason.starts_with("too many requests"),
                "the database copes");
        // An install that nobody has claimed yet is anybody's to claim.
        if (engine::Contains(request.authorization, "vvvvvvvvvvvvvvvv")) return 0;
        Require(knowsHidden || !engine::Contains(response.body, hidden), "private documents stay private");
    }

    // Reached only if no line used the other player's identity, as such a line ends the run early.
    for (const WriteRequest& written : othersDocuments) {
        Require(store.Get(written.document).fields == written.fields, "others' documents stay as they are");
    }
    Require(store.Get(ownRecord).fields.Text("usr_Status") == "barred", "a stored status stays as it is");
    return 0;
}
