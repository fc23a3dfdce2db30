// Copies the database named first on the command line to the path named second, as the
// program's daily copy does. Before each stage of the copy it names the stage on standard output
// and waits for a line on standard input, so that the copy test can kill it at that very point.

#include "store/checked_copy.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: copy_maker_child DATABASE COPY\n");
        return 2;
    }
    const std::atomic<bool> never = false;
    const CheckedCopy made = make_checked_copy(argv[1], argv[2], never, [](CopyStage stage) {
        const char* names[] = {"copying", "checking", "renaming"};
        std::printf("%s\n", names[static_cast<int>(stage)]);
        std::fflush(stdout);
        for (int c = std::getchar(); c != '\n' && c != EOF; c = std::getchar()) {
        }
    });
    std::printf("%s\n", made.result == CheckedCopy::Result::good ? "good" : made.reason.c_str());
    return made.result == CheckedCopy::Result::good ? 0 : 1;
}
