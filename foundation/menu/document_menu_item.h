// One item under "VORNE" that is enabled while a document is open: the whole menu of a plug-in with
// a single command, whose menu handlers hand their messages to it.
#pragma once

#include <cstdint>

namespace foundation {

class DocumentMenuItem {
public:
    explicit constexpr DocumentMenuItem(const char* label) : m_label(label) {}

    /// For MenuSetupMessage: makes or joins the "VORNE" menu and appends the item, once.
    int32_t build();
    /// For MenuUpdateMessage: answers the block and enables the item while a document is open.
    int32_t update(void* block);
    /// For QuitMessage: disables the item.
    int32_t retire();

    /// The item's id, 0 until the menu is built.
    uint16_t id() const { return m_id; }
    /// Whether a menu command names this item.
    bool isItem(int32_t item) const { return m_id != 0 && item == m_id; }

private:
    void enable(bool on) const;

    const char* m_label;
    uint16_t m_id = 0;
};

/// The whole menu of a plug-in whose one command is `Label`: the item, and the three handlers its
/// description registers for MenuSetupMessage, MenuUpdateMessage and QuitMessage.
template <const char* Label>
struct OneItemMenu {
    static DocumentMenuItem& item()
    {
        static DocumentMenuItem kept{Label};
        return kept;
    }
    static int32_t onBuild(void*) { return item().build(); }
    static int32_t onUpdate(void* block) { return item().update(block); }
    static int32_t onQuit(void*) { return item().retire(); }
};

} // namespace foundation
