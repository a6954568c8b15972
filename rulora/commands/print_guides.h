// "Print Guides...": the chosen kinds of guides, the page margins and the baseline grid turned into real
// rules so that they print, and the rules taken off again when printing is over.
#pragma once

#include <vector>

#include "rulora/engine/guides/print_rules.h"

namespace rulora {

/// The rules of the print jobs that wait to be taken off, the oldest first: Print Guides may be chosen
/// again before an earlier job ends, and each job's rules stay until that job is over.
std::vector<PrintRules>& waitingPrintRules();

/// "Print Guides...": the dialog, then the rules and the print, or the rules alone with "Convert
/// grid/guides to rules".
void PrintGuidesCommand();

/// Takes off the rules of the print jobs that are over, each in its own layout whichever is current now:
/// every job's once no job prints any more, else the oldest job's (the one that just ended).
void DeletePrintRules();

} // namespace rulora
