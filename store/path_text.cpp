#include "store/path_text.h"

QString path_text(const std::filesystem::path& path)
{
#ifdef _WIN32
    // In Windows' own separators, as a path is shown there.
    return QString::fromStdU16String(std::filesystem::path(path).make_preferred().u16string());
#else
    return QString::fromStdString(path.string());
#endif
}

std::filesystem::path path_from_text(const QString& text)
{
#ifdef _WIN32
    return std::filesystem::path(text.toStdU16String());
#else
    return std::filesystem::path(text.toStdString());
#endif
}
