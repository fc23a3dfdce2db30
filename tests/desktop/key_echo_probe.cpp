// Types into a program through the X server and prints, a line a key, how long each key took to
// reach the window's pixels and to settle, in milliseconds:
//   key_echo_probe PROGRAM NAMES ROUNDS
// The program starts in a home of its own whose catalogue holds NAMES names. Run on a desktop of
// its own (on-desktop), as the benchmarks do.

#include "key_echo.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: key_echo_probe PROGRAM NAMES ROUNDS\n");
        return 2;
    }
    QTemporaryDir home;
    const long long names = std::atoll(argv[2]);
    if (names > 0)
        fill_catalogue(home.path(), names);
    const KeyEchoTimes times =
        time_key_echo(QString::fromLocal8Bit(argv[1]), home.path(), std::atoi(argv[3]));
    if (times.echo_ms.empty())
        return 1;
    for (std::size_t key = 0; key < times.echo_ms.size(); ++key)
        std::printf("%.3f %.3f\n", times.echo_ms[key], times.settled_ms[key]);
    return 0;
}
