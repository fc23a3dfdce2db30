/*
 * Makes a readable database file out of a damaged one by laying the first page of an earlier copy
 * over it, and counts the pages a file has lost from its end. Both jobs take the page size from
 * the 100-byte header first, since every later figure is measured in pages. The borrowed page is
 * patched in memory before it is written, and only the repaired file is ever written to. Trouble
 * with a file is answered with false or 0.
 */
#include "store/first_page.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

namespace {

// Offsets in the 100-byte header, as SQLite's file format defines them; numbers are big-endian.
constexpr std::size_t page_size_at = 16;
constexpr std::size_t change_counter_at = 24;
constexpr std::size_t page_count_at = 28;
constexpr std::size_t free_list_at = 32; // the first free page, then how many there are
constexpr std::size_t valid_for_at = 92; // the change counter the page count is valid for
constexpr std::size_t header_size = 100;

std::uint32_t read_big_endian(const std::vector<char>& bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

void write_big_endian(std::vector<char>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 3; i >= 0; --i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value & 0xff);
        value >>= 8;
    }
}

bool fail(const std::filesystem::path& repaired)
{
    std::error_code ignored;
    std::filesystem::remove(repaired, ignored);
    return false;
}

} // namespace

bool with_first_page_of(const std::filesystem::path& damaged, const std::filesystem::path& copy,
                        const std::filesystem::path& repaired)
{
    std::ifstream copy_file(copy, std::ios::binary);
    std::vector<char> header(header_size);
    if (!copy_file.read(header.data(), static_cast<std::streamsize>(header.size())))
        return false;
    std::uint32_t page_size = read_big_endian(header, page_size_at, 2);
    // Two bytes hold 65535 at most, so the format writes the largest page size, 65536, as 1.
    if (page_size == 1)
        page_size = 65536;
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
    // 992 and is refused. Refusing 0 here also keeps the divisions below defined.
    if (page_size < 512 || (page_size & (page_size - 1)) != 0)
        return false;
    std::vector<char> first_page(page_size);
    copy_file.seekg(0);
    if (!copy_file.read(first_page.data(), static_cast<std::streamsize>(page_size)))
        return false;

    std::error_code unreadable;
    const std::uintmax_t size = std::filesystem::file_size(damaged, unreadable);
    // With pages of 4096 bytes, 40960 bytes make 10 pages and 41000 are refused. The upper limit
    // is what the header's four-byte page count can hold.
    if (unreadable || size < page_size || size % page_size != 0 || size / page_size > UINT32_MAX)
        return false;
    write_big_endian(first_page, page_count_at, static_cast<std::uint32_t>(size / page_size));
    // The copy's free list may name pages that the damaged file has filled since; left in place,
    // SQLite would hand them out and overwrite them.
    write_big_endian(first_page, free_list_at, 0);
    write_big_endian(first_page, free_list_at + 4, 0);
    // SQLite believes the page count only where this number equals the change counter.
    write_big_endian(first_page, valid_for_at, read_big_endian(first_page, change_counter_at, 4));

    std::error_code cannot_copy;
    std::filesystem::copy_file(damaged, repaired, std::filesystem::copy_options::overwrite_existing,
                               cannot_copy);
    if (cannot_copy)
        return fail(repaired);
    // Opened for reading as well, because `out` alone would empty the file just copied.
    std::fstream out(repaired, std::ios::binary | std::ios::in | std::ios::out);
    out.write(first_page.data(), static_cast<std::streamsize>(page_size));
    out.flush();
    // A failed open shows here too: writing to such a stream does nothing and leaves it failed.
    if (!out)
        return fail(repaired);
    return true;
}

std::int64_t pages_missing(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<char> header(header_size);
    if (!in.read(header.data(), static_cast<std::streamsize>(header.size())))
        return 0;
    std::uint32_t page_size = read_big_endian(header, page_size_at, 2);
    if (page_size == 1)
        page_size = 65536;
    // The length in pages counts only where it was written with the file's last change.
    if (page_size < 512 || (page_size & (page_size - 1)) != 0 ||
        read_big_endian(header, valid_for_at, 4) != read_big_endian(header, change_counter_at, 4))
        return 0;
    std::error_code unreadable;
    const std::uintmax_t size = std::filesystem::file_size(file, unreadable);
    if (unreadable)
        return 0;
    const std::int64_t pages = read_big_endian(header, page_count_at, 4);
    // A page cut in the middle counts as missing: 30000 bytes hold 7 whole pages of 4096, so a
    // header that counts 10 gives 3.
    const auto present = static_cast<std::int64_t>(size / page_size);
    return pages > present ? pages - present : 0;
}
