/*
 * Spins `loops` shell processes from construction until the destructor kills them.
 */
#include "busy_cores.h"

#include <QStringList>
#include <QtGlobal>

BusyCores::BusyCores(int loops)
{
    for (int loop = 0; loop < loops; ++loop) {
        auto spinning = std::make_unique<QProcess>();
        spinning->start(QStringLiteral("sh"),
                        {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        // A failed start only warns, so fewer loops may run than asked.
        if (!spinning->waitForStarted())
            qWarning("a busy loop did not start: %s", qPrintable(spinning->errorString()));
        loops_.push_back(std::move(spinning));
    }
}

BusyCores::~BusyCores()
{
    for (auto& spinning : loops_) {
        spinning->kill();
        // kill() returns before the process has ended.
        spinning->waitForFinished();
    }
}
