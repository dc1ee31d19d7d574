// Runs the benchmarks, then sets them against each other: only ratios within one run mean anything.

#include "app/uApplication.h"
#include "logging/uLogClient.h"
#include "logging/uLogLifetime.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

struct TGoal
{
    const char* Description;
    const char* Measure;
    /// None for a measure that stands alone.
    const char* Against;
    double AtMost;
};

constexpr auto Goals = std::to_array<TGoal>({
    {"Enter at 10,000 rows : at 100 rows", "Enter/10000", "Enter/100", 1.5},
    {"Enter above a 20,000-term row : at 100 rows", "EnterAboveLongRow", "Enter/100", 1.5},
    {"Enter at 1,000 rows : the page in a QTextBrowser", "Enter/1000", "WholePageInTextBrowser/1000", 1.0 / 40},
    {"Start : a bare window", "Start/Pilvo", "Start/Bare", 1.5},
    {"Resident memory : a bare window", "Start/Pilvo.KB", "Start/Bare.KB", 1.5},
    {"KB for each row", "Memory/10000.KB", nullptr, 8},
    {"Engine per character at 1,000,000 : at 1,000", "Evaluate/1000000.Character", "Evaluate/1000.Character", 2},
});

/// Also keeps the median time of each benchmark, and the median of each of its counters.
class TMedianReporter : public benchmark::ConsoleReporter
{
public:
    TMedianReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& Runs) override
    {
        for (const Run& Result : Runs) {
            if (Result.aggregate_name != "median")
                continue;
            ConsoleReporter::ReportRuns({Result});
            const auto& Name = Result.run_name;
            const std::string Key = Name.function_name + (Name.args.empty() ? "" : "/" + Name.args);
            Medians[Key] = Result.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(Result.time_unit);
            for (const auto& [Counter, Value] : Result.counters)
                Medians[Format("%s.%s", {Key, Counter})] = Value;
        }
    }

    std::map<std::string, double> Medians;
};

} // namespace

int main(int ArgCount, char** Args)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    benchmark::Initialize(&ArgCount, Args);
    const TApplication Application(Args[0]);
    const TLogLifetime Logging;
    LogClient->SetEnabled(false); // as on a machine without a dispatcher

    TMedianReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);

    std::printf("\n%-52s %10s %10s\n", "measure", "found", "at most");
    for (const auto& [Description, Measure, Against, AtMost] : Goals) {
        const double Found = Reporter.Medians[Measure] / (Against ? Reporter.Medians[Against] : 1);
        if (std::isnormal(Found)) // or else it was filtered out
            std::printf("%-52s %10.4f %10.4f%s\n", Description, Found, AtMost, Found <= AtMost ? "" : "  MISSED");
    }
}
