// The values a dialog's items are set up with, kept by name on the item of the window whose callback runs
// (or that is being drawn into), and refused for an item that window lacks.
#include "host/tests/host_fixture.h"
#include "xtapi/ops/dialogs.h"
#include "xtapi/ops/text_objects.h"

namespace host_tests {
namespace {

using host::ui::ItemKind;

struct SetupCase {
    const char* name; // the set-up value the call keeps
    int32_t (*set)(int32_t item, int32_t value);
};

const SetupCase kSetupCases[] = {
    {"item value", [](int32_t item, int32_t value) { return hostOp<xt::op::SetItemValue1690>()(item, value); }},
    {"control state", [](int32_t item, int32_t value) { return hostOp<xt::op::SetControlState1562>()(item, value); }},
    {"integer", [](int32_t item, int32_t value) { return hostOp<xt::op::SetDialogItemInt1592>()(item, value); }},
};

TEST_F(HostTest, ItemSetUpValuesAreKeptOnTheCallbacksWindowByName)
{
    host::ui::Window& window = host().windows().open(501, 7);
    window.addItem(4, ItemKind::EditText);
    host().windows().enterCallback(window.ref());
    for (const SetupCase& c : kSetupCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.set(4, 36), 0);
        EXPECT_EQ(window.item(4)->setupValue(c.name), 36);
        EXPECT_NE(c.set(5, 36), 0) << "the window has no item 5";
    }
    host().windows().leaveCallback();
    for (const SetupCase& c : kSetupCases)
        EXPECT_NE(c.set(4, 1), 0) << c.name << ": no window's callback runs";
}

TEST_F(HostTest, AControlsTitleIsSetOnButtonsAndCheckBoxesOnly)
{
    host::ui::Window& window = host().windows().open(502, 7);
    window.addItem(17, ItemKind::Button);
    window.addItem(3, ItemKind::StaticText);
    host().windows().enterCallback(window.ref());
    xt::TextObject title = hostOp<xt::op::NewTextObject>()("logo.eps", 0, 8);
    EXPECT_EQ(hostOp<xt::op::SetControlTitle>()(17, title), 0);
    EXPECT_EQ(window.item(17)->text(), "logo.eps");
    EXPECT_NE(hostOp<xt::op::SetControlTitle>()(3, title), 0) << "a static text has no title";
    EXPECT_NE(hostOp<xt::op::SetControlTitle>()(9, title), 0) << "the window has no item 9";
    EXPECT_NE(hostOp<xt::op::SetControlTitle>()(17, nullptr), 0) << "no text";
    hostOp<xt::op::DisposeTextObject>()(title);
    host().windows().leaveCallback();
}

} // namespace
} // namespace host_tests
