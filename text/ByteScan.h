// Looking at the bytes of a text sixteen at a time, for the scans that pass over every byte of
// a long file: where an item ends, where the ASCII text stops, where a keyword may begin.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace zrk {

/// Sixteen bytes taken together. The compiler uses the machine's vector instructions for the
/// operations on them where it has them.
using ByteBlock = unsigned char __attribute__((vector_size(16)));

/// What comparing two blocks gives: all bits set in each byte where the comparison holds,
/// none elsewhere.
using ByteMarks = decltype(std::declval<ByteBlock>() == std::declval<ByteBlock>());

inline constexpr std::size_t kByteBlockSize = sizeof(ByteBlock);

/// The sixteen bytes from `bytes` on, at any alignment.
inline ByteBlock LoadByteBlock(const char* bytes) {
    ByteBlock block;
    std::memcpy(&block, bytes, sizeof block);
    return block;
}

/// A block of sixteen copies of `byte`.
inline ByteBlock RepeatedByte(unsigned char byte) {
    return ByteBlock{} + byte;
}

/// The marks of `marks` as bits: bit i is set when byte i is marked.
inline std::uint32_t MarkedBits(ByteMarks marks) {
#ifdef __SSE2__
    // One instruction gathers the high bit of every byte.
    return static_cast<std::uint32_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(marks)));
#else
    std::uint64_t halves[2];
    std::memcpy(halves, &marks, sizeof halves);
    // One multiplication gathers the high bits of the eight bytes of a half into its top byte,
    // the first byte's lowest.
    const auto gather = [](std::uint64_t half) {
        if constexpr (std::endian::native == std::endian::big) {
            half = __builtin_bswap64(half);
        }
        constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
        constexpr std::uint64_t kGather = 0x0002040810204081ULL;
        return static_cast<std::uint32_t>(((half & kHighBits) * kGather) >> 56);
    };
    return gather(halves[0]) | gather(halves[1]) << 8;
#endif
}

/// Whether any byte of `marks` is marked; quicker to learn than which one.
inline bool AnyMarked(ByteMarks marks) {
#ifdef __SSE2__
    return _mm_movemask_epi8(reinterpret_cast<__m128i>(marks)) != 0;
#else
    std::uint64_t halves[2];
    std::memcpy(halves, &marks, sizeof halves);
    return (halves[0] | halves[1]) != 0;
#endif
}

/// Gives the position of the first byte of `text` at or after `from` that `marks` marks, or
/// the size of `text` when there is none. `marks` takes a ByteBlock and gives its ByteMarks; the
/// last bytes of the text are handed to it in a block filled up with zero bytes, whose marks
/// are ignored.
template <typename Marks>
std::size_t FindMarkedByte(std::string_view text, std::size_t from, Marks marks) {
    if (from >= text.size()) {
        return text.size();
    }
    // Most of the text has no marked byte: four blocks are tested together until one has.
    constexpr std::size_t kStride = 4 * kByteBlockSize;
    for (; text.size() - from >= kStride; from += kStride) {
        const char* at = text.data() + from;
        if (AnyMarked(marks(LoadByteBlock(at)) | marks(LoadByteBlock(at + kByteBlockSize)) |
                      marks(LoadByteBlock(at + 2 * kByteBlockSize)) |
                      marks(LoadByteBlock(at + 3 * kByteBlockSize)))) {
            break;
        }
    }
    for (; from < text.size(); from += kByteBlockSize) {
        const std::size_t left = text.size() - from;
        std::uint32_t bits = 0;
        if (left >= kByteBlockSize) {
            bits = MarkedBits(marks(LoadByteBlock(text.data() + from)));
        } else {
            ByteBlock last{};
            std::memcpy(&last, text.data() + from, left);
            bits = MarkedBits(marks(last)) & ((1u << left) - 1);
        }
        if (bits != 0) {
            return from + static_cast<std::size_t>(std::countr_zero(bits));
        }
    }
    return text.size();
}

}  // namespace zrk
