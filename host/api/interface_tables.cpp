// Builds the request and service tables from the contract's rows.
#include "host/api/interface_tables.h"

#include <algorithm>

#include "host/loader/components.h"
#include "xtapi/operation_tables.h"

namespace host::api {
namespace {

// Packs a 32-bit number such as a version word or an operation count into a pointer-sized slot.
void* word(uint32_t value)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(value));
}

// Zero marks an empty slot of a row, and a number in `without` gives null even when it is
// registered, so the plug-in sees the host lacks it; otherwise the registered entry, else a trap.
void* slotFor(const OperationRegistry& registry, const std::vector<uint32_t>& without, uint32_t number)
{
    if (number == 0 || std::find(without.begin(), without.end(), number) != without.end())
        return nullptr;
    if (void* entry = registry.entry(number))
        return entry;
    return trapFor(number);
}

void* componentSlotFor(const OperationRegistry& registry, OperationRegistry::ComponentSlot slot)
{
    if (void* entry = registry.componentEntry(slot))
        return entry;
    return componentTrapFor(slot);
}

} // namespace

InterfaceTables::InterfaceTables(const OperationRegistry& registry, const std::vector<uint32_t>& without)
{
    // One table per reference of each component, keyed by (code, reference).
    for (const auto& component : loader::kComponents) {
        for (int32_t reference = 0; reference < component.referenceCount; ++reference) {
            const size_t length = xt::componentTableLength(component.code, reference);
            // A table with no operations still has one (empty) slot, so its address is never null.
            std::vector<void*> table(length > 0 ? length : 1);
            // With a length of 0 the loop does not run and the single slot stays null.
            for (size_t slot = 0; slot < length; ++slot)
                table[slot] = componentSlotFor(registry, {component.code, reference, slot});
            m_components.emplace(std::make_pair(component.code, reference), std::move(table));
        }
    }
    for (const auto& row : xt::kRequestTable.rows) {
        std::vector<void*> table(static_cast<size_t>(row.length));
        // Slot 0 holds the host's version word rather than the row's first word; slots 1 to
        // length−1 read words[offset+1] onward.
        table[0] = word(xt::kRequestListVersion);
        for (int32_t k = 1; k < row.length; ++k)
            table[static_cast<size_t>(k)] = slotFor(registry, without, xt::kRequestTable.words[row.offset + static_cast<uint32_t>(k)]);
        m_requests.push_back(std::move(table));
    }
    for (const auto& service : xt::kServiceTable.rows) {
        // One slot more than the operations: the count sits in slot 0 and operation k in slot k,
        // read from words[offset+k].
        std::vector<void*> table(static_cast<size_t>(service.count) + 1);
        table[0] = word(static_cast<uint32_t>(service.count));
        for (int32_t k = 1; k <= service.count; ++k)
            table[static_cast<size_t>(k)] = slotFor(registry, without, xt::kServiceTable.words[service.offset + static_cast<uint32_t>(k)]);
        m_services.push_back(std::move(table));
    }
}

void* const* InterfaceTables::componentTable(xt::FourLetterCode component, int32_t reference) const
{
    auto found = m_components.find({component, reference});
    // The data pointer is never null for a known component, since every table has at least one
    // slot.
    return found == m_components.end() ? nullptr : found->second.data();
}

std::optional<size_t> InterfaceTables::requestRowOf(xt::FourLetterCode code)
{
    // Linear search; the first row with the code wins.
    for (size_t row = 0; row < xt::kRequestTable.rows.size(); ++row) {
        if (xt::kRequestTable.rows[row].code == code)
            return row;
    }
    return std::nullopt;
}

std::optional<size_t> InterfaceTables::serviceOf(xt::FourLetterCode code)
{
    for (size_t index = 0; index < xt::kServiceTable.rows.size(); ++index) {
        if (xt::kServiceTable.rows[index].code == code)
            return index;
    }
    return std::nullopt;
}

bool InterfaceTables::listMatchesRow(size_t row, const uint32_t* list, int32_t length)
{
    // at() throws for a row index past the table; every word, slot 0 included, must equal the
    // row's own.
    const auto& expected = xt::kRequestTable.rows.at(row);
    if (!list || length != expected.length)
        return false;
    for (int32_t k = 0; k < length; ++k) {
        if (list[k] != xt::kRequestTable.words[expected.offset + static_cast<uint32_t>(k)])
            return false;
    }
    return true;
}

void* InterfaceTables::entryOf(uint32_t number) const
{
    const xt::OperationPlace place = xt::placeOf(number);
    if (place.kind == xt::OperationPlace::None)
        return nullptr;
    // requestTable and serviceTable use at(), so an index past the built tables throws; the slot
    // gives the entry, trap or null placed there at construction.
    void* const* table = place.kind == xt::OperationPlace::Service ? serviceTable(place.index) : requestTable(place.index);
    return table[place.slot];
}

} // namespace host::api
