// Bytes a damaged disk might leave in a stored record: random, and the same for the same seed.
#pragma once

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <type_traits>

namespace xt_testing {

inline std::string randomBytes(size_t count, uint32_t seed)
{
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

/// A record of the right size holding random bytes.
template <class Record>
Record randomRecord(uint32_t seed)
{
    static_assert(std::is_trivially_copyable_v<Record>, "a record stored as it lies in memory");
    const std::string bytes = randomBytes(sizeof(Record), seed);
    Record record;
    std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

} // namespace xt_testing
