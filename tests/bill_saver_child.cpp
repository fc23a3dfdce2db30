// Saves bills into the database named on the command line as fast as it can, until it is killed.
// Right after each save returns it acknowledges the bill on standard output, as "saved ID LINES";
// the crash-safety test kills it at random moments and then checks that every acknowledged bill
// is there, whole.

#include "store/bill_store.h"

#include <QDateTime>

#include <cinttypes>
#include <cstdio>
#include <random>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bill_saver_child DATABASE SEED\n");
        return 2;
    }
    const ShopFile shop(argv[1]);
    std::mt19937_64 random(std::strtoull(argv[2], nullptr, 10));
    std::uniform_int_distribution<int> line_count(1, 40);
    std::uniform_int_distribution<int> cents(0, 99999);
    std::uniform_int_distribution<std::int64_t> quantity(0, 50);

    for (;;) {
        BillLines lines(static_cast<std::size_t>(line_count(random)));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double price = cents(random) / 100.0;
            const std::int64_t qty = quantity(random);
            lines[i] = {QStringLiteral("Item %1 ✓").arg(i), price, qty,
                        price * static_cast<double>(qty)};
        }
        try {
            const std::int64_t bill_id = store_bill(shop, lines, QDateTime::currentDateTime());
            // One write of a short line: it reaches the test whole or not at all.
            std::printf("saved %" PRId64 " %zu\n", bill_id, lines.size());
            std::fflush(stdout);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "bill_saver_child: %s\n", failure.what());
        }
    }
}
