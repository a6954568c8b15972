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

/// The rules one print job was started with, kept until that job is over.
struct PrintJobRules {
    /// The layout the rules were made in.
    int16_t document = -1;
    std::vector<int32_t> rules;
    int32_t marginBox = 0;
};

struct PrintGuidesState {
    PrintGuidesOptions options;
    /// "Convert grid/guides to rules" was pressed: the rules stay as ordinary items and nothing prints.
    bool convertOnly = false;
    bool cancelled = false;
    /// The jobs whose rules wait to be taken off, the oldest first: Print Guides may be chosen again
    /// before an earlier job ends.
    std::vector<PrintJobRules> jobs;
};

PrintGuidesState& printGuides();

/// What kind of guide a colour is: 1 the host's own, 2 a grid colour, 3 a guide colour, 4 any other.
int32_t GuideClassOf(uint32_t colour);

/// Makes the rules on the page shown and, unless "Convert grid/guides to rules" was pressed, prints.
void ConvertGuidesToRules();

/// Takes off the rules of the print jobs that are over, each in its own layout whichever is current now:
/// every job's once no job prints any more, else the oldest job's (the one that just ended).
void DeletePrintRules();

} // namespace rulora
