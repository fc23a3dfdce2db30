#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Texts written one after another into blocks of 64 KiB and never moved once written. A
// buffer that grew by doubling would copy millions of texts into one twice its size, and a load
// would for a moment need three times what it keeps.
class TextBlocks {
public:
    // Where a text was written.
    struct Place {
        std::uint32_t block = 0;
        std::uint32_t offset = 0;
        std::uint32_t bytes = 0;
    };

    Place append(const char* bytes, std::size_t size);
    std::string_view at(Place place) const
    {
        return std::string_view(blocks_[place.block]).substr(place.offset, place.bytes);
    }

private:
    std::vector<std::string> blocks_;
};
