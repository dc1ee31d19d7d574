#include "engine/uMathParser.h"

#include "common/uFormat.h"

#include <benchmark/benchmark.h>

namespace {

/// One line of that many characters, with a new variable in every term.
void Evaluate(benchmark::State& State)
{
    std::string Line = "0";
    for (int Term = 100'000; std::ssize(Line) < State.range(0); ++Term)
        Line += Format("+(v%d = 12.5*sqrt(0x10)/3)", {Term});

    while (State.KeepRunning()) {
        TMathParser Engine;
        benchmark::DoNotOptimize(Engine.Evaluate(Line));
        if (Engine.GetError() || Engine.GetPosition() <= Line.size())
            State.SkipWithError("The line was not evaluated");
        Engine.GetTokens().clear();
    }
    using benchmark::Counter;
    State.counters["Character"] =
        Counter(static_cast<double>(Line.size()), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

} // namespace

BENCHMARK(Evaluate)->Arg(1'000)->Arg(1'000'000)->Repetitions(5)->Unit(benchmark::kMillisecond);
