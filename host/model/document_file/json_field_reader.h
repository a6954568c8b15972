// Reading a document file's objects field by field: each refusal names where it sits, and the first
// problem is the one the reader reports.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "host/model/document_file/document_format.h"
#include "host/model/document_file/document_json_points.h"

namespace host::model {

// Reads fields out of parsed JSON, remembering only the first problem: each check reports failure
// through its return value and records where and what in `problem`, and later failures leave that
// record as it is, so a caller can run several checks in a row and still report the earliest.
class JsonFieldReader {
public:
    using Json = nlohmann::ordered_json;
    using Problem = std::pair<std::string, std::string>;

    // Empty until the first failure; then a dotted path to the field and a message saying what the
    // field must be.
    std::optional<Problem> problem;

    // Returns false so a check can end with `return fail(...)`; a second call keeps the first
    // problem.
    bool fail(const std::string& where, const std::string& what)
    {
        if (!problem)
            problem = Problem{where, what};
        return false;
    }

    // Fails on the first key of `object` not in `keys`, naming that key: an object with "id" and
    // "colour" checked against "id" and "name" fails at where + ".colour".
    bool onlyKeys(const Json& object, const std::string& where, std::initializer_list<std::string_view> keys)
    {
        for (const auto& [key, value] : object.items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                return fail(where + "." + key, kUnknownKeyProblem);
        }
        return true;
    }

    // A missing key, a non-integer (2.5 or "2") and a number outside low to high, both ends
    // included, all give the same message; with low 1 and high 2, a value of 3 fails with "must be
    // a whole number from 1 to 2".
    std::optional<int64_t> whole(const Json& object, const std::string& where, const char* key, int64_t low, int64_t high)
    {
        if (!object.contains(key) || !object[key].is_number_integer() || object[key].get<int64_t>() < low
            || object[key].get<int64_t>() > high) {
            fail(where + "." + key, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
            return std::nullopt;
        }
        return object[key].get<int64_t>();
    }

    // A missing key and a value fixedFromPoints cannot convert fail alike.
    std::optional<xt::Fixed> length(const Json& object, const std::string& where, const char* key)
    {
        const auto value = object.contains(key) ? fixedFromPoints(object[key]) : std::nullopt;
        if (!value)
            fail(where + "." + key, "must be a length in points");
        return value;
    }
};

} // namespace host::model
