// Host text objects and converters.
#include "host/api/text/text_objects.h"

namespace host::api {

xt::TextObject TextObjects::make(std::string_view chars)
{
    auto text = std::make_unique<xt::HostText>(xt::HostText{std::string(chars)});
    // The object's own address is the handle callers get, and the map's unique_ptr keeps it alive
    // until dispose erases it.
    xt::TextObject object = text.get();
    m_texts.emplace(object, std::move(text));
    return object;
}

bool TextObjects::dispose(xt::TextObject text)
{
    // False for an unknown or already disposed object, so a second dispose changes nothing.
    return m_texts.erase(text) != 0;
}

const std::string* TextObjects::find(xt::TextObject text) const
{
    auto found = m_texts.find(text);
    return found == m_texts.end() ? nullptr : &found->second->chars;
}

int32_t TextConverters::open(int32_t source, int32_t target)
{
    const auto known = [](int32_t encoding) { return encoding == kEncodingHostText || encoding == kEncodingCString; };
    // For example, open(0, 1) returns an id, while open(0, 2) returns -1.
    if (!known(source) || !known(target))
        return -1;
    // Ids count up from 1 and a closed id is not handed out again.
    const int32_t id = m_next++;
    m_open.emplace(id, std::make_pair(source, target));
    return id;
}

bool TextConverters::close(int32_t converter)
{
    return m_open.erase(converter) != 0;
}

} // namespace host::api
