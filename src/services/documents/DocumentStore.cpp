/*
 * Checks that paths, queries and writes are well formed before a store acts on them. The public
 * `Validate` overloads test whether the path names a document or a collection, then leave its
 * steps to `ValidateSteps` and a write's fields to `ValidateFields`. The first fault found ends
 * the check and gives the reason; nothing is changed or repaired.
 */
#include "services/documents/DocumentStore.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>

namespace services {
namespace {

// Together these keep an index entry within what PostgreSQL accepts.
constexpr std::size_t maxPathBytes = 1024;
constexpr std::size_t maxFieldNameBytes = 256;

Status Invalid(const char* reason) {
    return {Outcome::Invalid, reason};
}

bool IsUtf8(const std::string& text) {
    return utf8::is_valid(text.begin(), text.end());
}

// A zero byte is valid UTF-8, so it needs a test of its own.
bool IsName(const std::string& text) {
    return !text.empty() && text.find('\0') == std::string::npos && IsUtf8(text);
}

/// Names that begin with "$" mark the typed values of the JSON form.
bool IsFieldName(const std::string& text) {
    // `IsName` must come first: it refuses an empty text, which has no first character to compare.
    return IsName(text) && text.size() <= maxFieldNameBytes && text[0] != '$';
}

// The length is that of the joined text, with its slashes and escapes: the id "a/b" is stored as
// "a%2Fb" and counts as five bytes.
Status ValidateSteps(const Path& path) {
    const auto& steps = path.Steps();
    if (steps.empty() || !std::all_of(steps.begin(), steps.end(), IsName)) return Invalid("an id is empty or not text");
    return path.ToText().size() <= maxPathBytes ? Status{} : Invalid("the path is too long");
}

// The document's own fields are at depth 1 and those of a table among them at depth 2. The depth
// is tested before the loop, so even an empty table nested too deeply is refused.
Status ValidateFields(const Table& fields, int depth) {
    if (depth > maxTableDepth) return Invalid("tables are nested too deeply");
    for (const auto& [name, value] : fields) {
        if (!IsFieldName(name)) return Invalid("a field's name is not allowed");
        if (const Table* table = value.IfTable()) {
            if (Status status = ValidateFields(*table, depth + 1); !status.Ok()) return status;
        } else if (!value.IsFinite()) {
            return Invalid("a number is not finite");
        } else if (value.IfText() && !IsUtf8(*value.IfText())) {
            return Invalid("a text is not UTF-8");
        }
    }
    return {};
}

}  // namespace

// Does not look into nested tables: `{"a": 1, "b": 2.5, "c": {"d": 3}}` counts 2.
int CountNumbers(const Table& fields) {
    return static_cast<int>(std::ranges::count_if(fields, [](const auto& field) {
        const Value::Type type = field.second.GetType();
        return type == Value::Type::Int || type == Value::Type::Float;
    }));
}

Status Validate(const Path& document) {
    // An empty path has an even number of steps and passes here; `ValidateSteps` refuses it.
    if (document.Steps().size() % 2 != 0) return Invalid("the path names a collection");
    return ValidateSteps(document);
}

Status Validate(const Query& query) {
    if (query.collection.Steps().size() % 2 == 0) return Invalid("the path names no collection");
    if (!IsFieldName(query.orderBy)) return Invalid("a field's name is not allowed");
    if (query.atMost && !std::isfinite(*query.atMost)) return Invalid("a number is not finite");
    if (query.limit < 0) return Invalid("the limit is negative");
    if (query.oneEach && query.descending) return Invalid("only an ascending query takes each author once");
    return ValidateSteps(query.collection);
}

Status Validate(const WriteRequest& request) {
    const Status status = Validate(request.document);
    return status.Ok() ? ValidateFields(request.fields, 1) : status;
}

}  // namespace services
