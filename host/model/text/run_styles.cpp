// The layout's table of run attribute numbers.
#include "host/model/text/run_styles.h"

#include <algorithm>

namespace host::model {
namespace {

// Looks the value up with operator== and appends it when absent. The number is its 1-based
// position: on an empty table a first set gets 1, the same set again gets 1, and a different one
// gets 2. Entries are never removed, so numbers stay put.
template <class Value>
int32_t numberOf(std::vector<Value>& table, const Value& value)
{
    auto found = std::find(table.begin(), table.end(), value);
    if (found == table.end())
        found = table.insert(table.end(), value);
    return static_cast<int32_t>(found - table.begin()) + 1;
}

// Number n reads element n - 1. Zero, negative numbers and numbers past the table's size give
// null.
template <class Value>
const Value* valueOf(const std::vector<Value>& table, int32_t number)
{
    if (number < 1 || static_cast<size_t>(number) > table.size())
        return nullptr;
    return &table[static_cast<size_t>(number - 1)];
}

} // namespace

int32_t RunStyles::characterNumber(const CharacterAttributes& attributes)
{
    return numberOf(m_characters, attributes);
}

int32_t RunStyles::paragraphNumber(const ParagraphAttributes& attributes)
{
    return numberOf(m_paragraphs, attributes);
}

const CharacterAttributes* RunStyles::character(int32_t number) const
{
    return valueOf(m_characters, number);
}

const ParagraphAttributes* RunStyles::paragraph(int32_t number) const
{
    return valueOf(m_paragraphs, number);
}

} // namespace host::model
