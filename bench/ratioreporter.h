#pragma once
// A display reporter that keeps each benchmark's fastest time for ratios printed after the run,
// while the runs themselves are shown in the format the command line asks for (console, JSON,
// CSV). The ratios go to standard error, so a JSON or CSV output stays exactly that.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace benchraw {

class RatioReporter : public benchmark::BenchmarkReporter {
public:
    RatioReporter() : m_display(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context &context) override
    {
        m_display->SetOutputStream(&GetOutputStream());
        m_display->SetErrorStream(&GetErrorStream());
        return m_display->ReportContext(context);
    }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            const std::string name = r.run_name.function_name;
            const double t = r.GetAdjustedRealTime();
            // One pass per repetition: the fastest, which a busy machine disturbs least. With
            // only aggregates reported, the median stands in for it.
            if (r.run_type == Run::RT_Iteration) {
                auto it = m_fastest.find(name);
                if (it == m_fastest.end() || t < it->second)
                    m_fastest[name] = t;
            } else if (r.aggregate_name == "median") {
                m_median[name] = t;
            }
        }
        m_display->ReportRuns(runs);
    }
    void Finalize() override { m_display->Finalize(); }

    // Time of `ours` over time of `raw`; 0 when either did not run.
    double ratio(const std::string &ours, const std::string &raw) const
    {
        const double a = time(ours), b = time(raw);
        return a <= 0 || b <= 0 ? 0.0 : a / b;
    }

private:
    double time(const std::string &name) const
    {
        if (auto it = m_fastest.find(name); it != m_fastest.end())
            return it->second;
        if (auto it = m_median.find(name); it != m_median.end())
            return it->second;
        return 0;
    }

    std::unique_ptr<benchmark::BenchmarkReporter> m_display;
    std::map<std::string, double> m_fastest;
    std::map<std::string, double> m_median;
};

} // namespace benchraw
