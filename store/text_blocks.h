#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Texts written one after another into blocks of 32 KiB and never moved once written. A
// buffer that grew by doubling would copy millions of texts into one twice its size, and a load
// would for a moment need three times what it keeps.
class TextBlocks {
public:
    // Where a text was written, in eight bytes: its block, and in a block shared with others its
    // offset there times 2^16 plus its bytes. A text as long as a block or longer has a block of
    // its own, and the top bit set in place of the offset.
    struct Place {
        std::uint32_t block = 0;
        std::uint32_t where = 0;
    };

    Place append(const char* bytes, std::size_t size);
    // Takes `later`'s blocks after these; a place in `later` is here in the block so many further
    // on.
    std::uint32_t append(TextBlocks&& later);
    std::string_view at(Place place) const
    {
        const std::string_view block(blocks_[place.block]);
        if (place.where & own_block)
            return block;
        return block.substr(place.where >> 16, place.where & 0xFFFF);
    }

private:
    static constexpr std::uint32_t own_block = std::uint32_t(1) << 31;
    std::vector<std::string> blocks_;
    // Whether the last block is shared by texts shorter than a block.
    bool last_shared_ = false;
};
