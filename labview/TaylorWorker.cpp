/*
 * Works out MaxTaylorCoefficient on a background thread for one key (formula, domain ends, order)
 * at a time. The last finished result is cached under mutex_. Get either returns the cached result
 * or starts the work and returns nullopt, and the thread later posts Ready to the event loop.
 * Starting new work first raises the old work's stop flag and joins its thread, so only one runs.
 */
#include "labview/TaylorWorker.h"

#include "kit/FloatFault.h"

#include <QMetaObject>

#include <limits>

TTaylorWorker::TTaylorWorker(QObject* parent) : QObject(parent) {}

TTaylorWorker::~TTaylorWorker() { Stop(); }

void TTaylorWorker::Stop()
{
    if (stop_) stop_->store(true);
    if (thread_.joinable()) thread_.join();
    working_.reset();
}

void TTaylorWorker::Wait()
{
    if (thread_.joinable()) thread_.join();
}

std::optional<TTaylorMaximum> TTaylorWorker::Get(const std::string& formula, TDomain domain, int order, std::span<const double> t)
{
    const TKey key{formula, domain.A, domain.B, order};
    {
        const std::lock_guard lock(mutex_);
        // The thread writes done_ and result_, so they are read under the lock.
        if (done_ == key) return result_;
    }
    if (working_ == key) return std::nullopt;
    // The work for other inputs ends at its next piece; it is a fraction of a second at most.
    Stop();
    working_ = key;
    // Each run gets its own flag, held by its lambda.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([this, key, stop = stop_, samples = std::vector<double>(t.begin(), t.end())] {
        TTaylorMaximum maximum;
        maximum.Order = key.Order;
        try {
            const auto f = TLabFunction::Compile(key.Formula);
            if (f) maximum = MaxTaylorCoefficient(*f, samples, key.Order, stop.get());
            else maximum.Problem = f.Message().Text;
        } catch (const EFloatFault& fault) {
            // As the program's one catch would say it, but for the bound alone.
            maximum.Value = std::numeric_limits<double>::quiet_NaN();
            maximum.Problem = fault.what();
        }
        // A stopped run publishes nothing and emits no Ready.
        if (stop->load()) return;
        {
            const std::lock_guard lock(mutex_);
            done_ = key;
            result_ = std::move(maximum);
        }
        // Queued, so Ready is emitted on this object's thread rather than the worker's.
        QMetaObject::invokeMethod(this, [this] { emit Ready(); }, Qt::QueuedConnection);
    });
    return std::nullopt;
}
