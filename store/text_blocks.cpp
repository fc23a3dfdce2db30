#include "store/text_blocks.h"

#include <stdexcept>

namespace {

// Offsets in a shared block, and the bytes of a text there, fit 15 and 16 bits.
constexpr std::size_t block_bytes = std::size_t(1) << 15;

} // namespace

TextBlocks::Place TextBlocks::append(const char* bytes, std::size_t size)
{
    // SQLite's texts are below 2^31 bytes.
    if (size >= own_block)
        throw std::length_error("a stored text is too long");
    if (size >= block_bytes) {
        blocks_.emplace_back(bytes, size);
        last_shared_ = false;
        return {static_cast<std::uint32_t>(blocks_.size() - 1),
                own_block | static_cast<std::uint32_t>(size)};
    }
    // The shared block written last takes the text where it has room; another is begun
    // otherwise.
    if (!last_shared_ || block_bytes - blocks_.back().size() < size) {
        blocks_.emplace_back().reserve(block_bytes);
        last_shared_ = true;
    }
    std::string& block = blocks_.back();
    const Place place{static_cast<std::uint32_t>(blocks_.size() - 1),
                      static_cast<std::uint32_t>(block.size() << 16 | size)};
    block.append(bytes, size);
    return place;
}

std::uint32_t TextBlocks::append(TextBlocks&& later)
{
    const auto further = static_cast<std::uint32_t>(blocks_.size());
    blocks_.insert(blocks_.end(), std::make_move_iterator(later.blocks_.begin()),
                   std::make_move_iterator(later.blocks_.end()));
    if (!later.blocks_.empty())
        last_shared_ = later.last_shared_;
    later = {};
    return further;
}
