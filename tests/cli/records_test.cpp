// SPDX-License-Identifier: MIT
// The record reader, the display of echoed text, the batch's output under failing and
// interactive streams, the notes, and the JSON output read back by a JSON parser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "batch.h"
#include "byte_io.h"
#include "command_line.h"
#include "csv_records.h"
#include "display_text.h"
#include "worked_cases.h"

namespace azimira {
namespace {

// A record as text for comparison: "line N: [f1|f2]" or "line N: fault F field K".
std::string Describe(const CsvRecord& r) {
  std::string s = "line " + std::to_string(r.line) + ": ";
  if (r.fault != RecordFault::kNone) {
    return s + "fault " + std::to_string(static_cast<int>(r.fault)) + " field " +
           std::to_string(r.faultField);
  }
  s += "[";
  for (std::size_t i = 0; i < r.fields.size(); ++i) s += (i > 0 ? "|" : "") + r.fields[i];
  return s + "]";
}

std::vector<std::string> ReadAll(const std::string& input, std::size_t piece) {
  std::vector<std::string> out;
  CsvRecordReader reader([&](const CsvRecord& r) {
    out.push_back(Describe(r));
    return true;
  });
  for (std::size_t at = 0; at < input.size(); at += piece) {
    reader.Feed(std::string_view(input).substr(at, piece));
  }
  reader.Finish();
  return out;
}

struct RecordCase {
  const char* name;
  std::string input;
  std::vector<std::string> records;
};

class Records : public testing::TestWithParam<RecordCase> {};

TEST_P(Records, AreTheLinesWhateverThePiecesTheInputComesIn) {
  const RecordCase& c = GetParam();
  EXPECT_EQ(ReadAll(c.input, c.input.size() + 1), c.records);
  EXPECT_EQ(ReadAll(c.input, 1), c.records);  // CR LF and the mark split across reads
  EXPECT_EQ(ReadAll(c.input, 7), c.records);
}

const std::string kUnclosed = "fault 1 field ";
const std::string kAfterQuote = "fault 2 field ";

INSTANTIATE_TEST_SUITE_P(
    Table, Records,
    testing::Values(
        RecordCase{"PlainAndEmptyFields", "a,,b\n,\n", {"line 1: [a||b]", "line 2: [|]"}},
        RecordCase{
            "QuotedWithDoubledQuoteAndComma", "\"a\"\"b\",\"c,d\",\"\"\n", {"line 1: [a\"b|c,d|]"}},
        RecordCase{"QuoteInsideUnquotedFieldIsText", "4\"0,x\n", {"line 1: [4\"0|x]"}},
        RecordCase{"UnclosedQuoteEndsAtItsLine",
                   "a,\"b\nc,d\n",
                   {"line 1: " + kUnclosed + "2", "line 2: [c|d]"}},
        RecordCase{"TextAfterClosingQuote",
                   "\"35\"x,1\nz\n",
                   {"line 1: " + kAfterQuote + "1", "line 2: [z]"}},
        RecordCase{"BlankAfterClosingQuote", "\"35\" ,1\n", {"line 1: " + kAfterQuote + "1"}},
        RecordCase{"LineEndsOfEveryKindAndBlankLines",
                   "a\r\nb\rc\n\r\n\nd",
                   {"line 1: [a]", "line 2: [b]", "line 3: [c]", "line 6: [d]"}},
        RecordCase{"ByteOrderMarkOnlyAtTheStart",
                   "\xEF\xBB\xBF"
                   "a\n\xEF\xBB\xBF"
                   "b\n",
                   {"line 1: [a]",
                    "line 2: [\xEF\xBB\xBF"
                    "b]"}},
        RecordCase{
            "NulByteIsText", std::string("a\0b,c\n", 6), {std::string("line 1: [a\0b|c]", 15)}},
        RecordCase{"LongestRecordIsRead",
                   std::string(kMaxRecordBytes, 'x') + "\nb\n",
                   {"line 1: [" + std::string(kMaxRecordBytes, 'x') + "]", "line 2: [b]"}},
        RecordCase{"OneByteMoreIsAFault",
                   std::string(kMaxRecordBytes + 1, 'x') + "\nb\n",
                   {"line 1: fault 3 field 0", "line 2: [b]"}}),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

struct DisplayCase {
  const char* name;
  std::string text;
  std::string shown;
};

class Display : public testing::TestWithParam<DisplayCase> {};

TEST_P(Display, EscapesControlsAndBytesThatAreNotUtf8) {
  const DisplayCase& c = GetParam();
  EXPECT_EQ(DisplayText(c.text), c.shown);
  EXPECT_TRUE(IsValidUtf8(DisplayText(c.text)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Display,
    testing::Values(DisplayCase{"JapaneseAndSignsKept", "緯　度：35°40′", "緯　度：35°40′"},
                    DisplayCase{"EscapeSequence", "\x1B[31m", "\\x1B[31m"},
                    DisplayCase{"TabNewlineDelete", "\t\n\x7F", "\\x09\\x0A\\x7F"},
                    DisplayCase{"C1Control", "\xC2\x9B", "\\x9B"},
                    DisplayCase{"LoneContinuationByte", "a\x80z", "a\\x80z"},
                    DisplayCase{"CutSequence", "\xE3\x81", "\\xE3\\x81"},
                    DisplayCase{"OverlongSlash", "\xC0\xAF", "\\xC0\\xAF"},
                    DisplayCase{"Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
                    DisplayCase{"BeyondUnicode", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

TEST(CutText, CutsAtACharacterBoundary) {
  EXPECT_EQ(CutText("ab", 2), "ab");
  EXPECT_EQ(CutText("緯度経度", 2), "緯度…");
}

const std::string kHeader =
    "date,time,lat_deg,lat_min,lat_sec,lon_deg,lon_min,lon_sec,ref_deg,ref_min,ref_sec,"
    "declination\n";
const std::string kNoon = "2015-06-21,12:00:00,35,40,0,139,45,0,0,0,0,1\n";

// A source that hands out its pieces one read at a time and notes, at each read, how many
// result lines the sink had by then.
class PieceSource : public ByteSource {
 public:
  PieceSource(std::vector<std::string> pieces, const std::string& written, bool interactive)
      : pieces_(std::move(pieces)), written_(written), interactive_(interactive) {}
  std::ptrdiff_t Read(char* buffer, std::size_t capacity) override {
    linesAtRead.push_back(static_cast<int>(std::count(written_.begin(), written_.end(), '\n')));
    if (next_ == pieces_.size()) return 0;
    const std::string& piece = pieces_[next_++];
    const std::size_t n = std::min(capacity, piece.size());
    std::copy_n(piece.data(), n, buffer);
    return static_cast<std::ptrdiff_t>(n);
  }
  bool Interactive() const override { return interactive_; }
  std::vector<int> linesAtRead;
  std::size_t next_ = 0;

 private:
  std::vector<std::string> pieces_;
  const std::string& written_;
  bool interactive_;
};

class StringSink : public ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    if (failAfter_ >= 0 && writes_++ >= failAfter_) {
      failureReason_ = "No space left on device";
      return false;
    }
    text.append(bytes);
    return true;
  }
  std::string text;
  int failAfter_ = -1;  // fail from this write on; -1: never

 private:
  int writes_ = 0;
};

TEST(BatchStreams, FromAPipeEachRowIsWrittenBeforeTheNextLineIsRead) {
  StringSink out;
  StringSink err;
  PieceSource in({kHeader, kNoon, kNoon.substr(0, 5), kNoon.substr(5), kNoon}, out.text, true);
  EXPECT_EQ(RunBatch(in, out, err, BatchFormat::kCsv), 0) << err.text;
  // Before each read: the header line, then one more row for each complete line.
  EXPECT_EQ(in.linesAtRead, (std::vector<int>{0, 1, 2, 2, 3, 4}));
}

TEST(BatchStreams, FromAFileTheOutputGoesInLargeBlocks) {
  StringSink out;
  StringSink err;
  PieceSource in({kHeader, kNoon, kNoon}, out.text, false);
  EXPECT_EQ(RunBatch(in, out, err, BatchFormat::kCsv), 0) << err.text;
  EXPECT_EQ(in.linesAtRead, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(std::count(out.text.begin(), out.text.end(), '\n'), 3);
}

TEST(BatchStreams, AWriteFailureStopsTheReadingAtOnce) {
  std::string block;
  for (int k = 0; k < 100; ++k) block += kNoon;
  std::vector<std::string> pieces = {kHeader};
  for (int i = 0; i < 100; ++i) pieces.push_back(block);
  StringSink out;
  out.failAfter_ = 0;
  StringSink err;
  PieceSource in(pieces, out.text, false);
  EXPECT_EQ(RunBatch(in, out, err, BatchFormat::kCsv), 3);
  EXPECT_EQ(err.text, "azimira-cli: standard output: cannot write: No space left on device\n");
  // 10,000 rows of about 190 bytes: the first block of 64 KiB fails, long before the end.
  EXPECT_LT(in.next_, 10u);
}

ModelSettings Igrf14() {
  ModelSettings s;
  s.named = true;
  s.declinationModel = DeclinationModel::Igrf14;
  return s;
}
ModelSettings Precise() {
  ModelSettings s;
  s.named = true;
  s.ephemeris = EphemerisKind::Precise;
  return s;
}
ModelSettings PreciseRefracted() {
  ModelSettings s = Precise();
  s.precise.refraction = Refraction::Standard;
  return s;
}

// Notes: the codes of the warnings, in the notes column; they never change a result.
struct NotesCase {
  const char* name;
  std::string row;
  std::string notes;
  ModelSettings settings = {};
};

class Notes : public testing::TestWithParam<NotesCase> {};

std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields;
  CsvRecordReader reader([&](const CsvRecord& r) {
    fields = r.fields;
    return true;
  });
  reader.Feed(line);
  reader.Finish();
  return fields;
}

TEST_P(Notes, NameTheWarnings) {
  const NotesCase& c = GetParam();
  std::istringstream in(kHeader + c.row + "\n");
  std::ostringstream out;
  std::ostringstream err;
  RunBatch(in, out, err, BatchFormat::kCsv, c.settings);
  const std::string text = out.str();
  const std::string row = text.substr(text.find('\n') + 1);
  const std::vector<std::string> fields = CsvFields(row.substr(0, row.size() - 1));
  ASSERT_GE(fields.size(), 11u) << row;
  EXPECT_EQ(fields[0], "ok") << row;
  EXPECT_EQ(fields[10], c.notes);  // the models' columns come after the notes
}

INSTANTIATE_TEST_SUITE_P(
    Table, Notes,
    testing::Values(
        NotesCase{"NoneAtAMorningInTokyo", "2015-06-21,09:30:00,35,40,0,139,45,0,0,0,0,1", ""},
        NotesCase{"MinusWithMinutes", "2015-06-21,09:30:00,-35,30,0,139,45,0,0,0,0,0", "lat-minus"},
        NotesCase{"MinusZeroWithMinutes", "2015-06-21,09:30:00,35,40,0,139,45,0,-0,30,0,0",
                  "ref-minus"},
        NotesCase{"MinusEverywhereIsMeant", "2015-06-21,09:30:00,35,40,0,139,45,0,-10,-30,0,0", ""},
        NotesCase{"StarWithMinutes", "2015-06-21,09:30:00,35,40,0,*139.75,1,0,0,0,0,0", "lon-star"},
        NotesCase{"StarWithZeroMinutes", "2015-06-21,09:30:00,35,40,0,*139.75,0,0.0,0,0,0,0", ""},
        NotesCase{"LatitudeBeyond90", "2015-06-21,09:30:00,95,0,0,139,45,0,0,0,0,0", "lat-range"},
        NotesCase{"LongitudeBeyond180", "2015-06-21,09:30:00,35,40,0,499,45,0,0,0,0,0",
                  "lon-range"},
        NotesCase{"Night", "2015-06-21,23:00:00,35,40,0,139,45,0,0,0,0,0", "below-horizon"},
        NotesCase{"HighSun", "2015-06-21,12:00:00,35,40,0,139,45,0,0,0,0,0", "high-sun"},
        NotesCase{"DeclinationOutsideItsRegion", "2015-06-21,07:00:00,21,0,0,157,0,0,0,0,0,1",
                  "declination-region"},
        NotesCase{"RegionIgnoredWithoutDeclination", "2015-06-21,07:00:00,21,0,0,157,0,0,0,0,0,0",
                  ""},
        // IGRF-14 is global: the region is the estimate's alone.
        NotesCase{"NoRegionForIgrf", "2015-06-21,19:00:00,-35,0,0,10,0,0,0,0,0,1", "", Igrf14()},
        NotesCase{"RegionOfTheEstimateFarFromJapan", "2015-06-21,19:00:00,-35,0,0,10,0,0,0,0,0,1",
                  "declination-region"},
        // Below 5° refraction is large and uncertain, whatever the ephemeris; below the
        // horizon that note says it.
        NotesCase{"LowSun", "2015-06-21,04:30:00,35,40,0,139,45,0,0,0,0,0", "low-sun"},
        NotesCase{"LowSunJustUnder5", "2015-06-21,04:50:00,35,40,0,139,45,0,0,0,0,0", "low-sun"},
        NotesCase{"LowPreciseSunRefracted", "2015-06-21,04:30:00,35,40,0,139,45,0,0,0,0,0",
                  "low-sun", PreciseRefracted()},
        NotesCase{"LowPreciseSunGeometric", "2015-06-21,04:40:00,35,40,0,139,45,0,0,0,0,0",
                  "low-sun", Precise()},
        NotesCase{"NotLowAt5", "2015-06-21,05:00:00,35,40,0,139,45,0,0,0,0,0", ""}),
    [](const testing::TestParamInfo<NotesCase>& info) { return std::string(info.param.name); });

// The JSON Lines output, read back by a JSON parser, holds what the CSV output holds: the
// texts, the numbers to the last bit (null where the CSV is empty), the notes as an array.
TEST(JsonOutput, RoundTripsThroughAParserAndAgreesWithTheCsv) {
  const std::string input = kHeader + kNoon +
                            "2015-06-21,09:30:15.25,-35,30,0,139,45,0,10,30,0,0\n"
                            "2015-06-21,09:30:00,35,\"x\x1B\xFF\",0,139,45,0,0,0,0,0\n"
                            "\"open,\n";
  std::istringstream csvIn(input);
  std::istringstream jsonIn(input);
  std::ostringstream csv;
  std::ostringstream jsonl;
  std::ostringstream err;
  ASSERT_EQ(RunBatch(csvIn, csv, err, BatchFormat::kCsv), 1);
  ASSERT_EQ(RunBatch(jsonIn, jsonl, err, BatchFormat::kJsonLines), 1);

  std::istringstream csvLines(csv.str());
  std::istringstream jsonLines(jsonl.str());
  std::string line;
  std::getline(csvLines, line);
  const std::vector<std::string> names = CsvFields(line);
  ASSERT_EQ(names.back(), "notes");
  const long long lines[] = {2, 3, 4, 5};
  for (const long long expectedLine : lines) {
    std::string csvLine;
    std::string jsonLine;
    ASSERT_TRUE(std::getline(csvLines, csvLine));
    ASSERT_TRUE(std::getline(jsonLines, jsonLine));
    const nlohmann::json object = nlohmann::json::parse(jsonLine);
    const std::vector<std::string> fields = CsvFields(csvLine);
    ASSERT_EQ(fields.size(), names.size());
    ASSERT_EQ(object.size(), names.size() + 1) << jsonLine;
    EXPECT_EQ(object.at("line").get<long long>(), expectedLine);
    for (std::size_t i = 0; i < names.size(); ++i) {
      const nlohmann::json& value = object.at(names[i]);
      if (names[i].ends_with("_deg")) {
        if (fields[i].empty()) {
          EXPECT_TRUE(value.is_null()) << names[i];
        } else {
          EXPECT_EQ(value.get<double>(), std::strtod(fields[i].c_str(), nullptr)) << names[i];
        }
      } else if (names[i] == "notes") {
        std::string joined;
        for (const auto& code : value)
          joined += (joined.empty() ? "" : ";") + code.get<std::string>();
        EXPECT_EQ(joined, fields[i]);
      } else {
        EXPECT_EQ(value.get<std::string>(), fields[i]) << names[i];
      }
    }
  }
  EXPECT_FALSE(std::getline(jsonLines, line));
}

TEST(JsonOutput, OneObservationIsOneObjectWithTheBatchKeys) {
  const char* arguments[] = {"azimira-cli", "--date",   "2015-06-21", "--time", "09:30:00",
                             "--lat",       "35:40",    "--lon",      "139:45", "--ref",
                             "10:30",       "--format", "json"};
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunCommandLine(std::size(arguments), arguments, in, out, err), 0) << err.str();
  const nlohmann::json object = nlohmann::json::parse(out.str());
  EXPECT_EQ(object.at("status"), "ok");
  EXPECT_EQ(object.at("message"), "");
  EXPECT_EQ(object.at("true_north_angle"), test_support::WorkedCaseNamed("tokyo-0930").trueNorth);
  EXPECT_EQ(object.at("true_north_deg").get<double>(), 114.46424881042417);
  EXPECT_EQ(object.at("magnetic_declination"), "");
  EXPECT_TRUE(object.at("magnetic_declination_deg").is_null());
  EXPECT_TRUE(object.at("notes").is_array());
  EXPECT_FALSE(object.contains("line"));
}

TEST(JsonOutput, AnErrorIsAnObjectToo) {
  const char* arguments[] = {"azimira-cli", "--date", "2015-06-21", "--time",   "09:30:00", "--lat",
                             "35:abc",      "--lon",  "139:45",     "--format", "json"};
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunCommandLine(std::size(arguments), arguments, in, out, err), 1);
  const nlohmann::json object = nlohmann::json::parse(out.str());
  EXPECT_EQ(object.at("status"), "error");
  EXPECT_EQ(object.at("message"), "azimira-cli: --lat: 'abc' は浮動小数点数ではありません");
  EXPECT_TRUE(object.at("true_north_deg").is_null());
  EXPECT_EQ(err.str(), "azimira-cli: --lat: 'abc' は浮動小数点数ではありません\n");
}

}  // namespace
}  // namespace azimira
