// The rules Print Guides puts in the place of the chosen kinds of guides, the page margins and the
// baseline grid of the page shown, so that they print, and their removal.
#pragma once

#include <cstdint>
#include <vector>

#include "rulora/settings/print_guides_options.h"

namespace rulora {

/// The items one conversion made.
struct PrintRules {
    /// The layout the rules were made in.
    int16_t document = -1;
    std::vector<int32_t> rules;
    int32_t marginBox = 0;
};

/// What kind of guide a colour is: 1 the host's own, 2 a grid colour, 3 a guide colour, 4 any other.
int32_t GuideClassOf(uint32_t colour);

/// Makes the rules on the page shown, as the options ask.
PrintRules makePrintRules(const PrintGuidesOptions& options);

/// Takes the rules off in their own layout, whichever is current now; a rule the user deleted meanwhile is
/// no failure.
void deletePrintRules(const PrintRules& made);

} // namespace rulora
