#include "store/text_blocks.h"

#include <stdexcept>

namespace {

constexpr std::size_t block_bytes = std::size_t(1) << 16;

} // namespace

TextBlocks::Place TextBlocks::append(const char* bytes, std::size_t size)
{
    // SQLite's texts are below 2^31 bytes.
    if (size > UINT32_MAX)
        throw std::length_error("a stored text is too long");
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < size) {
        // A text longer than a block gets a block of its own size.
        blocks_.emplace_back().reserve(std::max(block_bytes, size));
    }
    std::string& block = blocks_.back();
    const Place place{static_cast<std::uint32_t>(blocks_.size() - 1),
                      static_cast<std::uint32_t>(block.size()), static_cast<std::uint32_t>(size)};
    block.append(bytes, size);
    return place;
}
