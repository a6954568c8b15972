// The grid run's context, one for the plug-in.
#include "rulora/settings/grid_run_context.h"

namespace rulora {

GridRunContext& gridRunContext()
{
    static GridRunContext context;
    return context;
}

} // namespace rulora
