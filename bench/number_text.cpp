// Number texts: FloatText per call for zero, whole numbers and fractions, each row beside the general form
// (format "G") of the same value, which always rounds through its 7 significant digits. Zero and whole
// numbers below 10^7 take FloatText's direct path; fractions and large magnitudes take the general path.
#include <benchmark/benchmark.h>

#include "bench/support/work_check.hpp"
#include "toolkit/values/float_text.hpp"

namespace {

// Checks once that both forms give the same text, then times one form.
template <class Write>
void TimeText(benchmark::State& state, float value, Write write) {
  if (!benchwork::Does(state, Velmor::FloatText(value) == Velmor::FormatNumber(value, u"G"),
                       "FloatText gives the general form's text")) {
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    eng::String text = write(value);
    benchmark::DoNotOptimize(text);
  }
}

void FloatText(benchmark::State& state, float value) {
  TimeText(state, value, [](float v) { return Velmor::FloatText(v); });
}

void GeneralForm(benchmark::State& state, float value) {
  TimeText(state, value, [](float v) { return Velmor::FormatNumber(v, u"G"); });
}

BENCHMARK_CAPTURE(FloatText, zero, 0.0f);
BENCHMARK_CAPTURE(GeneralForm, zero, 0.0f);
BENCHMARK_CAPTURE(FloatText, whole_1250, 1250.0f);
BENCHMARK_CAPTURE(GeneralForm, whole_1250, 1250.0f);
BENCHMARK_CAPTURE(FloatText, whole_minus_9999999, -9999999.0f);
BENCHMARK_CAPTURE(GeneralForm, whole_minus_9999999, -9999999.0f);
BENCHMARK_CAPTURE(FloatText, fraction_2_5, 2.5f);
BENCHMARK_CAPTURE(GeneralForm, fraction_2_5, 2.5f);
BENCHMARK_CAPTURE(FloatText, fraction_one_third, 1.0f / 3.0f);
BENCHMARK_CAPTURE(GeneralForm, fraction_one_third, 1.0f / 3.0f);
BENCHMARK_CAPTURE(FloatText, large_12345678, 12345678.0f);
BENCHMARK_CAPTURE(GeneralForm, large_12345678, 12345678.0f);

}  // namespace
