// The document's colours as the palette lists them: the spot group first, then the process group, with
// what each row shows of its colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vettor {

struct ListedColour {
    int16_t colour = 0;
    std::string name;
    bool spotGroup = false;     // listed with the spot colours
    bool process = false;       // printed as a mix of inks: the process icon, else the spot icon
    bool convertible = false;   // may be switched between spot and process
    bool spotValue = false;     // value 101: a colour of the process group without it gets a mark
};

/// The current colour list (the current layout's, or the application's with no document open).
int32_t currentColourList();

/// Every colour of the list the palette shows: defined, named, and none of registration, paper or
/// several inks; the spot group first, then the process group, each in the list's own order.
std::vector<ListedColour> listedColours(int32_t list);

} // namespace vettor
