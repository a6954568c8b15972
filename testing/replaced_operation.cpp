// Replacing one operation's entry in every table the host hands out.
#include "testing/replaced_operation.h"

#include "host/api/interface_tables.h"
#include "host/host_context.h"
#include "xtapi/operation_tables.h"
#include "xtapi/ops/groups.h"

namespace xt_testing {
namespace {

/// The host builds its tables once and keeps them in storage of its own, which the plug-ins read at each
/// call: a slot written here is what the next call finds.
void** writable(void* const* table)
{
    return const_cast<void**>(table);
}

using GroupList = int32_t (*)(int32_t group, xt::Handle* list, int16_t* count);
GroupList g_hostGroupList = nullptr;

int32_t listOneShort(int32_t group, xt::Handle* list, int16_t* count)
{
    const int32_t status = g_hostGroupList(group, list, count);
    if (status == 0)
        ++*count;
    return status;
}

} // namespace

ReplacedOperation::ReplacedOperation(host::Host& host, uint32_t number, void* entry)
{
    const host::api::InterfaceTables& tables = host.context().tables();
    m_original = tables.entryOf(number);
    const auto take = [&](void* const* table, int32_t length) {
        for (int32_t k = 1; k < length; ++k) {
            if (table[k] == m_original)
                m_slots.push_back(writable(table) + k);
        }
    };
    for (size_t row = 0; row < xt::kRequestTable.rows.size(); ++row)
        take(tables.requestTable(row), xt::kRequestTable.rows[row].length);
    for (size_t service = 0; service < xt::kServiceTable.rows.size(); ++service)
        take(tables.serviceTable(service), xt::kServiceTable.rows[service].count + 1);
    for (void** slot : m_slots)
        *slot = entry;
}

ReplacedOperation::~ReplacedOperation()
{
    for (void** slot : m_slots)
        *slot = m_original;
}

ShortGroupLists::ShortGroupLists(host::Host& host)
    : m_replaced(host, xt::op::GroupOp720::number, reinterpret_cast<void*>(&listOneShort))
{
    g_hostGroupList = reinterpret_cast<GroupList>(m_replaced.original());
}

} // namespace xt_testing
