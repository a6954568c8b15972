// "VORNE Print Guides" (20004): which guides Print Guides turns into rules, and how the dialog ended.
#pragma once

namespace rulora::ui {

struct PrintGuidesDialog {
    /// "Convert grid/guides to rules" was pressed: the rules stay as ordinary items and nothing prints.
    bool convertOnly = false;
    bool cancelled = false;
};

PrintGuidesDialog& printGuidesDialog();

} // namespace rulora::ui
