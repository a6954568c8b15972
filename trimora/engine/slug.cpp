// The slug and registration marks.
#include "trimora/engine/slug.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/binding/calls/projects.h"
#include "foundation/text/measurement_text.h"
#include "foundation/text/text_helpers.h"
#include "trimora/bookkeeping/fit_text_box.h"
#include "trimora/engine/folds.h"
#include "trimora/engine/mark_items.h"
#include "win32/windows.h"
#include "xtapi/colour_records.h"
#include "xtapi/dialogs.h"

namespace trimora {
namespace {

constexpr Fixed kPoint = xt::kFixedOne;
// Character 13 (carriage return) ends each line of the slug text.
constexpr char kLineBreak = 13;
constexpr Fixed kSlugSize = 9 * kPoint;
constexpr Fixed kNameSize = 12 * kPoint;
/// A slug needs an outer rectangle wider than this (about 9.65 pt).
constexpr Fixed kNarrowestSlug = 0x9A666;
constexpr Fixed kDefaultSlugDistance = 13 * kPoint;
constexpr Fixed kRegistrationRadius = 6 * kPoint;
constexpr Fixed kRegistrationArm = 9 * kPoint;
/// How far a centre mark moves along its side when a fold stands at the middle.
constexpr Fixed kCentreMarkShift = 2 * kRegistrationArm;
constexpr Fixed kPictureGap = 4 * kPoint;
constexpr Fixed kPictureWidth = 30 * kPoint;
// Capacity of the date and time text; each buffer has one byte more, and its whole size is handed
// to Windows.
constexpr size_t kFormattedLength = 63;

/// The four words of the CMYK legend, each in the colour it names, as the legend has always read.
constexpr const char* kLegendWords[] = {"Black", "Yellow ", "Magenta ", "Cyan "};

bool legendOn(const CropSet& s)
{
    // The CMYK legend appears only when registration marks are on as well.
    return s.cmykLegend != 0 && s.registrationMarks != 0;
}

bool scaleLineOn(const CropSet& s)
{
    // The scale line needs both the scale legend and the scale itself turned on.
    return s.scaleLegend != 0 && s.scaleOn != 0;
}

std::string documentName(const MarkRun& run)
{
    xt::TextObject layout = nullptr;
    xt::TextObject project = nullptr;
    xt::calls::XpkOp3141(run.document, &layout, &project);
    std::string name = foundation::takeText(project, 255);
    const std::string layoutName = foundation::takeText(layout, 255);
    // The project name when it has one, otherwise the layout name; each is taken up to 255
    // characters.
    return name.empty() ? layoutName : name;
}

std::string createdLine()
{
    char date[kFormattedLength + 1] = {};
    char time[kFormattedLength + 1] = {};
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, sizeof date);
    GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, nullptr, nullptr, time, sizeof time);
    // The user's short date and time without seconds, joined as "Created: <date> - <time>".
    return std::string("Created: ") + date + " - " + time;
}

std::string scaleLine(const CropSet& s)
{
    static constexpr const char* kMarks[] = {"\"", "cm", "'", "m"};
    // A scaleUnit past the four marks gets no unit mark, so the line still reads "Scale: <page
    // length> = <real length>".
    const char* mark = s.scaleUnit < std::size(kMarks) ? kMarks[s.scaleUnit] : "";
    return "Scale: " + foundation::MeasurementToCString(xt::UnitHorizontal, s.scalePageLength) + " = "
        + foundation::MeasurementToCString(xt::UnitPlainNumber, s.scaleRealLength) + mark;
}

/// The slug's pieces of text, each with its type, in the order they read.
std::vector<TextPiece> slugText(MarkRun& run)
{
    const CropSet& s = run.s;
    const int16_t colour = colourNamed(run, textOf(s.slugColor));
    // The label font counts only when fontOn is set; a font id of 0 or below is treated as no
    // font.
    const int16_t font = s.fontOn != 0 ? foundation::FontIdFromName(textOf(s.labelFont)) : foundation::kNoFont;
    const int16_t useFont = font > 0 ? font : foundation::kNoFont;
    std::vector<TextPiece> pieces;
    if (legendOn(s)) {
        for (const char* word : kLegendWords)
            pieces.push_back({word, kSlugSize, colourNamed(run, std::string_view(word).substr(0, std::string_view(word).find(' '))), useFont});
        pieces.push_back({std::string(1, kLineBreak), kSlugSize, colour, useFont});
    }
    if (s.slugDocumentName != 0)
        pieces.push_back({documentName(run) + kLineBreak, kNameSize, colour, useFont});
    std::string rest;
    if (s.slugDateTime != 0)
        rest += createdLine();
    if (s.slugNotes != 0)
        rest += kLineBreak + std::string(textOf(s.notes));
    if (scaleLineOn(s))
        rest += kLineBreak + scaleLine(s);
    // The date, notes and scale lines share one 9 pt piece; it is left out entirely when none of
    // them is on.
    if (!rest.empty())
        pieces.push_back({rest, kSlugSize, colour, useFont});
    return pieces;
}

/// Below 1 pt or above 24 pt the bleed's half excess is no distance for a slug: 13 pt then.
Fixed slugDistance(const CropSet& s)
{
    // Half of what the bleed adds to the height. For example, a 720 pt trim with a 738 pt bleed
    // gives 9 pt, which is used as it stands, while an 800 pt bleed gives 40 pt, which is over 24
    // pt, so 13 pt is used instead.
    const Fixed distance = (s.bleedHeight - s.trimHeight) / 2;
    return distance > 24 * kPoint || distance < kPoint ? kDefaultSlugDistance : distance;
}

void addSlugBox(MarkRun& run)
{
    const CropSet& s = run.s;
    const bool anyLine = s.slugDocumentName != 0 || s.slugDateTime != 0 || s.slugNotes != 0 || scaleLineOn(s);
    // There is no slug when there is nothing to write, or when the outer rectangle is at most
    // about 9.65 pt wide.
    if ((!anyLine && !legendOn(s)) || run.outerRight() - run.outerLeft() <= kNarrowestSlug)
        return;
    // The slug starts below the outer rectangle. It moves 12 pt further down when registration
    // marks are drawn there, and one mark length further when there are vertical folds.
    Fixed top = run.outerBottom() + slugDistance(s);
    if (s.registrationMarks != 0)
        top += 12 * kPoint;
    if (hasVerticalFolds(s))
        top += s.markLength;
    // This is a starting height only: 28 pt with the date line, otherwise 16 pt, plus 12 pt for
    // each of the notes, scale and legend lines. Date plus notes gives 40 pt.
    Fixed height = s.slugDateTime != 0 ? 28 * kPoint : 16 * kPoint;
    for (const bool line : {s.slugNotes != 0, scaleLineOn(s), legendOn(s)})
        height += line ? 12 * kPoint : 0;
    const xt::FixedRect rect{top, run.outerLeft(), top + height, run.outerRight()};
    const int32_t box = addMarkText(run, rect, 0, slugText(run), MarkSlug, false);
    // A box of 0 means no text box was made; a box that was made is then fitted to its text,
    // whatever the estimate.
    if (box != 0)
        FitTextBoxHeight(box);
}

} // namespace

void AddRegistrationMark(MarkRun& run, Fixed x, Fixed y)
{
    const CropSet& s = run.s;
    // Negative registration marks are drawn in white; otherwise they use the slug colour.
    const int16_t colour = s.regNegative != 0 ? xt::kWhiteColour : colourNamed(run, textOf(s.slugColor));
    const xt::FixedRect circle{y - kRegistrationRadius, x - kRegistrationRadius, y + kRegistrationRadius, x + kRegistrationRadius};
    addMarkCircle(run, circle, colour, s.regStyle == 1, MarkRegistration);
    const LineLook look{colour, 0, false};
    addMarkLine(run, x - kRegistrationArm, y, x + kRegistrationArm, y, look, MarkRegistration);
    addMarkLine(run, x, y - kRegistrationArm, x, y + kRegistrationArm, look, MarkRegistration);
}

namespace {

void addRegistrationMarks(MarkRun& run)
{
    const CropSet& s = run.s;
    if (s.registrationMarks == 0)
        return;
    // Each mark's centre lies one arm plus markSpacing outside the outer rectangle, so its inner
    // arm ends exactly markSpacing away. With 6 pt spacing, the centre is 15 pt out and the arm
    // ends 6 pt out.
    const Fixed h = s.markSpacing + kRegistrationArm;
    const Fixed left = run.outerLeft() - h;
    const Fixed right = run.outerRight() + h;
    const Fixed top = run.outerTop() - h;
    const Fixed bottom = run.outerBottom() + h;
    if (s.regCorners != 0) {
        AddRegistrationMark(run, left, top);
        AddRegistrationMark(run, right, top);
        AddRegistrationMark(run, left, bottom);
        AddRegistrationMark(run, right, bottom);
    }
    if (s.regCenters == 0)
        return;
    // An odd number of even folds puts a fold at the middle: the two marks of that side step aside.
    const bool foldAcross = s.foldMode == 0 && s.evenVerticalFolds != 0 && s.verticalFoldCount % 2 == 1;
    const bool foldDown = s.foldMode == 0 && s.evenHorizontalFolds != 0 && s.horizontalFoldCount % 2 == 1;
    // The shift is 18 pt. With three even vertical folds and foldMode 0, the top mark goes to
    // centreX - 18 pt and the bottom mark to centreX + 18 pt, moving in opposite directions.
    const Fixed across = foldAcross ? kCentreMarkShift : 0;
    const Fixed down = foldDown ? kCentreMarkShift : 0;
    AddRegistrationMark(run, run.centreX - across, top);
    AddRegistrationMark(run, run.centreX + across, bottom);
    AddRegistrationMark(run, left, run.centreY - down);
    AddRegistrationMark(run, right, run.centreY + down);
}

void addPictures(MarkRun& run)
{
    const CropSet& s = run.s;
    // Pictures span the outer rectangle's height less 4 pt at each end; an outer rectangle 8 pt
    // tall or less leaves no room for them.
    const Fixed top = run.outerTop() + kPictureGap;
    const Fixed bottom = run.outerBottom() - kPictureGap;
    if (top >= bottom)
        return;
    // A picture is placed only when it is switched on and has a file name.
    if (s.slugLogo != 0 && s.logoFile[0] != '\0') {
        // The logo starts 34 pt left of the outer rectangle and is 30 pt wide, so it ends 4 pt
        // short of the rectangle, mirroring the colour bar's 4 pt gap on the right.
        const Fixed left = run.outerLeft() - 34 * kPoint;
        addMarkPicture(run, {top, left, bottom, left + kPictureWidth}, s.logoVolume, s.logoFolder, s.logoFile, MarkSlug);
    }
    if (s.slugColorbar != 0 && s.colorbarFile[0] != '\0') {
        const Fixed left = run.outerRight() + kPictureGap;
        addMarkPicture(run, {top, left, bottom, left + kPictureWidth}, s.colorbarVolume, s.colorbarFolder, s.colorbarFile,
            MarkSlug);
    }
}

} // namespace

void DrawSlug(MarkRun& run)
{
    addSlugBox(run);
    addRegistrationMarks(run);
    addPictures(run);
}

} // namespace trimora
