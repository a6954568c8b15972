// A layout's items in document files: boxes, lines, shaped items, groups and tables, written beside
// its pages and read back checked in full before any of it reaches the model.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/model/document_file/colours_json.h"
#include "host/model/document_model.h"
#include "host/model/items/pictures/picture_file.h"
#include "host/model/document_file/json_sink.h"

namespace host::model {

/// The key of a layout object that holds the items of its document pages and pasteboard; absent when
/// the layout has none.
inline constexpr const char* kItemsKey = "items";
/// The key that holds the items of its master pages, in the same shape, each "page" numbering the master
/// pages from 1 as "masters" lists them; absent when the masters hold none.
inline constexpr const char* kMasterItemsKey = "masterItems";
/// The key of the highest reference an item of the layout has had, written when it is above every item's
/// in the file (an item with a higher one was removed): new items take references above it.
inline constexpr const char* kHighestRefKey = "highestRef";

/// A line's arrowheads by name; the index is the record's bits (xt::kArrowAtFirst, xt::kArrowAtSecond).
inline constexpr std::string_view kArrowNames[] = {"none", "first", "second", "both"};

/// Adds "items" and "masterItems" to a layout's object: every item on a page or on none, a group after
/// its members.
void writeLayoutItems(const Layout& layout, nlohmann::ordered_json& object);
/// Gives the entries of "items" in the order writeLayoutItems lists them.
void forEachItemJson(const Layout& layout, const JsonSink& sink);
/// Gives the entries of "masterItems" in that order, master page by master page.
void forEachMasterItemJson(const Layout& layout, const JsonSink& sink);
/// Adds "highestRef" to a layout's object when the layout's items have had a reference above all of theirs.
void writeHighestItemRef(const Layout& layout, nlohmann::ordered_json& object);

/// One item as read: everything it needs to be made again, with references as written.
struct ItemData {
    int32_t ref = 0;
    size_t page = 0; // from 1; 0 for an item on no page
    bool master = false; // "page" numbers the master pages
    xt::BoxKind kind = xt::BoxKind::Plain;
    uint8_t shape = xt::shape::kRectangle;
    xt::FixedRect rect{};
    std::vector<xt::FixedPoint> points;
    xt::BoxRecord record{}; // the colours too, as numbers of the layout's table
    bool locked = false;
    int32_t layer = 0;
    std::string name;
    std::optional<xt::DropShadowRecord> shadow;
    std::optional<PictureFile> picture;  // the image file a picture box shows
    std::vector<int32_t> members; // a group's
    bool isTable = false;
    std::vector<xt::Fixed> widths;
    std::vector<xt::Fixed> heights;
    std::vector<xt::Fixed> columnLines;
    std::vector<xt::Fixed> rowLines;
    // Each grid line's shade, style and colour (its weight is in the lists above); empty when every line
    // is a plain black one.
    std::vector<GridLine> columnLooks;
    std::vector<GridLine> rowLooks;
    std::vector<std::optional<ItemData>> cells; // column by column; empty where a cell was removed
};

struct LayoutItemsData {
    // A deque grows without copying what it holds or keeping room it may never use: a layout of many
    // thousands of items is held whole while it is checked.
    std::deque<ItemData> items;
    /// The highest reference an item of the layout has had: the file's "highestRef", else its items' highest.
    int32_t highestRef = 0;
};

/// How many pages the items of a layout may name: its document pages and its master pages.
struct ItemPages {
    size_t pages = 0;
    size_t masterPages = 1;
};

/// The shade a background of `colour` has when a file leaves it out (from version 2 on): full for a
/// colour, as a frame's, and 0 for no background.
inline xt::Fixed backgroundShadeLeftOut(int16_t colour)
{
    return colour == xt::kNoColour ? 0 : xt::kFixedOne;
}

/// Checks the layout object's "items", "masterItems" and "highestRef" (each may be absent) into `data`; says where
/// the first problem sits and what it is. Colours are named as `colours` knows them; `version` is the
/// document's, which says what a left-out background shade is.
std::optional<std::pair<std::string, std::string>> readLayoutItems(const nlohmann::ordered_json& layout,
    const std::string& where, int version, ItemPages pages, const ColourNames& colours, LayoutItemsData& data);
/// The same, letting each item's parsed form go once it is read (the layout object keeps a null in its place).
std::optional<std::pair<std::string, std::string>> readLayoutItems(nlohmann::ordered_json& layout,
    const std::string& where, int version, ItemPages pages, const ColourNames& colours, LayoutItemsData& data);

/// Makes the items in a layout whose pages are already there, each under the reference the document
/// gives it; new items then take references above the highest the layout's items have had.
void applyLayoutItems(const LayoutItemsData& data, Layout& layout);

} // namespace host::model
