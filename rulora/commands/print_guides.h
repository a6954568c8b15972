// Print Guides: the chosen kinds of guides, the page margins and the baseline grid turned into real rules
// so that they print, and the rules taken off again when printing is over.
#pragma once

#include <cstdint>
#include <vector>

namespace rulora {

/// The dialog's six check boxes; kept while the host runs, not stored.
struct PrintGuidesOptions {
    bool masterGuides = false;  // the page margins as a box
    bool hostGuides = false;    // guides in the host's own colour
    bool gridGuides = false;    // guides in Rulora's grid colours
    bool baselineGrid = false;
    bool pluginGuides = false;  // guides in Rulora's guide colours
    bool otherGuides = false;   // guides in any other colour (Trimora's)
};

struct PrintGuidesState {
    PrintGuidesOptions options;
    /// "Convert grid/guides to rules" was pressed: the rules stay as ordinary items and nothing prints.
    bool convertOnly = false;
    bool cancelled = false;
    /// Rules made for a print wait to be taken off.
    bool rulesPrinted = false;
    std::vector<int32_t> rules;
    int32_t marginBox = 0;
    /// The layout the rules were made in.
    int16_t document = -1;
};

PrintGuidesState& printGuides();

/// What kind of guide a colour is: 1 the host's own, 2 a grid colour, 3 a guide colour, 4 any other.
int32_t GuideClassOf(uint32_t colour);

/// Makes the rules on the page shown and, unless "Convert grid/guides to rules" was pressed, prints.
void ConvertGuidesToRules();

/// Takes the rules of the last print off again (in their own layout, whichever is current now).
void DeletePrintRules();

} // namespace rulora
