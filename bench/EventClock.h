#pragma once
// Times each event of a benchmark on its own, so the report can give the
// median event and the slow tail beside the library's mean per iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

class EventClock {
public:
    template <class Event>
    void Time(Event&& event)
    {
        const auto start = std::chrono::steady_clock::now();
        event();
        const auto end = std::chrono::steady_clock::now();
        m_samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }

    // Adds median_us and p90_us to the run's counters.
    void Report(benchmark::State& state)
    {
        if (m_samples.empty())
            return;
        state.counters["median_us"] = Quantile(0.5);
        state.counters["p90_us"] = Quantile(0.9);
    }

private:
    double Quantile(double q)
    {
        const auto at = m_samples.begin() + static_cast<std::ptrdiff_t>(q * double(m_samples.size() - 1));
        std::nth_element(m_samples.begin(), at, m_samples.end());
        return *at;
    }

    std::vector<double> m_samples;
};
