// Which guides Print Guides turns into rules: the "VORNE Print Guides" dialog's six check boxes, kept while
// the host runs and not stored.
#pragma once

namespace rulora {

struct PrintGuidesOptions {
    bool masterGuides = false;  // the page margins as a box
    bool hostGuides = false;    // guides in the host's own colour
    bool gridGuides = false;    // guides in Rulora's grid colours
    bool baselineGrid = false;
    bool pluginGuides = false;  // guides in Rulora's guide colours
    bool otherGuides = false;   // guides in any other colour (Trimora's)
};

PrintGuidesOptions& printGuidesOptions();

} // namespace rulora
