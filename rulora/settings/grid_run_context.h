// What the Grids window reads from the current document for a grid run: the page's size, facing pages, a
// master spread, and "Add to current guides". None of it is stored.
#pragma once

#include "xtapi/types.h"

namespace rulora {

struct PageSize {
    xt::Fixed width = 0;
    xt::Fixed height = 0;
};

struct GridRunContext {
    PageSize page;
    bool facingPages = false;
    /// The layout window shows a master spread.
    bool masterSpread = false;
    /// Keep the pages' guides and add the grid to them.
    bool addToCurrentGuides = false;
};

GridRunContext& gridRunContext();

} // namespace rulora
