// Work done away from the window's thread and taken back in it: the taker runs once for every
// run, with the result, the failure or "stopped", and a result whose guard is gone is "stopped".

#include "widgets/background_work.h"

#include <QSemaphore>
#include <QTest>

#include <optional>
#include <stdexcept>

// The work waits on a semaphore in two of the tests, so that guard or context is gone before the
// work can finish and the outcome does not hang on timing.
class TestBackgroundWork : public QObject {
    Q_OBJECT

private slots:
    void the_taker_gets_what_the_work_came_to_data();
    void the_taker_gets_what_the_work_came_to();
    void a_result_waited_for_is_not_taken_twice();
    void a_gone_context_takes_nothing();
};

namespace {

// Passed as int through the data table, so a mismatch prints both values.
enum class Came { result, failure, stopped };

} // namespace

void TestBackgroundWork::the_taker_gets_what_the_work_came_to_data()
{
    QTest::addColumn<bool>("throws");
    QTest::addColumn<bool>("guard_goes");
    QTest::addColumn<int>("came");
    QTest::newRow("a result") << false << false << int(Came::result);
    QTest::newRow("a failure, thrown again at the taker") << true << false << int(Came::failure);
    QTest::newRow("a result whose guard went meanwhile") << false << true << int(Came::stopped);
    QTest::newRow("a failure whose guard went meanwhile") << true << true << int(Came::stopped);
}

void TestBackgroundWork::the_taker_gets_what_the_work_came_to()
{
    QFETCH(bool, throws);
    QFETCH(bool, guard_goes);
    QFETCH(int, came);
    QObject context;
    // A child of context: freed with it in the rows that keep it, and when deleted early it leaves
    // its parent, so it is not freed twice.
    auto* guard = new QObject(&context);
    QSemaphore may_finish;
    int takes = 0;
    std::optional<Came> taken;
    int value = 0;
    run_then(
        nullptr, &context, guard,
        [&may_finish, throws] {
            may_finish.acquire();
            if (throws)
                throw std::runtime_error("the disk failed");
            return 42;
        },
        [&](Outcome<int> outcome) {
            // Counted before the outcome is looked at, so a "stopped" call counts as well.
            ++takes;
            if (outcome.stopped()) {
                taken = Came::stopped;
                return;
            }
            // take() throws the work's own exception here, in the taker's thread, which turns a
            // throwing row into Came::failure.
            try {
                value = outcome.take();
                taken = Came::result;
            } catch (const std::runtime_error& failure) {
                QCOMPARE(QByteArray(failure.what()), QByteArray("the disk failed"));
                taken = Came::failure;
            }
        });
    // Must come before release(): with the work still held, no result can reach the taker while
    // its guard lives.
    if (guard_goes)
        delete guard;
    may_finish.release();
    QTRY_VERIFY(taken.has_value());
    QCOMPARE(int(*taken), came);
    if (*taken == Came::result)
        QCOMPARE(value, 42);
    // Once, and no more: nothing is left that could take it again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(context.findChildren<QFutureWatcherBase*>().isEmpty());
    QCOMPARE(takes, 1);
}

void TestBackgroundWork::a_result_waited_for_is_not_taken_twice()
{
    QObject context;
    std::optional<bool> stopped;
    auto future = run_then(
        nullptr, &context, &context, [] { return QStringLiteral("names"); },
        [&](Outcome<QString> outcome) { stopped = outcome.stopped(); });
    // A taker that cannot wait for the event loop takes the result itself.
    QCOMPARE(future.takeResult().take(), QStringLiteral("names"));
    QTRY_VERIFY(stopped.has_value());
    QVERIFY(*stopped);
}

void TestBackgroundWork::a_gone_context_takes_nothing()
{
    bool taken = false;
    QSemaphore may_finish;
    // Outlives the context, so the end of the work can still be waited for.
    QFuture<Outcome<int>> future;
    {
        QObject context;
        future = run_then(
            nullptr, &context, &context,
            [&may_finish] {
                may_finish.acquire();
                return 1;
            },
            [&taken](Outcome<int>) { taken = true; });
    }
    may_finish.release();
    future.waitForFinished();
    // Waiting runs no taker; only after queued events are handled does an unset flag prove
    // anything.
    QCoreApplication::processEvents();
    QVERIFY(!taken);
}

QTEST_GUILESS_MAIN(TestBackgroundWork)
#include "test_background_work.moc"
