#include "labview/TaylorWorker.h"

#include "kit/FloatFault.h"

#include <QMetaObject>

#include <limits>
#include <utility>

TTaylorWorker::TTaylorWorker(QObject* parent) : QObject(parent) {}

TTaylorWorker::~TTaylorWorker()
{
    Stop();
    for (TRun& run : stopped_)
        if (run.Thread.joinable()) run.Thread.join();
}

void TTaylorWorker::Stop()
{
    working_.reset();
    if (!run_) return;
    run_->Stop->store(true);
    stopped_.push_back(std::move(*run_));
    run_.reset();
}

void TTaylorWorker::JoinFinished()
{
    std::erase_if(stopped_, [](TRun& run) {
        if (!run.Finished->load()) return false;
        if (run.Thread.joinable()) run.Thread.join();
        return true;
    });
}

void TTaylorWorker::Wait()
{
    if (run_ && run_->Thread.joinable()) run_->Thread.join();
}

std::optional<TTaylorMaximum> TTaylorWorker::Get(const std::string& formula, TDomain domain, int order, std::span<const double> t)
{
    const TKey key{formula, domain.A, domain.B, order};
    {
        const std::lock_guard lock(mutex_);
        if (done_ == key) return result_;
    }
    if (working_ == key) return std::nullopt;
    // The work for other inputs ends at its next piece, beside the event loop:
    // on a busy machine that can take long, and the window does not wait for it.
    Stop();
    JoinFinished();
    working_ = key;
    run_.emplace();
    run_->Thread = std::thread([this, key, stop = run_->Stop, finished = run_->Finished,
                                samples = std::vector<double>(t.begin(), t.end())] {
        struct TFinish {
            std::atomic<bool>& Flag;
            ~TFinish() { Flag.store(true); }
        } finish{*finished};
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
        if (stop->load()) return;
        {
            const std::lock_guard lock(mutex_);
            done_ = key;
            result_ = std::move(maximum);
        }
        QMetaObject::invokeMethod(this, [this] { emit Ready(); }, Qt::QueuedConnection);
    });
    return std::nullopt;
}
