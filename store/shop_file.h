#pragma once

#include <filesystem>
#include <utility>

// The shop's file and the folder of its copies, "backups" beside it. Computed once as the
// program starts and handed down to every operation on the file; it does not change while the
// program runs, also when a copy is put in the file's place.
struct ShopFile {
    explicit ShopFile(std::filesystem::path file)
        : DB_PATH(std::move(file))
        , copies_folder(DB_PATH.parent_path() / "backups")
    {
    }

    std::filesystem::path DB_PATH;
    std::filesystem::path copies_folder;
};
