#pragma once

#include <cstdint>
#include <filesystem>

// Writes to `repaired` the database file at `damaged` with its first page taken from `copy`, an
// earlier copy of the same file made page for page (by SQLite's backup): the first page holds the
// file's header and the list of its tables, where each table starts on the same page in both. The
// header is made to fit the damaged file: its length in pages, and no list of free pages.
// Returns false, leaving no file at `repaired`, where the two files cannot be matched so (the
// copy's page size does not divide the damaged file) or the file cannot be written.
bool with_first_page_of(const std::filesystem::path& damaged, const std::filesystem::path& copy,
                        const std::filesystem::path& repaired);

// How many pages the end of the database file at `file` lacks, as its header counts them: a file
// cut short (a copy or a disk that stopped midway) lacks some. 0 where none are missing, or the
// header cannot tell.
std::int64_t pages_missing(const std::filesystem::path& file);
