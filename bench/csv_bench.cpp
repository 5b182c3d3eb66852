// Cost of reading translation tables: a large generated table, one long line full of commas, and
// `pounce csv` on rows of growing width.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "apps/pounce/tools/csv_tool.h"
#include "game/localization/CSVReader.h"

namespace {

// Codes, quoted texts with commas, integers, numbers and plain texts, as real tables mix them.
std::string generated_table(int rows) {
    std::string text = "CODE,CONTENT,NOTE,COUNT,SCALE,EXTRA\n";
    for (int i = 0; i < rows; ++i) {
        const std::string n = std::to_string(i);
        text += "CODE_" + n + ",\"Text number " + n + ", with a comma\",note " + n + "," + n + "," + n + ".5,\"x\"\r\n";
    }
    return text;
}

void BM_ReadTable10000Rows6Columns(benchmark::State& state) {
    const std::string text = generated_table(10000);
    for (auto _ : state) {
        CSVObject table = CSVReader::Read(text);
        benchmark::DoNotOptimize(table);
        // The game keeps its tables for the whole run; freeing them is not part of reading.
        state.PauseTiming();
        table = CSVObject();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadTable10000Rows6Columns)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A code and 200 more fields on one 2,000-character line: 200 commas.
void BM_ReadLine2000Chars200Commas(benchmark::State& state) {
    std::string line = "CODE";
    for (int i = 0; i < 200; ++i) line += ",C" + std::to_string(i % 10) + "ABCDEF";
    line.resize(2000, 'z');
    const std::string text = "CODE,CONTENT\n" + line;
    for (auto _ : state) benchmark::DoNotOptimize(CSVReader::Read(text));
    state.counters["chars"] = static_cast<double>(line.size());
    state.counters["commas"] = static_cast<double>(std::count(line.begin(), line.end(), ','));
}
BENCHMARK(BM_ReadLine2000Chars200Commas)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// `pounce csv` on a header and one row of N columns. Linear in the columns, the time per column
// ("s_per_column") is the same at 10,000 and 40,000; a lookup of each name among the ones before it
// made it grow fourfold.
void BM_CsvToolRowOfNColumns(benchmark::State& state) {
    const auto columns = static_cast<int>(state.range(0));
    std::string header, row;
    for (int i = 0; i < columns; ++i) {
        header += (i ? ",C" : "C") + std::to_string(i);
        row += (i ? ",v" : "v") + std::to_string(i);
    }
    const std::string text = header + "\n" + row + "\n";
    for (auto _ : state) benchmark::DoNotOptimize(pounce::csv_json_lines(text));
    state.counters["s_per_column"] =
        benchmark::Counter(columns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CsvToolRowOfNColumns)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
