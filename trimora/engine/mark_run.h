// One run of the mark engine: the settings it lays out, the page or box it works on, where that lies,
// and the layout values every step of the run shares. Positions are in the run's coordinates: the
// page's, or its spread's when the trim area is wider than the page.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "trimora/settings/crop_blocks.h"
#include "trimora/settings/crop_set.h"
#include "xtapi/box_record.h"

namespace trimora {

/// The rectangle a mark belongs to; it chooses the guide kind, the colour and the label.
enum class MarkClass : int16_t { Trim = 1, Safety = 2, Bleed = 3 };

/// The edge a crop mark stands on: a vertical edge (x fixed) or a horizontal one (y fixed).
enum class Edge : int16_t { Vertical = 0, Horizontal = 1 };

struct MarkRun {
    CropSet s{};
    int16_t mode = 0;
    int32_t box = 0;
    Stamp stamp{};
    xt::DocumentRef document = 0;
    xt::WindowRef window = 0;
    /// The page the run works on, by number from 1, and where it lies in its spread.
    int32_t page = 0;
    xt::PlaceRecord place{};
    /// The spread's rectangle in spread coordinates.
    xt::FixedRect spread{};
    Fixed pageWidth = 0;
    Fixed pageHeight = 0;
    bool inSpread = false;
    /// The "Trimora" layer while the run puts its marks there.
    std::optional<int32_t> layer;

    Fixed centreX = 0;
    Fixed centreY = 0;
    Fixed outerHalfWidth = 0;
    Fixed outerHalfHeight = 0;

    MarkClass markClass = MarkClass::Trim;
    bool crops = false;
    bool guides = false;
    bool folds = false;

    std::map<std::string, int16_t> colours;

    bool boxMode() const;
    Fixed outerTop() const { return centreY - outerHalfHeight; }
    Fixed outerBottom() const { return centreY + outerHalfHeight; }
    Fixed outerLeft() const { return centreX - outerHalfWidth; }
    Fixed outerRight() const { return centreX + outerHalfWidth; }
    /// Where arrows and the slug are placed from: markSpacing above and right of the outer rectangle.
    Fixed topMarkEnd() const { return outerTop() - s.markSpacing; }
    Fixed rightMarkStart() const { return outerRight() + s.markSpacing; }
    Fixed trimLeft() const { return centreX - s.trimWidth / 2; }
    Fixed trimRight() const { return trimLeft() + s.trimWidth; }
    Fixed trimTop() const { return centreY - s.trimHeight / 2; }
    Fixed trimBottom() const { return trimTop() + s.trimHeight; }

    /// A point of the run in spread coordinates.
    xt::FixedPoint toSpread(Fixed x, Fixed y) const;
    /// The class's colour name and label.
    std::string_view colourName() const;
    std::string_view label() const;
};

/// The farthest from the spread's origin anything of a run may lie, and the most any of its lengths may
/// measure: 32,767 pt, what the application holds.
inline constexpr Fixed kFarthest = 0x7FFF0000;

/// A bleed size below this is the amount added on each side of the trim; from it up, the bleed's size.
inline constexpr Fixed kBleedAmountLimit = 0x400000;
/// A safety size of this or more is a width centred on the trim; below it, an inset from each edge.
inline constexpr Fixed kSafetyInsetLimit = 0x480000;

/// The bleed rectangle's size from the trim size and the bleed setting (taken wide, so that no sum of
/// two settings wraps round before a run is found to fit).
int64_t bleedSize(int64_t trim, int64_t bleed);
/// The bleed beyond one edge of the trim.
int64_t bleedAmount(int64_t trim, int64_t bleed);

/// Whether page marks draw the bleed rectangle, which is then the outer one.
bool bleedOn(const CropSet& s);

/// Why a run cannot start.
enum class RunRefusal {
    None,
    NoPage,       // no document window or page, or the box is gone
    BeyondReach,  // something it would make lies beyond what the application holds
};

struct RunStart {
    std::optional<MarkRun> run;
    RunRefusal refusal = RunRefusal::None;
};

/// The run's place, geometry and centre (steps 1, 5 and 6, and the centre rules of the bleed and trim
/// steps), before anything is made; no run when it cannot start, and why.
RunStart startRun(const CropSet& settings, int16_t mode, int32_t box, xt::DocumentRef document);

} // namespace trimora
