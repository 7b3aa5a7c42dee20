// SPDX-License-Identifier: MIT
// Speed of the engine, the presentation, the calculation core and the batch reader, with a
// peer for the engine: the sun's equatorial and horizontal position from libnova for the same
// observations, and the precise sun (ERFA) with the IGRF-14 declination and grid north. After
// the benchmarks it prints the figures against the targets:
//   engine at least 10x faster per observation than the peer,
//   precise sun at most 4 us per isolated observation,
//   batch at least 200,000 rows/s end to end on one core.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "angle_presentation.h"
#include "calculation_core.h"
#include "geomagnetic_field.h"
#include "grid_north.h"
#include "precise_star.h"
#include "precise_sun.h"
#include "records.h"
#include "solar_position.h"

#ifdef AZIMIRA_HAVE_LIBNOVA
#include <libnova/julian_day.h>
#include <libnova/solar.h>
#include <libnova/transform.h>
#endif

#ifdef AZIMIRA_HAVE_BATCH
#include "batch.h"
#endif

namespace {

// Observations a surveyor in Japan could make: 1990 to 2030, sites from Kyushu to Hokkaido,
// daytime clock times, any reference angle.
std::vector<azimira::SolarObservation> Observations(size_t count) {
  std::mt19937_64 random(20150621);
  std::uniform_int_distribution<int> year(1990, 2030), month(1, 12), day(1, 28), hour(6, 17),
      minute(0, 59), second(0, 59);
  std::uniform_real_distribution<double> latitude(31, 45), longitude(129, 146),
      reference(-180, 360);
  std::vector<azimira::SolarObservation> out(count);
  for (auto& o : out) {
    o.year = year(random);
    o.month = month(random);
    o.day = day(random);
    o.hour = hour(random);
    o.minute = minute(random);
    o.second = second(random);
    o.latitude = latitude(random);
    o.longitude = longitude(random);
    o.referenceAngle = reference(random);
  }
  return out;
}

const std::vector<azimira::SolarObservation>& SharedObservations() {
  static const auto observations = Observations(1024);
  return observations;
}

// One observation through the whole engine: time argument, solar coordinates, azimuth and
// true-north angle, altitude with refraction.
void BM_Engine(benchmark::State& state) {
  const auto& observations = SharedObservations();
  size_t i = 0;
  for (auto _ : state) {
    const auto& o = observations[i++ & 1023];
    const azimira::SolarPosition sun = azimira::ComputeSolarPosition(o);
    benchmark::DoNotOptimize(sun.solution.trueNorthAngle);
    benchmark::DoNotOptimize(sun.solution.altitude);
  }
}
BENCHMARK(BM_Engine);

#ifdef AZIMIRA_HAVE_LIBNOVA
// The peer for the same observations: Julian day of the clock time (JST = UT + 9 h), apparent
// equatorial coordinates of the sun and its horizontal position.
void BM_LibnovaPeer(benchmark::State& state) {
  const auto& observations = SharedObservations();
  size_t i = 0;
  for (auto _ : state) {
    const auto& o = observations[i++ & 1023];
    ln_date date{static_cast<int>(o.year), static_cast<int>(o.month),  static_cast<int>(o.day),
                 static_cast<int>(o.hour), static_cast<int>(o.minute), o.second};
    const double jd = ln_get_julian_day(&date) - 9.0 / 24.0;
    ln_equ_posn equ;
    ln_get_solar_equ_coords(jd, &equ);
    ln_lnlat_posn observer{o.longitude, o.latitude};
    ln_hrz_posn hrz;
    ln_get_hrz_from_equ(&equ, &observer, jd, &hrz);
    benchmark::DoNotOptimize(hrz.az);
    benchmark::DoNotOptimize(hrz.alt);
  }
}
BENCHMARK(BM_LibnovaPeer);
#endif

// Observations for the precise sun: the engine's, each at its own date and site, with the
// standard refraction and the Earth orientation from the built-in table.
std::vector<azimira::PreciseObservation> PreciseObservations() {
  std::vector<azimira::PreciseObservation> out;
  azimira::PreciseConditions conditions;
  conditions.refraction = azimira::Refraction::Standard;
  for (const auto& o : SharedObservations()) {
    azimira::PreciseObservation p = azimira::MakePreciseObservation(o, 9, conditions);
    p.second += 0.25;
    out.push_back(p);
  }
  return out;
}

// One isolated observation through the precise sun: the local clock to UTC, TT and UT1, the
// Earth orientation, the Earth's place and the pole from their series, aberration, the site
// and standard refraction. Nothing is kept from one observation to the next.
void BM_PreciseSun(benchmark::State& state) {
  const auto precise = PreciseObservations();
  size_t i = 0;
  for (auto _ : state) {
    const azimira::PrecisePosition p = azimira::ComputePreciseSun(precise[i++ & 1023]);
    benchmark::DoNotOptimize(p.azimuth);
    benchmark::DoNotOptimize(p.altitude);
  }
}
BENCHMARK(BM_PreciseSun);

// One isolated observation of Polaris: the same chain with the star carried to the date along
// its space motion, its parallax, and the sun of the same instant beside it.
void BM_PrecisePolaris(benchmark::State& state) {
  const auto precise = PreciseObservations();
  const azimira::CatalogueStar& polaris = azimira::Polaris();
  size_t i = 0;
  for (auto _ : state) {
    const azimira::PreciseSky sky = azimira::ComputePreciseStar(precise[i++ & 1023], polaris);
    benchmark::DoNotOptimize(sky.target.azimuth);
    benchmark::DoNotOptimize(sky.target.altitude);
  }
}
BENCHMARK(BM_PrecisePolaris);

// The same with the Earth's place and the pole computed in full (epv00, IAU 2006/2000B, s06),
// the computation the series are fitted to.
void BM_PreciseSunInFull(benchmark::State& state) {
  const auto precise = PreciseObservations();
  size_t i = 0;
  for (auto _ : state) {
    const azimira::PrecisePosition p = azimira::ComputePreciseSunInFull(precise[i++ & 1023]);
    benchmark::DoNotOptimize(p.azimuth);
    benchmark::DoNotOptimize(p.altitude);
  }
}
BENCHMARK(BM_PreciseSunInFull);

// The IGRF-14 declination at a site for a date (degree 13).
void BM_IgrfDeclination(benchmark::State& state) {
  const auto& observations = SharedObservations();
  size_t i = 0;
  for (auto _ : state) {
    const auto& o = observations[i++ & 1023];
    const azimira::IgrfDeclination d =
        azimira::ComputeIgrfDeclination(o.latitude, o.longitude, o.year + o.month / 12.0);
    benchmark::DoNotOptimize(d.declination);
  }
}
BENCHMARK(BM_IgrfDeclination);

// The site's plane rectangular coordinates and convergence in zone IX.
void BM_GridPosition(benchmark::State& state) {
  const auto& observations = SharedObservations();
  size_t i = 0;
  for (auto _ : state) {
    const auto& o = observations[i++ & 1023];
    const azimira::GridPosition g = azimira::ComputeGridPosition(9, o.latitude, o.longitude);
    benchmark::DoNotOptimize(g.convergence);
  }
}
BENCHMARK(BM_GridPosition);

// The reading of one angle with its texts.
void BM_MakeAngleReading(benchmark::State& state) {
  std::vector<double> angles;
  for (const auto& o : SharedObservations()) angles.push_back(o.referenceAngle + o.latitude / 7);
  size_t i = 0;
  for (auto _ : state) {
    azimira::AngleReading r = azimira::MakeAngleReading(angles[i++ & 1023]);
    benchmark::DoNotOptimize(r.text.data());
  }
}
BENCHMARK(BM_MakeAngleReading);

std::string Text(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.10g", v);
  return buffer;
}

// One Calculate of the core with every field filled and the declination box ticked: reading
// nine fields, the engine, four readings.
void BM_Calculate(benchmark::State& state) {
  std::vector<azimira::CoreState> states;
  for (const auto& o : SharedObservations()) {
    azimira::CoreState s;
    s.edits = {Text(static_cast<int>(o.latitude)),  "30", "15.5",
               Text(static_cast<int>(o.longitude)), "45", "0",
               "*" + Text(o.referenceAngle),        "",   ""};
    s.date = {static_cast<int>(o.year), static_cast<int>(o.month), static_cast<int>(o.day)};
    s.time = {static_cast<int>(o.hour), static_cast<int>(o.minute), static_cast<int>(o.second)};
    s.declinationBox = true;
    states.push_back(std::move(s));
  }
  size_t i = 0;
  for (auto _ : state) {
    azimira::CalculationOutcome outcome = azimira::Calculate(states[i++ & 1023]);
    benchmark::DoNotOptimize(outcome.trueNorthNeedle);
  }
}
BENCHMARK(BM_Calculate);

#ifdef AZIMIRA_HAVE_BATCH
constexpr int kBatchRows = 100000;

// A field book of 100,000 observations in the batch reader's CSV, a few with the "*" decimal
// form, a few without the declination.
std::string FieldBook() {
  const auto observations = Observations(kBatchRows);
  std::string csv =
      "date,time,lat_deg,lat_min,lat_sec,lon_deg,lon_min,lon_sec,ref_deg,ref_min,ref_sec,"
      "declination\n";
  char row[256];
  int n = 0;
  for (const auto& o : observations) {
    const bool decimal = n % 10 == 0;
    std::snprintf(row, sizeof row,
                  "%04d-%02d-%02d,%02d:%02d:%02d,%d,%d,%.2f,%d,%d,%.2f,%s,%s,%s,%d\n",
                  static_cast<int>(o.year), static_cast<int>(o.month), static_cast<int>(o.day),
                  static_cast<int>(o.hour), static_cast<int>(o.minute), static_cast<int>(o.second),
                  static_cast<int>(o.latitude), n % 60, (n % 6000) / 100.0,
                  static_cast<int>(o.longitude), (n * 7) % 60, (n % 3000) / 50.0,
                  decimal ? ("*" + Text(o.referenceAngle)).c_str()
                          : Text(static_cast<int>(o.referenceAngle)).c_str(),
                  decimal ? "" : "12", decimal ? "" : "30.5", n % 4 != 0);
    csv += row;
    ++n;
  }
  return csv;
}

// Counts what is written and keeps nothing, so the batch is measured without the cost of
// growing a 15 MB string.
class CountingBuffer : public std::streambuf {
 public:
  std::streamsize count = 0;

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) ++count;
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    count += n;
    return n;
  }
};

// Runs the batch on the field book once an iteration with `settings`: CSV in from memory,
// CSV out counted, and the rows a second as a counter.
void RunBatchOnFieldBook(benchmark::State& state, const azimira::ModelSettings& settings) {
  static const std::string book = FieldBook();
  for (auto _ : state) {
    std::istringstream in(book);
    CountingBuffer sink;
    std::ostream out(&sink);
    std::ostringstream err;
    const int status = azimira::RunBatch(in, out, err, azimira::BatchFormat::kCsv, settings);
    if (status != 0) {
      state.SkipWithError(
          ("batch exit status " + std::to_string(status) + ": " + err.str()).c_str());
      break;
    }
    benchmark::DoNotOptimize(sink.count);
  }
  state.counters["rows/s"] = benchmark::Counter(
      static_cast<double>(kBatchRows) * state.iterations(), benchmark::Counter::kIsRate);
}

// The batch reader end to end on the field book, with the window's models.
void BM_Batch100k(benchmark::State& state) {
  RunBatchOnFieldBook(state, {});
}
BENCHMARK(BM_Batch100k)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The same field book with the precise sun: 100,000 random instants, each on its own (the
// Earth orientation from the built-in table).
void BM_PreciseBatch100k(benchmark::State& state) {
  azimira::ModelSettings settings;
  settings.ephemeris = azimira::EphemerisKind::Precise;
  settings.named = true;
  RunBatchOnFieldBook(state, settings);
}
BENCHMARK(BM_PreciseBatch100k)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
#endif

// Keeps the time per iteration of each benchmark for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  SummaryReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0 || run.error_occurred) continue;
      seconds_[run.run_name.function_name] =
          run.real_accumulated_time / static_cast<double>(run.iterations);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Seconds(const std::string& name) const {
    auto it = seconds_.find(name);
    return it == seconds_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, double> seconds_;
};

const char* Verdict(bool met) {
  return met ? "met" : "MISSED";
}

}  // namespace

int main(int argc, char** argv) {
#ifdef AZIMIRA_HAVE_BATCH
  // --write-field-book FILE writes the generated field book for a run of the executable.
  if (argc == 3 && std::string_view(argv[1]) == "--write-field-book") {
    std::FILE* file = std::fopen(argv[2], "wb");
    const std::string book = FieldBook();
    if (!file || std::fwrite(book.data(), 1, book.size(), file) != book.size() ||
        std::fclose(file) != 0) {
      std::fprintf(stderr, "azimira-bench: cannot write %s\n", argv[2]);
      return 1;
    }
    return 0;
  }
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  bool allMet = true;
  std::printf("\nsummary\n");
  const double engine = reporter.Seconds("BM_Engine");
  if (engine > 0) std::printf("  engine, one observation: %.0f ns\n", engine * 1e9);
  const double peer = reporter.Seconds("BM_LibnovaPeer");
  if (engine > 0 && peer > 0) {
    const double ratio = peer / engine;
    std::printf(
        "  libnova peer, one observation: %.0f ns; engine is %.1fx faster (target 10x): %s\n",
        peer * 1e9, ratio, Verdict(ratio >= 10));
    allMet = allMet && ratio >= 10;
  } else {
    std::printf("  libnova peer: not built (scripts/setup bench installs libnova-dev)\n");
  }
  const double precise = reporter.Seconds("BM_PreciseSun");
  if (precise > 0) {
    std::printf("  precise sun, one isolated observation: %.2f us (target 4 us): %s", precise * 1e6,
                Verdict(precise <= 4e-6));
    if (engine > 0) std::printf(" (%.0fx the built-in engine", precise / engine);
    if (peer > 0) std::printf(", %.2fx the libnova peer", precise / peer);
    if (engine > 0) std::printf(")");
    std::printf("\n");
    allMet = allMet && precise <= 4e-6;
  }
  const double polaris = reporter.Seconds("BM_PrecisePolaris");
  if (polaris > 0) {
    std::printf("  Polaris with the sun of the instant, one isolated observation: %.2f us\n",
                polaris * 1e6);
  }
  const double full = reporter.Seconds("BM_PreciseSunInFull");
  if (full > 0) {
    std::printf("  precise sun computed in full (no series): %.1f us", full * 1e6);
    if (precise > 0) std::printf(", %.0fx the series", full / precise);
    std::printf("\n");
  }
  const double igrf = reporter.Seconds("BM_IgrfDeclination");
  if (igrf > 0) std::printf("  IGRF-14 declination: %.2f us\n", igrf * 1e6);
  const double grid = reporter.Seconds("BM_GridPosition");
  if (grid > 0) std::printf("  grid position and convergence: %.2f us\n", grid * 1e6);
  const double reading = reporter.Seconds("BM_MakeAngleReading");
  if (reading > 0) std::printf("  MakeAngleReading with texts: %.0f ns\n", reading * 1e9);
  const double calculate = reporter.Seconds("BM_Calculate");
  if (calculate > 0) {
    std::printf("  Calculate: %.0f ns (%.0f per second)\n", calculate * 1e9, 1 / calculate);
  }
#ifdef AZIMIRA_HAVE_BATCH
  const double batch = reporter.Seconds("BM_Batch100k");
  if (batch > 0) {
    const double rows = kBatchRows / batch;
    std::printf("  batch, 100,000 rows in memory: %.0f rows/s (target 200,000): %s\n", rows,
                Verdict(rows >= 200000));
    allMet = allMet && rows >= 200000;
  } else {
    std::printf("  batch: FAILED to run\n");
    return 1;
  }
  const double preciseBatch = reporter.Seconds("BM_PreciseBatch100k");
  if (preciseBatch > 0) {
    std::printf("  batch with the precise sun, 100,000 random instants in memory: %.0f rows/s\n",
                kBatchRows / preciseBatch);
  }
#else
  std::printf("  batch: not built (cli/batch.h missing)\n");
#endif
  std::printf("  all speed targets: %s\n", allMet ? "met" : "NOT met");
  return 0;
}
