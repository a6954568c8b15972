// Value checks for reading stories and data blocks.
#include "host/model/document_file/text_json_checker.h"

#include <algorithm>
#include <set>

#include "host/model/document_file/document_format.h"
#include "host/model/document_file/document_json_points.h"
#include "host/model/document_file/hex_text.h"

namespace host::model {
namespace {

// The null value required hands back for a missing key, so callers' type checks fail on it; being
// static, the reference it gives stays valid.
const nlohmann::ordered_json kAbsent;

/// UTF-8 (which the JSON parser has already checked) to UTF-16.
std::u16string utf16(const std::string& text)
{
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        // The lead byte gives the count of continuation bytes and the mask keeps its payload bits;
        // for "é", C3 A9, extra is 1, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives 0xE9.
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        uint32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        // The bound stops at the string's end.
        for (int k = 1; k <= extra && i + static_cast<size_t>(k) < text.size(); ++k)
            c = c << 6 | (static_cast<uint8_t>(text[i + static_cast<size_t>(k)]) & 0x3F);
        i += static_cast<size_t>(extra) + 1;
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
            continue;
        }
        // Above 0xFFFF a code point becomes a surrogate pair: U+1F600 less 0x10000 is 0xF600,
        // giving 0xD83D and 0xDE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
    return out;
}

// A block id is an unsigned number up to UINT32_MAX, or exactly four bytes of text.
std::optional<xt::FourLetterCode> blockId(const nlohmann::ordered_json& id)
{
    if (id.is_number_unsigned() && id.get<uint64_t>() <= UINT32_MAX)
        return static_cast<xt::FourLetterCode>(id.get<uint64_t>());
    if (!id.is_string() || id.get<std::string>().size() != 4)
        return std::nullopt;
    const std::string letters = id.get<std::string>();
    xt::FourLetterCode code = 0;
    // The first letter goes in the lowest byte: "ABCD" makes 0x44434241.
    for (int i = 3; i >= 0; --i)
        code = code << 8 | static_cast<uint8_t>(letters[static_cast<size_t>(i)]);
    return code;
}

} // namespace

// Only the first problem is kept and later ones are dropped; it always gives false, so a bool
// check can return it and other checks pair it with nullopt by a comma.
bool TextJsonChecker::fail(const std::string& where, const std::string& what)
{
    if (!m_problem)
        m_problem = TextJsonProblem{where, what};
    return false;
}

// A key not in the list fails at its own path; keys in the list need not be present.
bool TextJsonChecker::object(const Json& value, const std::string& where, const std::vector<std::string_view>& keys)
{
    if (!value.is_object())
        return fail(where, "must be an object");
    for (const auto& [key, member] : value.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            return fail(join(where, key), kUnknownKeyProblem);
    }
    return true;
}

// A missing key records "is missing" and gives kAbsent, so the caller can go on while any later
// problem it meets is dropped.
const nlohmann::ordered_json& TextJsonChecker::required(const Json& object, const std::string& where, const char* key)
{
    const auto found = object.find(key);
    if (found != object.end())
        return *found;
    fail(join(where, key), "is missing");
    return kAbsent;
}

std::optional<int64_t> TextJsonChecker::integer(const Json& value, const std::string& where, int64_t min, int64_t max)
{
    // Only integer JSON numbers pass, so 2.0 fails as a number out of range does.
    if (!value.is_number_integer() || value.get<int64_t>() < min || value.get<int64_t>() > max)
        return fail(where, "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max)), std::nullopt;
    return value.get<int64_t>();
}

std::optional<int64_t> TextJsonChecker::optionalInteger(const Json& object, const std::string& where, const char* key, int64_t min, int64_t max, int64_t absent)
{
    const auto found = object.find(key);
    // An absent key gives the default unchecked; a present one must be in range.
    return found == object.end() ? std::optional<int64_t>(absent) : integer(*found, join(where, key), min, max);
}

std::optional<int16_t> TextJsonChecker::colour(const Json& value, const std::string& where)
{
    std::string problem;
    // The colour names decide what a value may be and fill in the problem's text.
    const auto number = m_colours->resolve(value, problem);
    if (!number)
        fail(where, problem);
    return number;
}

std::optional<xt::Fixed> TextJsonChecker::fixed(const Json& value, const std::string& where)
{
    const auto converted = fixedFromPoints(value);
    if (!converted)
        return fail(where, "must be a number from -32768 to 32767"), std::nullopt;
    return converted;
}

// Absent gives an empty list; present, it must be a list of at most maxCount numbers, each in
// range, and a failing one is named by its index.
std::optional<std::vector<int32_t>> TextJsonChecker::integers(const Json& object, const std::string& where, const char* key, size_t maxCount, int64_t min, int64_t max)
{
    const auto found = object.find(key);
    if (found == object.end())
        return std::vector<int32_t>{};
    const std::string at = join(where, key);
    if (!found->is_array() || found->size() > maxCount)
        return fail(at, "must be a list of at most " + std::to_string(maxCount) + " whole numbers"), std::nullopt;
    std::vector<int32_t> values;
    for (size_t i = 0; i < found->size(); ++i) {
        const auto value = integer((*found)[i], index(at, i), min, max);
        if (!value)
            return std::nullopt;
        values.push_back(static_cast<int32_t>(*value));
    }
    return values;
}

std::optional<std::vector<int32_t>> TextJsonChecker::references(const Json& object, const std::string& where, const char* key)
{
    const std::string at = join(where, key);
    // Called first so a missing key is reported as missing: integers then gives an empty list, and
    // the failure below is dropped.
    required(object, where, key);
    auto values = integers(object, where, key, SIZE_MAX, 1, INT32_MAX);
    if (!values)
        return std::nullopt;
    const std::set<int32_t> distinct(values->begin(), values->end());
    // An empty list or one naming an item twice fails; [3, 5, 3] has two distinct values for three
    // entries.
    if (values->empty() || distinct.size() != values->size())
        return fail(at, "must be a list of item references, at least one, none twice"), std::nullopt;
    return values;
}

std::optional<std::u16string> TextJsonChecker::storyText(const Json& story, const std::string& where)
{
    const auto text = story.find("text");
    const auto units = story.find("units");
    // Exactly one of "text" and "units" must be there; both or neither fail.
    if ((text == story.end()) == (units == story.end()))
        return fail(where, "must hold its text in \"text\" or in \"units\", not both"), std::nullopt;
    if (text != story.end()) {
        if (!text->is_string())
            return fail(join(where, "text"), "must be a text"), std::nullopt;
        return utf16(text->get<std::string>());
    }
    // "units" gives UTF-16 code units as numbers from 0 to 0xFFFF, taken as they are.
    const auto codes = integers(story, where, "units", SIZE_MAX, 0, 0xFFFF);
    if (!codes)
        return std::nullopt;
    return std::u16string(codes->begin(), codes->end());
}

std::optional<std::vector<std::pair<xt::FourLetterCode, DataBlock>>> TextJsonChecker::blocks(const Json& holder, const std::string& where)
{
    const std::string at = join(where, "blocks");
    // A missing "blocks" gives kAbsent, which is not a list, but "is missing" is the problem kept.
    const Json& list = required(holder, where, "blocks");
    if (!list.is_array())
        return fail(at, "must be a list of blocks"), std::nullopt;
    std::vector<std::pair<xt::FourLetterCode, DataBlock>> read;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string entryAt = index(at, i);
        if (!object(list[i], entryAt, {"id", "bytes"}))
            return std::nullopt;
        // "id" and "bytes" are both looked up before either is checked, so a missing "bytes" is
        // the problem kept even when the id is bad.
        const auto id = blockId(required(list[i], entryAt, "id"));
        const Json& bytes = required(list[i], entryAt, "bytes");
        const auto data = bytes.is_string() ? bytesOfHex(bytes.get<std::string>()) : std::nullopt;
        if (!id)
            return fail(join(entryAt, "id"), "must be four letters or a 32-bit number"), std::nullopt;
        if (!data)
            return fail(join(entryAt, "bytes"), "must be the block's bytes in hexadecimal, two digits a byte"), std::nullopt;
        // Ids must be distinct within a holder, searched among the blocks read so far.
        const bool repeated = std::any_of(read.begin(), read.end(), [&](const auto& block) { return block.first == *id; });
        if (repeated)
            return fail(join(entryAt, "id"), "names a block this holder has already"), std::nullopt;
        read.emplace_back(*id, std::move(*data));
    }
    return read;
}

std::string TextJsonChecker::join(const std::string& where, std::string_view key)
{
    // join("", "kind") is "kind"; join("layouts[0]", "stories") is "layouts[0].stories".
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

std::string TextJsonChecker::index(const std::string& where, size_t i)
{
    // index("stories", 2) is "stories[2]".
    return where + "[" + std::to_string(i) + "]";
}

} // namespace host::model
