// SPDX-License-Identifier: MIT
// Speed of the field book's recomputation: a book of 1,000 pointings reduced as the program
// does after every edit, with the precise ephemeris (the built-in one when the build has none)
// and with the built-in one, and a night of 1,000 pointings on Polaris past midnight. The
// target is under 50 ms for the whole book.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "entry_text.h"
#include "reduction.h"
#include "thousand_pointings.h"

namespace {

using namespace azimira::fieldbook;

// From 18:00 every 25 s, to about 00:56 the next morning.
FieldBook ThousandOnPolaris() {
  FieldBook book = ThousandPointings(EphemerisChoice::Precise, true);
  book.date = {2025, 12, 3};
  for (size_t i = 0; i < book.pointings.size(); ++i) {
    Pointing& p = book.pointings[i];
    p.clock = ClockEntryOf(std::fmod(18 * 3600 + static_cast<double>(i) * 25.0, 86400));
    p.target = Target::Polaris;
  }
  return book;
}

void Recompute(benchmark::State& state, EphemerisChoice choice, bool polaris = false) {
  const FieldBook book = polaris ? ThousandOnPolaris() : ThousandPointings(choice, true);
  for (auto _ : state) {
    Reduction r = Reduce(book);
    benchmark::DoNotOptimize(r.meanBearing);
  }
  state.SetLabel(ChooseEphemeris(choice).Name());
}

void BM_FieldBookRecompute1000Precise(benchmark::State& state) {
  Recompute(state, EphemerisChoice::Precise);
}
void BM_FieldBookRecompute1000BuiltIn(benchmark::State& state) {
  Recompute(state, EphemerisChoice::BuiltIn);
}
void BM_FieldBookRecompute1000Polaris(benchmark::State& state) {
  if (!PreciseEphemeris()) {
    state.SkipWithError("no precise ephemeris in this build");
    return;
  }
  Recompute(state, EphemerisChoice::Precise, true);
}
BENCHMARK(BM_FieldBookRecompute1000Precise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldBookRecompute1000Polaris)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldBookRecompute1000BuiltIn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
