// Inflating a zlib stream (RFC 1950 around RFC 1951): stored, fixed and dynamic Huffman blocks.
#include <array>
#include <cstddef>

#include "host/model/items/png_image.h"

namespace host::model {
namespace {

// The longest code deflate allows; it bounds the decoding loop and the per-length counts.
constexpr int kMaxBits = 15;
// A dynamic header may declare at most 286 literal/length codes and 30 distance codes; the fixed
// code gives lengths to all 288 literal/length symbols.
constexpr int kMaxLengthCodes = 286;
constexpr int kMaxDistanceCodes = 30;
constexpr int kFixedLengthCodes = 288;

// Gathers whole bytes into m_buffer, each new byte above the bits already held, so bits come out
// least significant first, as deflate packs them.
class BitReader {
public:
    explicit BitReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    /// `count` bits (at most 16), least significant first; past the end the reader goes bad and gives 0.
    uint32_t bits(int count)
    {
        // Fewer than 8 bits remain from earlier reads, and with count at most 16 the buffer never
        // holds more than 23 bits, which fits in 32.
        while (m_count < count) {
            if (m_at >= m_bytes.size()) {
                m_bad = true;
                return 0;
            }
            m_buffer |= uint32_t{m_bytes[m_at++]} << m_count;
            m_count += 8;
        }
        // For example, with count 3 and buffer 0b10110 the value is 0b110, which is 6, and the
        // buffer becomes 0b10.
        const uint32_t value = m_buffer & ((uint32_t{1} << count) - 1);
        m_buffer >>= count;
        m_count -= count;
        return value;
    }
    // Bits left after a read are fewer than 8 and are the rest of the current byte, so dropping
    // them moves to the byte boundary where a stored block's lengths start.
    void toByte()
    {
        m_buffer = 0;
        m_count = 0;
    }
    bool bad() const { return m_bad; }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at = 0;
    uint32_t m_buffer = 0;
    int m_count = 0;
    bool m_bad = false;
};

/// A canonical Huffman code: how many codes of each length, and the symbols in code order.
struct Huffman {
    // Indexed by code length; count[0] counts the symbols that have no code.
    std::array<int16_t, kMaxBits + 1> count{};
    // Sized for the largest alphabet, the fixed one of 288 symbols.
    std::array<int16_t, kFixedLengthCodes> symbol{};
};

/// False for an over-subscribed set of lengths; an incomplete set is taken (a code it lacks fails to decode).
bool build(Huffman& code, const uint8_t* lengths, int n)
{
    code.count.fill(0);
    for (int i = 0; i < n; ++i)
        ++code.count[lengths[i]];
    // The number of codes still free at each length: it starts at 1 and doubles with each bit.
    // Three symbols of length 1 give 2 - 3 = -1 and are refused.
    int left = 1;
    for (int length = 1; length <= kMaxBits; ++length) {
        left = left * 2 - code.count[static_cast<size_t>(length)];
        if (left < 0)
            return false;
    }
    // offsets[len] is where codes of length len start in `symbol`. Because i rises, symbols of one
    // length stay in ascending order, as canonical codes require.
    std::array<int16_t, kMaxBits + 1> offsets{};
    for (int length = 1; length < kMaxBits; ++length)
        offsets[static_cast<size_t>(length + 1)] = static_cast<int16_t>(offsets[static_cast<size_t>(length)] + code.count[static_cast<size_t>(length)]);
    for (int i = 0; i < n; ++i) {
        if (lengths[i] != 0)
            code.symbol[static_cast<size_t>(offsets[lengths[i]]++)] = static_cast<int16_t>(i);
    }
    return true;
}

int decode(BitReader& in, const Huffman& code)
{
    // Codes of one length are consecutive numbers starting at `first`, read one bit at a time,
    // most significant first. In the fixed code, lengths 1 to 6 have no codes and 7 has 24, so
    // seven zero bits give 0, which is symbol[0], symbol 256.
    int value = 0, first = 0, index = 0;
    for (int length = 1; length <= kMaxBits; ++length) {
        value |= static_cast<int>(in.bits(1));
        const int count = code.count[static_cast<size_t>(length)];
        if (value - count < first)
            return in.bad() ? -1 : code.symbol[static_cast<size_t>(index + (value - first))];
        index += count;
        first = (first + count) << 1;
        value <<= 1;
    }
    // No length up to 15 matched, which happens only for an incomplete code.
    return -1;
}

constexpr std::array<uint16_t, 29> kLengthBase = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51,
    59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4,
    4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> kDistanceBase = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257,
    385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9,
    10, 10, 11, 11, 12, 12, 13, 13};

class Inflater {
public:
    // `limit` caps the total output size.
    Inflater(std::span<const uint8_t> deflated, size_t limit) : m_in(deflated), m_limit(limit) {}

    std::optional<std::vector<uint8_t>> run()
    {
        bool last = false;
        // Blocks are read until one is marked last; block type 3 is reserved and fails the stream.
        while (!last) {
            last = m_in.bits(1) != 0;
            const uint32_t type = m_in.bits(2);
            const bool done = type == 0 ? stored() : type == 1 ? fixed() : type == 2 ? dynamic() : false;
            if (!done || m_in.bad())
                return std::nullopt;
        }
        return std::move(m_out);
    }

private:
    // Reaching the limit fails the whole inflate; output is not cut short.
    bool put(uint8_t byte)
    {
        if (m_out.size() >= m_limit)
            return false;
        m_out.push_back(byte);
        return true;
    }

    bool stored()
    {
        m_in.toByte();
        // The two 16-bit values must be complements: a length of 5 needs 0xFFFA.
        const uint32_t length = m_in.bits(16);
        const uint32_t complement = m_in.bits(16);
        if (m_in.bad() || (length ^ 0xFFFF) != complement)
            return false;
        for (uint32_t i = 0; i < length; ++i) {
            const auto byte = static_cast<uint8_t>(m_in.bits(8));
            if (m_in.bad() || !put(byte))
                return false;
        }
        return true;
    }

    // Symbols 0 to 255 are literal bytes, 256 ends the block, and 257 and above start a length.
    bool codes(const Huffman& lengths, const Huffman& distances)
    {
        for (;;) {
            const int symbol = decode(m_in, lengths);
            if (symbol < 0)
                return false;
            if (symbol < 256) {
                if (!put(static_cast<uint8_t>(symbol)))
                    return false;
                continue;
            }
            if (symbol == 256)
                return true;
            const auto index = static_cast<size_t>(symbol - 257);
            // The fixed code assigns symbols 286 and 287, which have no length entry.
            if (index >= kLengthBase.size())
                return false;
            // Symbol 265, for example, has index 8, base 11 and one extra bit, giving 11 or 12.
            const size_t length = kLengthBase[index] + m_in.bits(kLengthExtra[index]);
            const int distanceSymbol = decode(m_in, distances);
            if (distanceSymbol < 0 || distanceSymbol >= kMaxDistanceCodes)
                return false;
            const auto d = static_cast<size_t>(distanceSymbol);
            const size_t distance = kDistanceBase[d] + m_in.bits(kDistanceExtra[d]);
            // The smallest distance is 1, and a distance may not reach before the first output
            // byte.
            if (m_in.bad() || distance > m_out.size())
                return false;
            // The copy goes one byte at a time and reindexes each step, so an overlapping copy
            // repeats itself: after "a", distance 1 and length 4 give "aaaa".
            for (size_t i = 0; i < length; ++i) {
                if (!put(m_out[m_out.size() - distance]))
                    return false;
            }
        }
    }

    bool fixed()
    {
        std::array<uint8_t, kFixedLengthCodes> lengths{};
        for (size_t i = 0; i < lengths.size(); ++i)
            lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        std::array<uint8_t, kMaxDistanceCodes> distanceLengths{};
        distanceLengths.fill(5);
        Huffman lengthCode, distanceCode;
        build(lengthCode, lengths.data(), kFixedLengthCodes);
        build(distanceCode, distanceLengths.data(), kMaxDistanceCodes);
        return codes(lengthCode, distanceCode);
    }

    bool dynamic()
    {
        static constexpr std::array<uint8_t, 19> kOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        // The header gives counts minus 257, 1 and 4 in 5, 5 and 4 bits.
        const int lengthCount = static_cast<int>(m_in.bits(5)) + 257;
        const int distanceCount = static_cast<int>(m_in.bits(5)) + 1;
        const int codeCount = static_cast<int>(m_in.bits(4)) + 4;
        if (m_in.bad() || lengthCount > kMaxLengthCodes || distanceCount > kMaxDistanceCodes)
            return false;
        // One array serves twice. First it holds the 19 code-length lengths at the positions
        // kOrder gives, with unsent ones left at 0. Then it holds the literal/length lengths
        // followed by the distance lengths from lengthCount on.
        std::array<uint8_t, kMaxLengthCodes + kMaxDistanceCodes> lengths{};
        for (int i = 0; i < codeCount; ++i)
            lengths[kOrder[static_cast<size_t>(i)]] = static_cast<uint8_t>(m_in.bits(3));
        Huffman lengthLengths;
        if (m_in.bad() || !build(lengthLengths, lengths.data(), 19))
            return false;
        lengths.fill(0);
        int index = 0;
        while (index < lengthCount + distanceCount) {
            int symbol = decode(m_in, lengthLengths);
            if (symbol < 0)
                return false;
            if (symbol < 16) {
                lengths[static_cast<size_t>(index++)] = static_cast<uint8_t>(symbol);
                continue;
            }
            uint8_t repeated = 0;
            int times = 0;
            // Symbol 16 repeats the previous length 3 to 6 times, 17 gives 3 to 10 zeros and 18
            // gives 11 to 138 zeros. A run may cross from literal lengths into distance lengths,
            // since both share the array.
            if (symbol == 16) {
                if (index == 0)
                    return false;
                repeated = lengths[static_cast<size_t>(index - 1)];
                times = 3 + static_cast<int>(m_in.bits(2));
            } else {
                times = symbol == 17 ? 3 + static_cast<int>(m_in.bits(3)) : 11 + static_cast<int>(m_in.bits(7));
            }
            if (m_in.bad() || index + times > lengthCount + distanceCount)
                return false;
            while (times-- > 0)
                lengths[static_cast<size_t>(index++)] = repeated;
        }
        // Without a code for symbol 256 the block could never end.
        if (lengths[256] == 0)
            return false;
        Huffman lengthCode, distanceCode;
        if (!build(lengthCode, lengths.data(), lengthCount) || !build(distanceCode, lengths.data() + lengthCount, distanceCount))
            return false;
        return codes(lengthCode, distanceCode);
    }

    BitReader m_in;
    size_t m_limit;
    std::vector<uint8_t> m_out;
};

} // namespace

// After the two header bytes comes the deflate data. The pair 0x78 0x9C, for example, passes:
// deflate, a 32 KB window, and 0x789C = 30876 = 31 × 996.
std::optional<std::vector<uint8_t>> inflateZlib(std::span<const uint8_t> stream, size_t limit)
{
    // The header: deflate with a window of at most 32 KB, its check bits right, no preset dictionary.
    if (stream.size() < 2 || (stream[0] & 0x0F) != 8 || (stream[0] >> 4) > 7 || ((stream[0] << 8) | stream[1]) % 31 != 0
        || (stream[1] & 0x20) != 0)
        return std::nullopt;
    return Inflater(stream.subspan(2), limit).run();
}

} // namespace host::model
