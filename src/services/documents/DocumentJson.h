#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/documents/DocumentStore.h"

/// The JSON form of documents: in the database, in the starting documents, and between the game and the server.
///
/// Texts, numbers, flags, null and tables are JSON's own; a number with a point or an exponent is a float. The rest
/// are objects of one member: `{"$time": unixMillis}`, `{"$vector": [x, y, z]}`, `{"$rotation": [x, y, z, w]}`.
namespace services::json {

std::string Encode(const Table& fields);
std::string Encode(const Path& document);
std::string Encode(const Query& query);
std::string Encode(const WriteRequest& request);
std::string Encode(const Status& status);
std::string Encode(const Snapshot& snapshot);
std::string Encode(const QueryResult& result);

/// Reads untrusted text into any of the types above. The result says whether that worked, and `Invalid` why not.
template <class T>
Status Decode(std::string_view text, T& out);

}  // namespace services::json

/// The server's endpoints. Each takes a POST of its request's JSON form and answers with its result's.
namespace services::api {

constexpr std::string_view ready = "/v1/ready";
constexpr std::string_view get = "/v1/get";
constexpr std::string_view find = "/v1/find";
constexpr std::string_view write = "/v1/write";

/// The header "Authorization" holds this, the install id, ":" and the install's secret.
constexpr std::string_view authorizationScheme = "Bearer ";
constexpr std::string_view adminKeyHeader = "X-Admin-Key";

constexpr std::size_t maxRequestBytes = maxDocumentBytes + 8 * 1024;

}  // namespace services::api
