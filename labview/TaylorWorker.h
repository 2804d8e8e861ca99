#pragma once

#include "lab/Theory.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Works out the bound's Taylor maximum beside the event loop: for a formula
// of many nested functions at n = 100 it takes seconds, which the window
// must not stand still for. Newer input makes the work under way void.
class TTaylorWorker : public QObject {
    Q_OBJECT
public:
    explicit TTaylorWorker(QObject* parent = nullptr);
    ~TTaylorWorker() override;

    // The result for these inputs when it is ready; otherwise starts working
    // them out (stopping any other work) and returns nullopt. Ready follows.
    std::optional<TTaylorMaximum> Get(const std::string& formula, TDomain domain, int order, std::span<const double> t);

    // Waits for the work under way, for tests and for a file written now.
    void Wait();

signals:
    void Ready();

private:
    struct TKey {
        std::string Formula;
        double A = 0, B = 0;
        int Order = -1;
        bool operator==(const TKey&) const = default;
    };
    void Stop();

    std::mutex mutex_;
    std::optional<TKey> done_;
    TTaylorMaximum result_;
    std::optional<TKey> working_;
    std::shared_ptr<std::atomic<bool>> stop_;
    std::thread thread_;
};
