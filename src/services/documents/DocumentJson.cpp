/*
 * Translates document requests and answers to JSON text and back. The Encode overloads build a
 * Json tree and dump it; Decode parses text, picks a Read overload by the target type and turns a
 * Malformed exception into an Invalid status. Types that JSON lacks travel as objects with a
 * single tagged member, such as "$time". Member names and tags must agree between the writing and
 * the reading half, since nothing else ties them together.
 */
#include "services/documents/DocumentJson.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "services/Overloaded.h"

namespace services::json {
namespace {

/// With single-precision numbers, so that 61.2 is written as "61.2" and read back as the same float.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// In the order of their enumerations.
constexpr std::array modeNames = {"set", "update", "create"};
// The position of a word is its enumeration value, for writing and reading alike, so a new outcome
// needs its word at the same place.
constexpr std::array outcomeNames = {"ok", "notFound", "alreadyExists", "denied", "invalid", "unavailable"};

// Thrown by the readers below at the first fault and caught in Decode, whose caller gets the
// message as the reason.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writing

Json ToJson(const Table& table);

// The last handler takes flags, integers, floats and texts, which JSON can hold as they are.
Json ToJson(const Value& value) {
    return value.Visit(Overloaded{
        [](std::monostate) { return Json(); },
        [](Timestamp time) {
            return Json::object({{"$time", time.unixMillis}});
        },
        [](const engine::Vec3& v) {
            return Json::object({{"$vector", {v.x, v.y, v.z}}});
        },
        [](const engine::Quat& q) {
            return Json::object({{"$rotation", {q.x, q.y, q.z, q.w}}});
        },
        [](const Table& table) { return ToJson(table); },
        [](const auto& plain) { return Json(plain); },
    });
}

Json ToJson(const Table& table) {
    Json object = Json::object();
    for (const auto& [key, value] : table) object[key] = ToJson(value);
    return object;
}

Json ToJson(const Status& status) {
    Json object = Json::object({{"outcome", outcomeNames.at(static_cast<std::size_t>(status.outcome))}});
    if (!status.Ok()) object["reason"] = status.reason;
    return object;
}

std::string Dump(const Json& json) {
    // Compact output. Invalid UTF-8 is replaced, where the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Reading. Nothing here copies or compares a `Json`, which would recurse as deep as a sender cares to nest.

const Json& Member(const Json& object, const char* name) {
    // On anything but an object, find gives end, so a number where an object belongs is also
    // reported as a missing member.
    const auto found = object.find(name);
    if (found == object.end()) throw Malformed(fmt::format("\"{}\" is missing", name));
    return *found;
}

// The reference points into the parsed tree and is valid only as long as that tree.
const std::string& TextOf(const Json& json) {
    if (!json.is_string()) throw Malformed("a text was expected");
    return json.get_ref<const std::string&>();
}

bool FlagOf(const Json& json) {
    if (!json.is_boolean()) throw Malformed("true or false was expected");
    return json.get<bool>();
}

std::int64_t IntegerOf(const Json& json) {
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!json.is_number_integer()) throw Malformed("a whole number was expected");
    // The parser keeps non-negative integers as unsigned. Without this check 9223372036854775808,
    // one above the largest signed value, would turn negative.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > largest) throw Malformed("a number is too large");
    return json.get<std::int64_t>();
}

/// The parser itself refuses a number beyond the range of a float.
float FloatOf(const Json& json) {
    if (!json.is_number()) throw Malformed("a number was expected");
    return json.get<float>();
}

template <std::size_t count>
std::array<float, count> FloatsOf(const Json& json) {
    // The size is checked first, because the transform below would otherwise write past the array.
    if (!json.is_array() || json.size() != count) throw Malformed(fmt::format("{} numbers were expected", count));
    std::array<float, count> numbers{};
    std::transform(json.begin(), json.end(), numbers.begin(), FloatOf);
    return numbers;
}

template <class Enum>
Enum EnumOf(const Json& json, const auto& names) {
    // The index found is the enumeration value: "create" is at index 2 of the modes and becomes
    // the mode with value 2.
    const auto found = std::find(names.begin(), names.end(), TextOf(json));
    if (found == names.end()) throw Malformed("an unknown word");
    return static_cast<Enum>(found - names.begin());
}

Table TableOf(const Json& json, int depth = 1);

Value ValueOf(const Json& json, int depth) {
    if (json.is_null()) return {};
    if (json.is_boolean()) return FlagOf(json);
    // Must come before the general number test, which integers pass as well. It keeps the types
    // apart: 5 reads as an integer, while 5.0, as a float is written, reads as a float.
    if (json.is_number_integer()) return IntegerOf(json);
    if (json.is_number()) return FloatOf(json);
    if (json.is_string()) return TextOf(json);
    // A tag counts only as the sole member: {"$time": 5} is a timestamp, but {"$time": 5, "a": 1}
    // is a plain table.
    if (json.is_object() && json.size() == 1) {
        const std::string& key = json.begin().key();
        if (key == "$time") return Timestamp{IntegerOf(json.front())};
        if (key == "$vector") {
            const auto [x, y, z] = FloatsOf<3>(json.front());
            return engine::Vec3(x, y, z);
        }
        if (key == "$rotation") {
            const auto [x, y, z, w] = FloatsOf<4>(json.front());
            // The JSON order is x, y, z, w, but the constructor takes w first.
            return engine::Quat(w, x, y, z);
        }
    }
    // Arrays end up here too and are refused by TableOf, as are tables nested too deeply.
    return TableOf(json, depth + 1);
}

Table TableOf(const Json& json, int depth) {
    if (!json.is_object()) throw Malformed("an object was expected");
    // The outermost table has depth 1, so with a limit of 8 the ninth level is refused. Checking
    // before the members are read bounds the recursion, whatever the sender nests.
    if (depth > maxTableDepth) throw Malformed("tables are nested too deeply");
    Table table;
    for (auto member = json.begin(); member != json.end(); ++member) table[member.key()] = ValueOf(*member, depth);
    return table;
}

void Read(const Json& json, Table& fields) {
    fields = TableOf(json);
}

void Read(const Json& json, Path& path) {
    path = Path::Parse(TextOf(Member(json, "path")));
}

void Read(const Json& json, Query& query) {
    // Calls the Path overload on the same object, so "path" is a member beside "orderBy" and
    // "limit".
    Read(json, query.collection);
    query.orderBy = TextOf(Member(json, "orderBy"));
    // Clamped while still 64 bits wide, so that a huge number can't wrap when narrowed: -5 becomes
    // -1 and a million million becomes maxQueryLimit.
    query.limit = static_cast<int>(std::clamp<std::int64_t>(IntegerOf(Member(json, "limit")), -1, maxQueryLimit));
    // This member and the two below may be absent, and the query then keeps its defaults.
    if (json.contains("descending")) query.descending = FlagOf(Member(json, "descending"));
    if (json.contains("atMost")) query.atMost = FloatOf(Member(json, "atMost"));
    if (json.contains("oneEach")) query.oneEach = FlagOf(Member(json, "oneEach"));
}

void Read(const Json& json, WriteRequest& request) {
    Read(json, request.document);
    request.mode = EnumOf<WriteMode>(Member(json, "mode"), modeNames);
    request.fields = TableOf(Member(json, "fields"));
}

void Read(const Json& json, Status& status) {
    status.outcome = EnumOf<Outcome>(Member(json, "outcome"), outcomeNames);
    // A failure must state its reason; a success carries none, just as ToJson writes it.
    if (!status.Ok()) status.reason = TextOf(Member(json, "reason"));
}

void Read(const Json& json, Snapshot& snapshot) {
    // The cast selects the Status overload. Without it this function would call itself without
    // end.
    Read(json, static_cast<Status&>(snapshot));
    // "exists" is required only after a success, and "fields" only if the document exists,
    // matching what Encode leaves out.
    snapshot.exists = snapshot.Ok() && FlagOf(Member(json, "exists"));
    if (snapshot.exists) snapshot.fields = TableOf(Member(json, "fields"));
    // Only a server of this age or later names the author, and only to the author.
    if (snapshot.exists && json.contains("author")) snapshot.author = TextOf(Member(json, "author"));
}

void Read(const Json& json, QueryResult& result) {
    Read(json, static_cast<Status&>(result));
    // Encode writes a "documents" array even for a failure, but here it is ignored and the list
    // stays empty.
    if (!result.Ok()) return;
    for (const Json& document : Member(json, "documents")) {
        result.documents.push_back({TextOf(Member(document, "id")), TableOf(Member(document, "fields"))});
    }
}

}  // namespace

std::string Encode(const Table& fields) {
    return Dump(ToJson(fields));
}

std::string Encode(const Path& document) {
    return Dump(Json::object({{"path", document.ToText()}}));
}

std::string Encode(const Query& query) {
    Json object = Json::object({{"path", query.collection.ToText()},
                                {"orderBy", query.orderBy},
                                {"descending", query.descending},
                                {"limit", query.limit}});
    // The member's presence tells the reader that a bound was set, so a bound of 0 is still sent.
    if (query.atMost) object["atMost"] = *query.atMost;
    // Left out when not asked, as older servers know no such member.
    if (query.oneEach) object["oneEach"] = true;
    return Dump(object);
}

std::string Encode(const WriteRequest& request) {
    return Dump(Json::object({{"path", request.document.ToText()},
                              {"mode", modeNames.at(static_cast<std::size_t>(request.mode))},
                              {"fields", ToJson(request.fields)}}));
}

std::string Encode(const Status& status) {
    return Dump(ToJson(status));
}

std::string Encode(const Snapshot& snapshot) {
    // Starts from the outcome and reason, then adds the snapshot's own members to the same object,
    // which is where Read looks for them.
    Json object = ToJson(static_cast<const Status&>(snapshot));
    if (snapshot.Ok()) object["exists"] = snapshot.exists;
    if (snapshot.exists) object["fields"] = ToJson(snapshot.fields);
    if (snapshot.exists && !snapshot.author.empty()) object["author"] = snapshot.author;
    return Dump(object);
}

std::string Encode(const QueryResult& result) {
    Json object = ToJson(static_cast<const Status&>(result));
    // The reference points into `object`, so add no members through it other than documents while
    // the loop runs.
    Json& documents = object["documents"] = Json::array();
    for (const Document& document : result.documents) {
        documents.push_back(Json::object({{"id", document.id}, {"fields", ToJson(document.fields)}}));
    }
    return Dump(object);
}

template <class T>
Status Decode(std::string_view text, T& out) {
    // With exceptions off, a syntax error gives a discarded value, which isn't an object. The next
    // line therefore catches both broken text and valid JSON such as "[]".
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return {Outcome::Invalid, "the text is not a well-formed JSON object"};
    try {
        // Filled separately and moved out only when complete, so `out` keeps its old content if a
        // later member is malformed.
        T decoded;
        Read(json, decoded);
        out = std::move(decoded);
        return {};
    } catch (const Malformed& fault) {
        return {Outcome::Invalid, fault.what()};
    }
}

// The template's body is visible only here, so a further type needs its own line as well as a Read
// overload, or callers elsewhere won't link.
template Status Decode(std::string_view, Table&);
template Status Decode(std::string_view, Path&);
template Status Decode(std::string_view, Query&);
template Status Decode(std::string_view, WriteRequest&);
template Status Decode(std::string_view, Status&);
template Status Decode(std::string_view, Snapshot&);
template Status Decode(std::string_view, QueryResult&);

}  // namespace services::json
