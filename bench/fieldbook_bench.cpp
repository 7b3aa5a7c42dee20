// SPDX-License-Identifier: MIT
// Speed of the field book's recomputation: a book of 1,000 pointings reduced as the program
// does after every edit, with the precise ephemeris (the built-in one when the build has none)
// and with the built-in one, and a night of 1,000 pointings on Polaris past midnight. The
// target is under 50 ms for the whole book.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "angle_range.h"
#include "entry_text.h"
#include "reduction.h"

namespace {

using namespace azimira::fieldbook;

FieldBook ThousandPointings(EphemerisChoice ephemeris) {
  FieldBook book;
  book.date = {2025, 10, 14};
  book.ephemeris = ephemeris;
  book.station.latitude = 36.104;
  book.station.longitude = 140.087;
  book.station.zone = 9;
  std::mt19937_64 random(13);
  std::uniform_real_distribution<double> jitter(-0.002, 0.002);
  for (int i = 0; i < 1000; ++i) {
    Pointing p;
    p.clock = ClockEntryOf(9 * 3600 + i * 25.0);  // 09:00 to about 15:56
    p.face = i % 2 ? Face::Right : Face::Left;
    p.target = static_cast<Target>(i % 3);
    const double reference = (i % 2 ? 180 : 0) + 12.5;
    p.reference = ReadingEntryOf(reference);
    p.sun = ReadingEntryOf(azimira::Wrap360(reference + 90 + i * 0.1 + jitter(random)));
    book.pointings.push_back(p);
  }
  return book;
}

// From 18:00 every 25 s, to about 00:56 the next morning.
FieldBook ThousandOnPolaris() {
  FieldBook book = ThousandPointings(EphemerisChoice::Precise);
  book.date = {2025, 12, 3};
  for (size_t i = 0; i < book.pointings.size(); ++i) {
    Pointing& p = book.pointings[i];
    p.clock = ClockEntryOf(std::fmod(18 * 3600 + static_cast<double>(i) * 25.0, 86400));
    p.target = Target::Polaris;
  }
  return book;
}

void Recompute(benchmark::State& state, EphemerisChoice choice, bool polaris = false) {
  const FieldBook book = polaris ? ThousandOnPolaris() : ThousandPointings(choice);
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
