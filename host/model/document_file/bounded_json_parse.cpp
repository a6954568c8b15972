// Parses JSON into a document's parsed form through nlohmann's own builder, counting as it goes the depth
// and an estimate of the memory the parsed form takes, and stopping at the first bound passed.
#include "host/model/document_file/bounded_json_parse.h"

#include <cstdio>
#include <istream>
#include <new>

namespace host::model {
namespace {

using Json = nlohmann::ordered_json;

/// A parsed value, counted twice over for the room a list keeps spare as it grows.
constexpr size_t kValueBytes = 2 * sizeof(Json);
/// A list's or object's own block and what the allocator keeps beside it.
constexpr size_t kListBytes = 48;
/// An object member's key beside its value, with the spare room of the member list.
constexpr size_t kKeyBytes = 2 * sizeof(std::string);
/// What the allocator keeps beside each block it hands out.
constexpr size_t kBlockBytes = 16;

/// The heap a text takes beyond its own object: none for a short one kept inside it.
size_t textBytes(const std::string& text)
{
    constexpr size_t kKeptInside = 15;
    return text.size() > kKeptInside ? text.size() + 1 + kBlockBytes : 0;
}

enum class Bound { None, Depth, Memory };

/// nlohmann's document builder with the bounds counted in front of it; a passed bound stops the parse.
class BoundedBuilder {
public:
    using string_t = Json::string_t;

    BoundedBuilder(Json& result, const DocumentReadLimits& limits) : m_builder(result), m_limits(limits) {}

    Bound passed() const { return m_passed; }

    bool null() { return take(kValueBytes) && m_builder.null(); }
    bool boolean(bool value) { return take(kValueBytes) && m_builder.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return take(kValueBytes) && m_builder.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return take(kValueBytes) && m_builder.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const string_t& text)
    {
        return take(kValueBytes) && m_builder.number_float(value, text);
    }
    bool string(string_t& value)
    {
        return take(kValueBytes + sizeof(string_t) + kBlockBytes + textBytes(value)) && m_builder.string(value);
    }
    bool binary(Json::binary_t& value) { return take(kValueBytes + value.size()) && m_builder.binary(value); }
    bool start_object(size_t elements) { return deeper() && take(kValueBytes + kListBytes) && m_builder.start_object(elements); }
    bool key(string_t& value) { return take(kKeyBytes + textBytes(value)) && m_builder.key(value); }
    bool end_object()
    {
        --m_depth;
        return m_builder.end_object();
    }
    bool start_array(size_t elements) { return deeper() && take(kValueBytes + kListBytes) && m_builder.start_array(elements); }
    bool end_array()
    {
        --m_depth;
        return m_builder.end_array();
    }
    bool parse_error(size_t position, const std::string& last, const nlohmann::detail::exception& error)
    {
        return m_builder.parse_error(position, last, error);
    }

private:
    bool deeper()
    {
        if (++m_depth <= m_limits.depth)
            return true;
        m_passed = Bound::Depth;
        return false;
    }

    bool take(size_t bytes)
    {
        m_bytes += bytes;
        if (m_bytes <= m_limits.memory)
            return true;
        m_passed = Bound::Memory;
        return false;
    }

    // The library's own builder, so that what is built is exactly what Json::parse would build.
    nlohmann::detail::json_sax_dom_parser<Json> m_builder;
    const DocumentReadLimits& m_limits;
    size_t m_depth = 0;
    size_t m_bytes = 0;
    Bound m_passed = Bound::None;
};

/// nlohmann's messages start with an internal tag ("[json.exception.parse_error.101] ") a user has no use for.
std::string withoutExceptionTag(const std::string& message)
{
    const size_t end = message.find("] ");
    return message.starts_with("[json.exception.") && end != std::string::npos ? message.substr(end + 2) : message;
}

/// "0.1 MB", "1024 MB": the bound as a message gives it.
std::string megabytes(size_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / (1 << 20));
    std::string shown = text;
    if (shown.ends_with(".0"))
        shown.resize(shown.size() - 2);
    return shown + " MB";
}

template <class Input>
std::optional<Json> parseBounded(Input&& input, const DocumentReadLimits& limits, std::string& problem)
{
    try {
        Json result;
        BoundedBuilder builder(result, limits);
        if (Json::sax_parse(std::forward<Input>(input), &builder))
            return result;
        if (builder.passed() == Bound::Depth)
            problem = "nested too deeply to be a VORNE layout document (lists and objects more than "
                + std::to_string(limits.depth) + " deep)";
        else
            problem = "too large to open: reading it would take more than " + megabytes(limits.memory) + " of memory";
    } catch (const Json::exception& error) {
        // Besides syntax errors the parser throws out_of_range for a number beyond a double.
        problem = "not valid JSON: " + withoutExceptionTag(error.what());
    } catch (const std::bad_alloc&) {
        problem = "there is not enough memory to open it";
    }
    return std::nullopt;
}

} // namespace

std::optional<Json> parseWithin(std::string_view text, const DocumentReadLimits& limits, std::string& problem)
{
    return parseBounded(text, limits, problem);
}

std::optional<Json> parseWithin(std::istream& in, const DocumentReadLimits& limits, std::string& problem)
{
    return parseBounded(in, limits, problem);
}

} // namespace host::model
