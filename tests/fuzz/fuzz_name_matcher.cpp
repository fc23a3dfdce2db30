// Plays arbitrary bytes as a script of catalogue changes and typing against the suggestions'
// matcher and the plain reference of its order; any difference stops the run.

#include "matching/matcher_script.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString mismatch = mismatch_in_script({data, size});
    if (!mismatch.isEmpty()) {
        std::fprintf(stderr, "%s\n", mismatch.toUtf8().constData());
        std::abort();
    }
    return 0;
}
