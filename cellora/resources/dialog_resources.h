// Cellora's main dialog, its three pages, the new-table dialog, the progress box and its popup menus.
#pragma once

#include <cstdint>

#include "foundation/resources/resource_builders.h"
#include "xtapi/dialogs.h"

namespace cellora {

// Dialog ids run 20000–20004 except 20003, then jump to 21005 and 21007.
enum DialogResourceId : int32_t {
    MainDialogResource = 20000,
    TablePageResource = 20001,
    NewTableResource = 20002,
    ColumnsPageResource = 20004,
    ProgressResource = 21005,
    PresetsPageResource = 21007,
};

// These share numbers with dialog ids (20001, 20002, 20004). The resource table registers them
// through menuEntry instead of dialogEntry.
enum MenuResourceId : int32_t {
    TabTypeMenu = 20001,
    ShadeMenu = 20002,
    DelimiterMenu = 20003,
    VerticalAlignMenu = 20004,
};

inline constexpr int32_t kLogoBitmap = 102;

extern const xt::DialogResource<6> kMainDialogTemplate;
extern const xt::DialogResource<41> kTablePageTemplate;
extern const xt::DialogResource<8> kNewTableTemplate;
extern const xt::DialogResource<34> kColumnsPageTemplate;
extern const xt::DialogResource<2> kProgressTemplate;
extern const xt::DialogResource<10> kPresetsPageTemplate;

// Entries are separated by NUL characters, in menu order.
inline constexpr char kTabTypeEntries[] = "Left\0Center\0Right\0Decimal\0Comma";
// The separator is written as the full octal escape \000, because a shorter escape such as "\010"
// would absorb the next digit. The list has eleven entries, 0% to 100% in steps of ten.
inline constexpr char kShadeEntries[] = "0%\00010%\00020%\00030%\00040%\00050%\00060%\00070%\00080%\00090%\000100%";
inline constexpr char kDelimiterEntries[] = "Tab\0Comma\0Semicolon\0Pipe";
inline constexpr char kVerticalAlignEntries[] = "Top\0Center\0Bottom";

} // namespace cellora
