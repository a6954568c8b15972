// Writes SVG text: tags, escaped attribute values and text, and numbers in a short fixed form.
#include "host/app/drawing/svg_writer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace host::app {
namespace {

// Builds an SVG document as one growing string. The constructor writes the XML declaration and
// opens the root svg element. startTag writes each tag's name and escaped attributes, indented two
// spaces per open element, and m_open holds the names of open elements so closeElement and finish
// can end them innermost first. Every attribute value, text and comment passes through escapeXml,
// which walks the input one UTF-8 sequence at a time and writes the replacement character below in
// place of each broken byte or forbidden control; numbers go out through svgNumber.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// Encodes one code point in 1 to 4 bytes chosen by its range; e.g. U+00E9 is below 0x800, so it
// becomes 0xC0|(0xE9>>6) = 0xC3, then 0x80|0x29 = 0xA9. The callers here pass at most 0x10FFFF.
void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

/// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is broken.
size_t utf8SequenceLength(std::string_view text)
{
    // Reads text[0], so the text must not be empty; escapeXml only calls this inside its non-empty
    // loop.
    const auto lead = static_cast<uint8_t>(text[0]);
    // The lead byte alone sets the length; 0x80 to 0xC1 (continuation bytes and leads that could
    // only start overlong forms) and 0xF5 upward give 0.
    const size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
        : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
    if (length == 0 || length > text.size())
        return 0;
    // Keeps only the lead's payload bits: for length 3, 0x7F >> 3 = 0x0F keeps the low four bits.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(text[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, whose value a shorter sequence could hold (0xE0 0x80 0x80 decodes to
    // 0, below 0x800), as well as surrogates, values past U+10FFFF and the noncharacters U+FFFE
    // and U+FFFF.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kSmallest[length] || surrogate || code > 0x10FFFF || code == 0xFFFE || code == 0xFFFF ? 0 : length;
}

/// XML 1.0 takes tab, line feed and carriage return of the control characters, and no other.
bool isForbiddenControl(char c)
{
    // Only single bytes are tested: bytes below 0x20 other than those three, and DEL, count as
    // forbidden.
    const auto byte = static_cast<uint8_t>(c);
    return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F;
}

// Gives an empty view for any other byte, which escapeXml reads as "copy as is"; escaping both
// quote kinds keeps a value safe inside the double-quoted attributes startTag writes.
std::string_view entityFor(char c)
{
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&apos;";
    default: return {};
    }
}

} // namespace

// Width and height are formatted once and serve as both the size in points and the viewBox, so one
// user unit is one point; the root stays on m_open until finish closes it.
SvgWriter::SvgWriter(double width, double height)
{
    m_out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string w = svgNumber(width);
    const std::string h = svgNumber(height);
    openElement("svg", {{"xmlns", "http://www.w3.org/2000/svg"}, {"width", w + "pt"}, {"height", h + "pt"},
                           {"viewBox", "0 0 " + w + " " + h}});
}

void SvgWriter::indent()
{
    // Two spaces for each element still open, so children sit one step deeper than their parent.
    m_out.append(m_open.size() * 2, ' ');
}

void SvgWriter::startTag(std::string_view name, const SvgAttributes& attributes)
{
    indent();
    m_out += '<';
    m_out += name;
    // Attributes come out in vector order, duplicates included; only values are escaped, so names
    // must already be valid XML names.
    for (const auto& [key, value] : attributes) {
        m_out += ' ';
        m_out += key;
        m_out += "=\"";
        m_out += escapeXml(value);
        m_out += '"';
    }
}

void SvgWriter::element(std::string_view name, const SvgAttributes& attributes)
{
    startTag(name, attributes);
    m_out += "/>\n";
}

void SvgWriter::textElement(std::string_view name, const SvgAttributes& attributes, std::string_view text)
{
    startTag(name, attributes);
    m_out += '>';
    m_out += escapeXml(text);
    m_out += "</";
    m_out += name;
    m_out += ">\n";
}

void SvgWriter::spansElement(std::string_view name, const SvgAttributes& attributes,
    const std::vector<std::pair<SvgAttributes, std::string>>& spans)
{
    startTag(name, attributes);
    m_out += '>';
    for (const auto& [spanAttributes, text] : spans) {
        m_out += "<tspan";
        // Span attributes are written with the same escaping as startTag, but with no indent or
        // line break.
        for (const auto& [key, value] : spanAttributes)
            m_out += " " + std::string(key) + "=\"" + escapeXml(value) + "\"";
        m_out += '>';
        m_out += escapeXml(text);
        m_out += "</tspan>";
    }
    m_out += "</";
    m_out += name;
    m_out += ">\n";
}

void SvgWriter::openElement(std::string_view name, const SvgAttributes& attributes)
{
    startTag(name, attributes);
    m_out += ">\n";
    // Pushed after the start tag is written, so the tag itself is indented at its parent's depth.
    m_open.emplace_back(name);
}

void SvgWriter::closeElement()
{
    // A close with nothing open is ignored, so extra calls cannot pop past the root.
    if (m_open.empty())
        return;
    // Indenting after the pop puts the end tag at the same depth as its start tag.
    const std::string name = std::move(m_open.back());
    m_open.pop_back();
    indent();
    m_out += "</" + name + ">\n";
}

void SvgWriter::comment(std::string_view text)
{
    // "--" may not appear inside a comment; the escaped text never holds "<" or ">" but may hold dashes.
    std::string safe = escapeXml(text);
    // Searching again from the replaced position catches runs: "---" becomes "- --", then "- - -".
    for (size_t at = safe.find("--"); at != std::string::npos; at = safe.find("--", at))
        safe.replace(at, 2, "- -");
    indent();
    m_out += "<!-- " + safe + " -->\n";
}

std::string SvgWriter::finish()
{
    // Every open element is closed, the root last, so unmatched openElement calls still give a
    // well-formed document; m_out is moved out, which makes this the writer's last useful call.
    while (!m_open.empty())
        closeElement();
    return std::move(m_out);
}

SvgAttributes with(SvgAttributes attributes, const SvgAttributes& more)
{
    // Appends without merging, so a key in both lists appears twice in the tag.
    attributes.insert(attributes.end(), more.begin(), more.end());
    return attributes;
}

std::string svgNumber(double value)
{
    // NaN and the infinities become 0.
    if (!std::isfinite(value))
        return "0";
    char buffer[64];
    // Rounds to three decimals, then trims. The '.' that %.3f always writes stops the trim, so
    // 10.000 becomes 10 and 12.500 becomes 12.5. -0.0001 prints as -0.000, trims to -0 and comes
    // out as 0.
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text(buffer);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string escapeXml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const size_t length = utf8SequenceLength(text);
        // A broken sequence costs one byte, not its claimed length, so the next byte is tried as a
        // fresh start; e.g. 0xC3 followed by 'A' gives U+FFFD and then 'A'.
        if (length == 0 || isForbiddenControl(text[0])) {
            out += kReplacement;
            text.remove_prefix(1);
            continue;
        }
        // Entities and forbidden controls are all single ASCII bytes, so testing text[0] is
        // enough; a multi-byte lead (0xC2 or above) passes both tests and is copied whole.
        const std::string_view entity = entityFor(text[0]);
        if (!entity.empty())
            out += entity;
        else
            out += text.substr(0, length);
        text.remove_prefix(length);
    }
    return out;
}

std::string utf8FromUtf16(std::u16string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool lowNext = i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        // A high surrogate followed by a low one is joined: 0xD83D 0xDE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600, which is written as four bytes.
        if (high && lowNext) {
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            out += kReplacement;
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace host::app
