#pragma once
// The check each benchmark makes once, outside its timed loop, that it does the work it names (the mesh it
// rebuilds, the bodies it steps, the triangles it draws): a set-up that does less ends the benchmark with an
// error ("ERROR OCCURRED" in its row) instead of timing nothing.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace benchwork {

// Whether the work was done; else the benchmark ends with the error what.
inline bool Does(benchmark::State& state, bool done, const std::string& what) {
  if (!done) state.SkipWithError(("does not do its work: " + what).c_str());
  return done;
}

// Whether what was counted is the number the benchmark names; else it ends with an error giving both.
inline bool Counts(benchmark::State& state, const std::string& what, double counted, double named) {
  std::ostringstream text;
  text << what << " " << counted << " instead of " << named;
  return Does(state, counted == named, text.str());
}

}  // namespace benchwork
