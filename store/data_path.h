#pragma once

#include <filesystem>
#include <string>

// The user's home folder: HOME on Linux and macOS, its bytes kept as they are, and the account
// database's home when HOME is unset or empty; on Windows the profile folder, USERPROFILE or
// else the account's.
std::filesystem::path home_directory();

// The full path of `filename` inside the data folder ~/.tillvane, creating the folder first when
// nothing exists at its path. A file at that path is left alone; opening the database fails later.
std::filesystem::path get_data_path(const std::string& filename);

// Syncs `folder`, so that a file renamed or made in it is there after a power cut. Does nothing
// where the system cannot.
void sync_folder(const std::filesystem::path& folder);
