#pragma once

#include <QString>

#include <filesystem>

// A path as Qt takes it, and a path from Qt's text. Every path the program hands to Qt goes
// through these: on Linux its bytes, read as UTF-8 as everywhere else in the program; on Windows
// the system's own UTF-16, so that a profile folder named in Devanagari or Tamil is the same
// folder to Qt as to the file system. SQLite takes a std::filesystem::path as it is, through
// SQLiteCpp's constructor, which hands it UTF-8 on every system.
QString path_text(const std::filesystem::path& path);
std::filesystem::path path_from_text(const QString& text);
