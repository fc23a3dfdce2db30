// Copies the database named first on the command line to the path named second, as the
// program's daily copy does. Before each stage of the copy it names the stage on standard output
// and waits for a line on standard input, so that the copy test can kill it at that very point.

#include "store/checked_copy.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

// Names the stage about to begin, and waits for a line.
void wait_before(const char* stage)
{
    std::printf("%s\n", stage);
    std::fflush(stdout);
    for (int c = std::getchar(); c != '\n' && c != EOF; c = std::getchar()) {
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: copy_maker_child DATABASE COPY\n");
        return 2;
    }
    const std::atomic<bool> never = false;
    const std::filesystem::path from = argv[1];
    const std::filesystem::path to = argv[2];
    // The copy's steps as make_checked_copy takes them.
    wait_before("copying");
    std::optional<CheckedCopy> ended = copy_unchecked(from, to, never);
    if (!ended) {
        wait_before("checking");
        ended = check_unchecked(from, to, never);
    }
    if (!ended) {
        wait_before("renaming");
        ended = put_checked_copy(to, never);
    }
    const CheckedCopy& made = *ended;
    std::printf("%s\n", made.result == CheckedCopy::Result::good ? "good" : made.reason.c_str());
    return made.result == CheckedCopy::Result::good ? 0 : 1;
}
