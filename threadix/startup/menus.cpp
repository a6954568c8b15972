// Building and updating "Threadix...".
#include "threadix/startup/menus.h"

#include "threadix/startup/handlers.h"

namespace threadix {
namespace {

foundation::DocumentMenuItem g_item{kThreadixLabel};

} // namespace

foundation::DocumentMenuItem& threadixItem()
{
    return g_item;
}

int32_t OnBuildMenus(void*)
{
    return g_item.build();
}

int32_t OnMenuUpdate(void* block)
{
    return g_item.update(block);
}

int32_t OnQuit(void*)
{
    return g_item.retire();
}

int32_t OnIdleThreadix(void*)
{
    return 0;
}

} // namespace threadix
