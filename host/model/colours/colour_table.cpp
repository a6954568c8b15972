// The colour table: numbers never reused while the table lives, names unique, fixed colours untouched.
#include "host/model/colours/colour_table.h"

#include <algorithm>
#include <iterator>

namespace host::model {
namespace {

// One row per colour that every new table starts with: its number, name, value, ink and kind.
struct DefaultColour {
    int16_t id;
    const char* name;
    ColourValue value;
    Ink ink;
    ColourKind kind;
};

/// The host's colours of a new table, by number.
const DefaultColour kDefaults[] = {
    {xt::kWhiteColour, "White", ColourValue::cmyk({0, 0, 0, 0}), Ink::Process, ColourKind::Paper},
    {xt::kBlackColour, "Black", ColourValue::cmyk({0, 0, 0, kFullComponent}), Ink::Process, ColourKind::Ink},
    {xt::kCyanColour, "Cyan", ColourValue::cmyk({kFullComponent, 0, 0, 0}), Ink::Process, ColourKind::Ink},
    {xt::kMagentaColour, "Magenta", ColourValue::cmyk({0, kFullComponent, 0, 0}), Ink::Process, ColourKind::Ink},
    {xt::kYellowColour, "Yellow", ColourValue::cmyk({0, 0, kFullComponent, 0}), Ink::Process, ColourKind::Ink},
    {xt::kBlueColour, "Blue", ColourValue::rgb({0, 0, kFullComponent}), Ink::Spot, ColourKind::User},
    {xt::kRedColour, "Red", ColourValue::rgb({kFullComponent, 0, 0}), Ink::Spot, ColourKind::User},
    {xt::kGreenColour, "Green", ColourValue::rgb({0, kFullComponent, 0}), Ink::Spot, ColourKind::User},
    {xt::kRegistrationColour, "Registration", ColourValue::cmyk({kFullComponent, kFullComponent, kFullComponent, kFullComponent}), Ink::Process,
        ColourKind::Registration},
};

} // namespace

// Each default goes in through put, which keeps the numbers sorted and raises m_nextId past the
// highest default, so add never hands out a default's number. Nothing is noted as a change.
ColourTable::ColourTable(int32_t ref, ColourChanges& changes) : m_ref(ref), m_changes(&changes)
{
    for (const DefaultColour& colour : kDefaults)
        put(Colour(colour.id, colour.name, colour.value, colour.ink, colour.kind));
}

bool ColourTable::holdsDefaultsOnly() const
{
    static ColourChanges unused;
    // A table built once on first use; its ref and counter do not matter because only the colours
    // are compared. Drafts are ignored, and so is m_nextId: a table that gained a colour and lost
    // it again matches once more.
    static const ColourTable fresh(0, unused);
    return m_colours == fresh.m_colours;
}

const Colour* ColourTable::find(int16_t id) const
{
    // The binary search relies on m_colours staying sorted by number, which put keeps and erase_if
    // preserves.
    const auto at = std::lower_bound(m_colours.begin(), m_colours.end(), id,
        [](const Colour& colour, int16_t value) { return colour.id() < value; });
    return at != m_colours.end() && at->id() == id ? &*at : nullptr;
}

const Colour* ColourTable::findByName(std::string_view name) const
{
    // A linear scan with an exact, case-sensitive byte comparison.
    const auto at = std::find_if(m_colours.begin(), m_colours.end(), [&](const Colour& c) { return c.name() == name; });
    return at == m_colours.end() ? nullptr : &*at;
}

int16_t ColourTable::firstId() const
{
    return m_colours.empty() ? xt::kColourEnd : m_colours.front().id();
}

int16_t ColourTable::nextId(int16_t id) const
{
    // upper_bound means `id` need not be in the table. Example: with numbers 1, 2 and 5, nextId(3)
    // is 5 and nextId(5) is xt::kColourEnd.
    const auto after = std::upper_bound(m_colours.begin(), m_colours.end(), id,
        [](int16_t value, const Colour& colour) { return value < colour.id(); });
    return after == m_colours.end() ? xt::kColourEnd : after->id();
}

ColourTable::Added ColourTable::add(std::string name, const ColourValue& value, Ink ink)
{
    // Passing xt::kColourEnd as the id makes any existing colour with this name a clash. A name
    // that fails the check uses up no number.
    if (const auto problem = checkName(name, xt::kColourEnd))
        return {xt::kColourEnd, problem};
    const auto id = reserve();
    if (!id)
        return {xt::kColourEnd, ColourProblem::TableFull};
    // reserve leaves a draft under the new number; the colour goes straight into the table, so
    // that draft is removed.
    m_drafts.erase(*id);
    // willChange comes before put so that an open undo step keeps the colours as they were before
    // the addition.
    willChange();
    put(Colour(*id, std::move(name), value, ink));
    m_changes->note();
    return {*id, std::nullopt};
}

void ColourTable::replaceUserColours(const std::vector<Colour>& colours)
{
    // Only fixed colours survive, and every draft is dropped. There is no willChange or note, so
    // no undo step sees this. m_nextId only rises, so a later add goes past both the old and the
    // new numbers.
    std::erase_if(m_colours, [](const Colour& colour) { return !colour.isFixed(); });
    m_drafts.clear();
    for (const Colour& colour : colours)
        put(colour);
}

std::optional<ColourProblem> ColourTable::rename(int16_t id, std::string name)
{
    std::optional<ColourProblem> problem;
    Colour* colour = findToChange(id, problem);
    if (!colour)
        return problem;
    // The colour's own id is passed, so renaming it to its current name is accepted.
    if ((problem = checkName(name, id)))
        return problem;
    willChange();
    colour->rename(std::move(name));
    m_changes->note();
    return std::nullopt;
}

std::optional<ColourProblem> ColourTable::setValue(int16_t id, const ColourValue& value)
{
    std::optional<ColourProblem> problem;
    Colour* colour = findToChange(id, problem);
    if (!colour)
        return problem;
    willChange();
    colour->setValue(value);
    m_changes->note();
    return std::nullopt;
}

std::optional<ColourProblem> ColourTable::setInk(int16_t id, Ink ink)
{
    std::optional<ColourProblem> problem;
    Colour* colour = findToChange(id, problem);
    if (!colour)
        return problem;
    willChange();
    colour->setInk(ink);
    m_changes->note();
    return std::nullopt;
}

std::optional<ColourProblem> ColourTable::remove(int16_t id)
{
    std::optional<ColourProblem> problem;
    if (!findToChange(id, problem))
        return problem;
    willChange();
    std::erase_if(m_colours, [id](const Colour& colour) { return colour.id() == id; });
    // Any draft of the removed number goes too, so a later commit of it returns NoSuchColour.
    m_drafts.erase(id);
    m_changes->note();
    return std::nullopt;
}

std::optional<int16_t> ColourTable::reserve()
{
    // m_nextId is 32-bit, so it can step past INT16_MAX without wrapping; from then on every
    // reserve reports a full table.
    if (m_nextId > INT16_MAX)
        return std::nullopt;
    const auto id = static_cast<int16_t>(m_nextId++);
    // The placeholder has an empty name, so committing it without naming it fails with NoName.
    m_drafts.insert_or_assign(id, Colour(id, "", ColourValue::rgb({0, 0, 0}), Ink::Process));
    return id;
}

bool ColourTable::beginEdit(int16_t id)
{
    // An open draft is returned as it is, so beginning an edit again keeps the changes made so
    // far.
    if (m_drafts.count(id))
        return true;
    const Colour* colour = find(id);
    if (!colour || colour->isFixed())
        return false;
    m_drafts.insert_or_assign(id, *colour);
    return true;
}

Colour* ColourTable::draft(int16_t id)
{
    const auto found = m_drafts.find(id);
    return found == m_drafts.end() ? nullptr : &found->second;
}

std::optional<ColourProblem> ColourTable::commit(int16_t id)
{
    const auto found = m_drafts.find(id);
    if (found == m_drafts.end())
        return ColourProblem::NoSuchColour;
    const Colour draft = found->second;
    // The draft is erased before the name check, so a refused draft is lost; the caller must
    // reserve or begin the edit again.
    m_drafts.erase(found);
    if (const auto problem = checkName(draft.name(), id))
        return problem;
    willChange();
    put(draft);
    m_changes->note();
    return std::nullopt;
}

std::optional<ColourProblem> ColourTable::checkName(std::string_view name, int16_t id) const
{
    // Checks run in this order: empty, too long, reserved, taken. `id` is the colour being named,
    // so its own current name never counts as taken.
    if (name.empty())
        return ColourProblem::NoName;
    if (name.size() > kMaxColourNameLength)
        return ColourProblem::NameTooLong;
    if (name == kNoColourName)
        return ColourProblem::ReservedName;
    const Colour* other = findByName(name);
    if (other && other->id() != id)
        return ColourProblem::NameTaken;
    return std::nullopt;
}

Colour* ColourTable::findToChange(int16_t id, std::optional<ColourProblem>& problem)
{
    const Colour* colour = find(id);
    if (!colour)
        problem = ColourProblem::NoSuchColour;
    else if (colour->isFixed())
        problem = ColourProblem::Fixed;
    // `problem` is written only on failure, so each caller passes one that is still empty.
    return problem ? nullptr : const_cast<Colour*>(colour);
}

void ColourTable::put(const Colour& colour)
{
    const auto at = std::lower_bound(m_colours.begin(), m_colours.end(), colour.id(),
        [](const Colour& c, int16_t value) { return c.id() < value; });
    // A colour with the same number is replaced in place; otherwise it is inserted at its sorted
    // position. Example: with numbers 1, 2 and 9, putting number 5 inserts it between 2 and 9, and
    // m_nextId stays at 10 or above.
    if (at != m_colours.end() && at->id() == colour.id())
        *at = colour;
    else
        m_colours.insert(at, colour);
    m_nextId = std::max<int32_t>(m_nextId, colour.id() + 1);
}

} // namespace host::model

namespace host::model {

void ColourTable::keepChangesIn(std::shared_ptr<KeptColours> kept)
{
    // Expired steps are pruned first, so m_made holds only steps that are still alive. The new
    // step replaces any step being kept before.
    std::erase_if(m_made, [](const std::weak_ptr<KeptColours>& step) { return step.expired(); });
    m_made.push_back(kept);
    m_keeping = std::move(kept);
}

void ColourTable::stopKeeping(const KeptColours* kept)
{
    // Only the step currently kept is stopped; a pointer to any other step is ignored.
    if (m_keeping && m_keeping.get() == kept)
        m_keeping.reset();
}

void ColourTable::exchange(KeptColours& kept)
{
    // A step that kept nothing has nothing to exchange.
    if (!kept.colours)
        return;
    // After the swap, `kept` holds what the table had, so a second call with the same step
    // reverses the first.
    std::swap(*kept.colours, m_colours);
    // m_nextId is only raised, so numbers that an undo takes away are not handed out again.
    for (const Colour& colour : m_colours)
        m_nextId = std::max<int32_t>(m_nextId, colour.id() + 1);
    // The change is noted but willChange is not called, so undo and redo neither keep colours nor
    // mark other steps as overtaken.
    m_changes->note();
}

void ColourTable::willChange()
{
    // A step left open by a plug-in is closed without stopKeeping; what it kept is complete then.
    if (m_keeping && !m_keeping->open)
        m_keeping.reset();
    if (m_keeping) {
        // Only the first change within a step copies the colours; later changes in the same step
        // leave that copy alone.
        if (!m_keeping->colours)
            m_keeping->colours = m_colours;
        return;
    }
    // Outside any step, every live step that kept colours is marked overtaken; steps that kept
    // nothing are left unmarked.
    for (const std::weak_ptr<KeptColours>& step : m_made) {
        if (const std::shared_ptr<KeptColours> made = step.lock(); made && made->colours)
            made->overtaken = true;
    }
}

} // namespace host::model
