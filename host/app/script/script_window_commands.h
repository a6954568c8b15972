// Session-script commands for what a user does with the host's windows over time: idle time, and the
// answers for the file, folder and colour choosers.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "host/ui/user/chooser_user.h"

namespace host::app {

/// `idle [N]`: N idle rounds (default 1): IdleMessage to the plug-ins, and every window timer goes off.
struct IdleCommand {
    int rounds = 1;
    bool operator==(const IdleCommand&) const = default;
};

/// `answer file NAME`, `answer folder NAME`, `answer colour NAME`: the choice for the next chooser of that kind;
/// the word Cancel (unquoted) cancels it.
struct ChooserAnswerCommand {
    ui::ChooserKind kind = ui::ChooserKind::File;
    std::string name;
    bool cancel = false;
    bool operator==(const ChooserAnswerCommand&) const = default;
};

/// `draw window TITLE FILE`: what a plug-in drew into the open window of that title (a palette, a dialog, a
/// window made with CreateDialogParamA), as an SVG picture.
struct DrawWindowCommand {
    std::string title;
    std::string path;
    bool operator==(const DrawWindowCommand&) const = default;
};

/// `palette size W H`: the user drags the palette opened last to W by H pixels.
struct PaletteSizeCommand {
    int width = 0;
    int height = 0;
    bool operator==(const PaletteSizeCommand&) const = default;
};

/// `window size W H`: the user makes the host's main window W by H pixels; the layout window fills it.
struct WindowSizeCommand {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSizeCommand&) const = default;
};

/// `colour edit NAME [rgb R G B | cmyk C M Y K] [spot | process]`: the user edits a colour of the current layout
/// in the host's own colour dialog, outside any plug-in; values in percent.
struct ColourEditCommand {
    std::string name;
    std::vector<double> rgb;    // three percentages, or none
    std::vector<double> cmyk;   // four percentages, or none
    std::optional<bool> spot;
    bool operator==(const ColourEditCommand&) const = default;
};

} // namespace host::app
