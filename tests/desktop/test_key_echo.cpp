// Each key on the screen within a frame, however large the catalogue: the release program typed
// into through the X server, and timed from the key press to the X server's report of the
// window's changed pixels, beside a bare Qt window with one line edit typed into the same way.

#include "key_echo.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

constexpr int rounds = 12;
constexpr double frame_ms = 1000.0 / 60;

// Twice the bare window's time, and at least 2 ms more than it (an eighth of a frame): times
// under a millisecond double when the two cores are busy with something else.
double twice(double bare_ms)
{
    return std::max(2 * bare_ms, bare_ms + 2);
}

struct Figures {
    double median, p95, worst, settled_p95;
};

Figures figures_of(const KeyEchoTimes& times)
{
    return {percentile(times.echo_ms, 0.5), percentile(times.echo_ms, 0.95),
            percentile(times.echo_ms, 1.0), percentile(times.settled_ms, 0.95)};
}

void report(const char* what, const Figures& figures)
{
    qInfo("%-28s echo median %5.1f ms, 95th %5.1f ms, worst %5.1f ms; settled 95th %5.1f ms", what,
          figures.median, figures.p95, figures.worst, figures.settled_p95);
}

// The program typed into on a catalogue of `names`, and the bare window right after it.
std::pair<Figures, Figures> measure(std::int64_t names)
{
    QTemporaryDir home;
    fill_catalogue(home.path(), names);
    const KeyEchoTimes program =
        time_key_echo(QStringLiteral(TILLVANE_BINARY), home.path(), rounds);
    QTemporaryDir bare_home;
    const KeyEchoTimes bare =
        time_key_echo(QStringLiteral(BARE_LINE_EDIT), bare_home.path(), rounds);
    if (program.echo_ms.size() != 6 * rounds || bare.echo_ms.size() != 6 * rounds)
        qFatal("a program did not start, or a key reached no pixel");
    const std::pair<Figures, Figures> both{figures_of(program), figures_of(bare)};
    report(qPrintable(QStringLiteral("%1 names").arg(names)), both.first);
    report("bare Qt line edit", both.second);
    return both;
}

} // namespace

class TestKeyEcho : public QObject {
    Q_OBJECT

private slots:
    void a_key_is_on_the_screen_within_a_frame_at_a_million_names();
    void a_key_at_a_hundred_thousand_names_is_as_quick_as_a_bare_window();
};

void TestKeyEcho::a_key_is_on_the_screen_within_a_frame_at_a_million_names()
{
    const auto [program, bare] = measure(1'000'000);
    QVERIFY2(program.p95 < frame_ms, "one key in twenty missed a 60 Hz frame");
    QVERIFY2(program.worst < 2 * frame_ms, "a key waited more than two frames");
    QVERIFY2(program.median <= twice(bare.median),
             "the median key took over twice the bare window's");
    QVERIFY2(program.settled_p95 < 50, "the suggestions took over 50 ms to show");
}

void TestKeyEcho::a_key_at_a_hundred_thousand_names_is_as_quick_as_a_bare_window()
{
    const auto [program, bare] = measure(100'000);
    QVERIFY2(program.p95 <= twice(bare.p95), "the 95th percentile is over twice the bare window's");
}

QTEST_GUILESS_MAIN(TestKeyEcho)
#include "test_key_echo.moc"
