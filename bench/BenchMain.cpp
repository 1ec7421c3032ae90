// Runs every benchmark, then prints one "ratio NAME VALUE" line per comparison: a benchmark named
// "Ours/NAME..." divided by its twin "Bare/NAME...", or "With/NAME..." (a frame with something added)
// divided by "Without/NAME...", both measured in this same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the median stands for the benchmark (a busy machine skews single runs).
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) {
                continue;
            }
            const std::string name = median ? run.run_name.str() : run.benchmark_name();
            const double perIteration = run.GetAdjustedRealTime();
            for (const auto& [prefix, table] : {std::pair{"Ours/", &ours_}, std::pair{"With/", &ours_},
                                                std::pair{"Bare/", &bare_}, std::pair{"Without/", &bare_}}) {
                const std::string p = prefix;
                if (name.rfind(p, 0) == 0) {
                    (*table)[name.substr(p.size())] = perIteration;
                }
            }
        }
    }

    void printRatios() const {
        for (const auto& [name, time] : ours_) {
            const auto bare = bare_.find(name);
            if (bare != bare_.end() && bare->second > 0.0) {
                std::printf("ratio %s %.3f\n", name.c_str(), time / bare->second);
            }
        }
    }

private:
    std::map<std::string, double> ours_;
    std::map<std::string, double> bare_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
