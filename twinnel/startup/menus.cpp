// Building, updating and retiring "Twinnel...".
#include "twinnel/startup/menus.h"

#include "twinnel/startup/handlers.h"

namespace twinnel {
namespace {

foundation::DocumentMenuItem g_cloneItem{kCloneLabel};

} // namespace

foundation::DocumentMenuItem& cloneItem()
{
    return g_cloneItem;
}

int32_t OnBuildMenus(void*)
{
    return g_cloneItem.build();
}

int32_t OnMenuUpdate(void* block)
{
    return g_cloneItem.update(block);
}

int32_t OnQuit(void*)
{
    return g_cloneItem.retire();
}

} // namespace twinnel
