// Filling the destination popup.
#include "twinnel/ui/destination_popup.h"

#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/calls/windows.h"
#include "twinnel/engine/common/layouts.h"
#include "twinnel/resources/dialog_resources.h"
#include "xtapi/dialogs.h"

namespace twinnel {
namespace {

// The text of the row between the fixed destinations and the other open layouts.
constexpr char kSeparator[] = "-";

/// Appends a row with the label; its index, or -1.
int32_t appendRow(const std::string& label)
{
    int32_t row = -1;
    if (xt::calls::InsertListItem(DestinationPopup, xt::kAppendListRow, &row) != 0)
        return -1;
    xt::TextObject text = newText(label);
    xt::calls::SetListEntryText(DestinationPopup, row, text);
    if (text)
        xt::calls::DisposeTextObject(text);
    return row;
}

} // namespace

// For example, project "Book" and layout "Layout 1" give "Book : Layout 1".
std::string openLayoutLabel(const std::string& project, const std::string& layout)
{
    return project + " : " + layout;
}

std::vector<int16_t> FillDestinationPopup(int16_t current)
{
    // Reloads the fixed rows from the menu resource, so rows appended when the dialog was last
    // opened are not kept.
    xt::calls::SetPopupMenuResource(DestinationPopup, nullptr, kDestinationMenu);
    const std::vector<int16_t> others = otherOpenLayouts(current);
    // With no other layout open, neither the separator nor any extra row is added.
    if (others.empty())
        return others;
    const int32_t separator = appendRow(kSeparator);
    // Through ListOp1621, the separator row gets 0.
    if (separator >= 0)
        xt::calls::ListOp1621(DestinationPopup, separator, 0);
    for (const int16_t id : others) {
        const xt::DocumentRef ref = xt::calls::GetDocumentRef(id);
        appendRow(openLayoutLabel(projectNameOf(ref), layoutNameOf(ref)));
    }
    // Returns the ids in the order their rows were appended after the separator.
    return others;
}

} // namespace twinnel
