#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <type_traits>
#include <utility>
#include <variant>

// What work done away from the window's thread came to, as the window's thread takes it: the
// work's result, the failure it threw, or "stopped" when the result is no longer wanted.
template <typename Result> class Outcome {
public:
    // Stopped.
    Outcome() = default;
    explicit Outcome(Result result)
        : state_(std::move(result))
    {
    }
    explicit Outcome(std::exception_ptr failure)
        : state_(std::move(failure))
    {
    }

    bool stopped() const { return std::holds_alternative<std::monostate>(state_); }
    // The result. A failure of the work is thrown here, in the taker's thread, where the
    // action that took it reports it as its own; taking a stopped outcome is a fault.
    Result take()
    {
        if (const auto* failure = std::get_if<std::exception_ptr>(&state_))
            std::rethrow_exception(*failure);
        return std::move(std::get<Result>(state_));
    }

private:
    std::variant<std::monostate, Result, std::exception_ptr> state_;
};

// Runs `work` on `pool` (Qt's global pool where it is null) and hands its Outcome to `take` in
// `context`'s thread, as KeePassXC's AsyncTask::runThenCallback and Qt Creator's onFinished do.
// `take` runs once for every run while `context` lives, also when the result is not wanted: it is
// then "stopped". A result is not wanted once `guard` is gone (the window closing, the shop's
// file replaced): so a loop waiting for a result always ends, and nothing read from a file no
// longer in use is taken in. Returns the future, for a taker that cannot wait.
template <typename Work, typename Take>
auto run_then(QThreadPool* pool, QObject* context, QPointer<QObject> guard, Work work, Take take)
{
    using Result = std::invoke_result_t<Work&>;
    auto run = [work = std::move(work)]() mutable {
        try {
            return Outcome<Result>(work());
        } catch (...) {
            return Outcome<Result>(std::current_exception());
        }
    };
    QFuture<Outcome<Result>> future =
        pool ? QtConcurrent::run(pool, std::move(run)) : QtConcurrent::run(std::move(run));
    auto* watcher = new QFutureWatcher<Outcome<Result>>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, guard, take = std::move(take)]() mutable {
                         watcher->deleteLater();
                         // A result taken already, by a taker that could not wait, is gone.
                         if (!guard || !watcher->future().isValid()) {
                             take(Outcome<Result>());
                             return;
                         }
                         take(watcher->future().takeResult());
                     });
    watcher->setFuture(future);
    return future;
}
