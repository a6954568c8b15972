// The working Print Guides options.
#include "rulora/settings/print_guides_options.h"

namespace rulora {

PrintGuidesOptions& printGuidesOptions()
{
    static PrintGuidesOptions options;
    return options;
}

} // namespace rulora
