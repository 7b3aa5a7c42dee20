// SPDX-License-Identifier: MIT
#include "batch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "worked_cases.h"

namespace azimira {
namespace {

const std::string kInputHeader =
    "date,time,lat_deg,lat_min,lat_sec,lon_deg,lon_min,lon_sec,ref_deg,ref_min,ref_sec,"
    "declination\n";
const std::string kOutputHeader =
    "status,message,true_north_angle,sun_azimuth,sun_altitude,magnetic_declination,"
    "true_north_deg,sun_azimuth_deg,sun_altitude_deg,magnetic_declination_deg,notes\n";

const std::string kTokyoNoon = "2015-06-21,12:00:00,35,40,0,139,45,0,0,0,0,1";
const test_support::WorkedCase& kNoon = test_support::WorkedCaseNamed("tokyo-noon");
const std::string kTokyoNoonResult = "ok,," + kNoon.trueNorth + "," + kNoon.azimuth + "," +
                                     kNoon.altitude + "," + kNoon.declination +
                                     ",198.27727299987225,198.27727299987225,77.20756510494891,"
                                     "6.907382060185184,high-sun";

struct BatchResult {
  int exitCode;
  std::string out;
  std::string err;
};

BatchResult RunBatchOn(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunBatch(in, out, err);
  return {code, out.str(), err.str()};
}

struct RowCase {
  const char* name;
  std::string row;
  std::string result;
};

class BatchRow : public testing::TestWithParam<RowCase> {};

TEST_P(BatchRow, GivesItsResultRow) {
  const RowCase& c = GetParam();
  const BatchResult r = RunBatchOn(kInputHeader + c.row + "\n");
  EXPECT_EQ(r.out, kOutputHeader + c.result + "\n");
  EXPECT_EQ(r.exitCode, c.result.rfind("ok,", 0) == 0 ? 0 : 1);
  EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BatchRow,
    testing::Values(
        RowCase{"TokyoNoon", kTokyoNoon, kTokyoNoonResult},
        RowCase{"QuotedFieldsAreUnquoted",
                R"("2015-06-21","12:00:00","*35.666666666666664","x","",139,"45",,"0",,,"1")",
                kTokyoNoonResult.substr(0, kTokyoNoonResult.rfind(',') + 1) + "lat-star;high-sun"},
        RowCase{"EmptyFieldsAndBoxOff", "2015-06-21,12:00:00,,,,,,,,,,0",
                "ok,,58°18′22.86″(58.3064),58°18′22.86″(58.3064),-40°48′57.67″(-40.816),,"
                "58.30635034044318,58.30635034044318,-40.816019244657724,,below-horizon"},
        RowCase{"BlanksInsideFieldsAreKept", "2015-06-21,12:00:00, 35 ,40,0,139,45,0,0,0,0,1",
                kTokyoNoonResult},
        RowCase{
            "TabIsNotTrimmed", "2015-06-21,12:00:00,\t35,40,0,139,45,0,0,0,0,1",
            "error,\"azimira-cli: line 2, column lat_deg: '\\x0935' は浮動小数点数ではありません\""
            ",,,,,,,,,"},
        RowCase{
            "BadNumberMessageIsQuotedWhenNeeded",
            R"(2015-06-21,12:00:00,35,"4""0,",0,139,45,0,0,0,0,1)",
            R"(error,"azimira-cli: line 2, column lat_min: '4""0,' は浮動小数点数ではありません",,,,,,,,,)"},
        RowCase{
            "ByteThatIsNotUtf8",
            "2015-06-21,12:00:00,3\xFF"
            "5,40,0,139,45,0,0,0,0,1",
            R"(error,"azimira-cli: line 2, column lat_deg: '3\xFF5' は浮動小数点数ではありません",,,,,,,,,)"},
        RowCase{
            "OverflowOnStore", "2015-06-21,12:00:00,35,40,0,139,45,0,1E499,0,0,0",
            R"(error,"azimira-cli: line 2, column ref_deg: 浮動小数点数のオーバーフロー",,,,,,,,,)"},
        // A fault after panels were written: the window shows them with the error, and so
        // does the row (the numbers stay empty). The readings are those of the same
        // observation without the declination, which does not fail.
        RowCase{"DeclinationOverflowKeepsThePanels", "2015-06-21,09:30:00,35,,,*1e308,,,0,,,1",
                R"(error,"azimira-cli: line 2, column lon_deg: 浮動小数点数のオーバーフロー",)"
                "70°48′25.98″(70.8072),70°48′25.98″(70.8072),13°47′38.9″(13.7941),,,,,,"},
        RowCase{"TheSameWithoutTheDeclination", "2015-06-21,09:30:00,35,,,*1e308,,,0,,,0",
                "ok,,70°48′25.98″(70.8072),70°48′25.98″(70.8072),13°47′38.9″(13.7941),,"
                "70.80721628419386,70.80721628419386,13.794138237279892,,lon-range"},
        // The fault comes from the largest term of the angle furthest beyond its limits.
        RowCase{"FaultPlacedAtTheLargestTerm",
                "1948-01-08,17:11:49,-60,13,683.7324800485E306,-128,5,56,-92,12,11.95,1",
                R"(error,"azimira-cli: line 2, column lat_sec: 浮動小数点数のオーバーフロー",)"
                "118°32′18.38″(118.5384),210°20′6.43″(210.3351),77°58′46.74″(77.9796),,,,,,"},
        RowCase{"FaultPlacedAtTheLargerAngle",
                "2091-08-28,10:59:49,*691,x,,-22,+860.0786e+182,1,-334,50,40.0,1",
                R"(error,"azimira-cli: line 2, column lon_min: 浮動小数点数のオーバーフロー",)"
                "-205°59′51.17″(-205.9975),127°9′28.83″(127.158),-60°58′52.76″(-60.9813),,,,,,"},
        RowCase{"TooFewColumns", "2015-06-21,12:00:00,35,40",
                R"(error,"azimira-cli: line 2: expected 12 fields, found 4",,,,,,,,,)"},
        RowCase{"TooManyColumns", kTokyoNoon + ",",
                R"(error,"azimira-cli: line 2: expected 12 fields, found 13",,,,,,,,,)"},
        RowCase{
            "NotACalendarDate", "2015-02-30,12:00:00,,,,,,,,,,0",
            R"(error,"azimira-cli: line 2, column date: invalid date '2015-02-30': expected YYYY-MM-DD, a real )"
            R"(calendar date from 1900-03-01 to 2100-02-28",,,,,,,,,)"},
        RowCase{
            "DayBeforeTheValidRange", "1900-02-28,09:00:00,35,40,0,139,45,0,0,0,0,0",
            R"(error,"azimira-cli: line 2, column date: invalid date '1900-02-28': expected YYYY-MM-DD, a real )"
            R"(calendar date from 1900-03-01 to 2100-02-28",,,,,,,,,)"},
        RowCase{
            "DayAfterTheValidRange", "2100-03-01,09:00:00,35,40,0,139,45,0,0,0,0,0",
            R"(error,"azimira-cli: line 2, column date: invalid date '2100-03-01': expected YYYY-MM-DD, a real )"
            R"(calendar date from 1900-03-01 to 2100-02-28",,,,,,,,,)"},
        RowCase{"HourOutOfRange", "2015-06-21,24:00:00,,,,,,,,,,0",
                "error,\"azimira-cli: line 2, column time: invalid time '24:00:00': expected "
                "HH:MM:SS from 00:00:00 to 23:59:59, optionally with a fraction of the second "
                "(.1 to 9 digits)\",,,,,,,,,"},
        RowCase{"BadDeclinationFlag", "2015-06-21,12:00:00,,,,,,,,,,yes",
                "error,\"azimira-cli: line 2, column declination: invalid declination flag 'yes': "
                "expected 1 or 0\",,,,,,,,,"}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// A spreadsheet saves its empty rows as lines of commas: they are blank lines, no error rows,
// and still counted; a line of quoted empty fields is a record.
TEST(Batch, ASpreadsheetsEmptyRowsAreBlankLines) {
  const BatchResult r = RunBatchOn(kInputHeader + kTokyoNoon + "\r\n,,,,,,,,,,,\r\n" + kTokyoNoon +
                                   "\r\n,,,,,,,,,,,\r\n,,,,,,,,,,,\r\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, kOutputHeader + kTokyoNoonResult + "\n" + kTokyoNoonResult + "\n");
  const BatchResult quoted = RunBatchOn(kInputHeader + "\"\",,,,,,,,,,,\n" + kTokyoNoon + "\n");
  EXPECT_EQ(quoted.exitCode, 1);
  EXPECT_NE(quoted.out.find("\nerror,\"azimira-cli: line 2, column "), std::string::npos)
      << quoted.out;
}

TEST(Batch, RowsKeepTheirOrderAndLineNumbersCountEveryLine) {
  const std::string input = "\xEF\xBB\xBF" + kInputHeader + kTokyoNoon +
                            "\r\n"
                            "\r\n"  // a blank line is no row
                            "\"a\nb\",1\r\n" +
                            kTokyoNoon + "\r\n" + "2015-06-21,12:00:00,35\r\n" + kTokyoNoon +
                            "\n\n2015-06-21,12:00:00,35,x,0,139,45,0,0,0,0,1\n";
  const BatchResult r = RunBatchOn(input);
  EXPECT_EQ(r.out,
            kOutputHeader + kTokyoNoonResult + "\n" +
                "error,azimira-cli: line 4: the quote that opens field 1 is not closed by "
                "the end of the line,,,,,,,,,\n"
                "error,\"azimira-cli: line 5: expected 12 fields, found 2\",,,,,,,,,\n" +
                kTokyoNoonResult + "\n" +
                "error,\"azimira-cli: line 7: expected 12 fields, found 3\",,,,,,,,,\n" +
                kTokyoNoonResult + "\n" +
                "error,\"azimira-cli: line 10, column lat_min: 'x' は浮動小数点数ではありません"
                "\",,,,,,,,,\n");
  EXPECT_EQ(r.exitCode, 1);
}

TEST(Batch, LinesEndedByCrAloneAreCountedToo) {
  const std::string input =
      "date,time,lat_deg,lat_min,lat_sec,lon_deg,lon_min,lon_sec,ref_deg,"
      "ref_min,ref_sec,declination\r" +
      kTokyoNoon + "\r\"a\rb\",1\r" + "2015-06-21,12:00:00,35\r";
  const BatchResult r = RunBatchOn(input);
  EXPECT_EQ(r.out, kOutputHeader + kTokyoNoonResult + "\n" +
                       "error,azimira-cli: line 3: the quote that opens field 1 is not closed by "
                       "the end of the line,,,,,,,,,\n"
                       "error,\"azimira-cli: line 4: expected 12 fields, found 2\",,,,,,,,,\n"
                       "error,\"azimira-cli: line 5: expected 12 fields, found 3\",,,,,,,,,\n");
}

TEST(Batch, MessageShowsANulByteOfAFieldEscaped) {
  const std::string field(
      "3\0"
      "5",
      3);
  const BatchResult r =
      RunBatchOn(kInputHeader + "2015-06-21,12:00:00," + field + ",40,0,139,45,0,0,0,0,1\n");
  EXPECT_EQ(
      r.out,
      kOutputHeader +
          "error,\"azimira-cli: line 2, column lat_deg: '3\\x005' は浮動小数点数ではありません"
          "\",,,,,,,,,\n");
  EXPECT_EQ(r.exitCode, 1);
}

TEST(Batch, EachRowStartsFromAResetWindow) {
  // The box of the first row must not leak into the second.
  const BatchResult r = RunBatchOn(kInputHeader + kTokyoNoon + "\n" +
                                   "2015-06-21,12:00:00,35,40,0,139,45,0,0,0,0,0\n");
  const std::string second = r.out.substr(r.out.rfind("ok,"));
  EXPECT_EQ(second, "ok,," + kNoon.trueNorth + "," + kNoon.azimuth + "," + kNoon.altitude +
                        ",,"
                        "198.27727299987225,198.27727299987225,77.20756510494891,,high-sun\n");
}

TEST(Batch, HeaderOnlyIsAnEmptySuccess) {
  const BatchResult r = RunBatchOn(kInputHeader);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, kOutputHeader);
}

struct HeaderCase {
  const char* name;
  std::string input;
  const char* reason = "";  // words of the message, when it must say more than "wrong"
};

// A text as UTF-16 with its byte order mark, as spreadsheets write "Unicode text".
std::string Utf16(const std::string& ascii, bool littleEndian) {
  std::string text = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char c : ascii) {
    text += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
  }
  return text;
}

class BatchHeader : public testing::TestWithParam<HeaderCase> {};

TEST_P(BatchHeader, IsAUsageErrorWithOneLineReason) {
  const BatchResult r = RunBatchOn(GetParam().input);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "");
  ASSERT_FALSE(r.err.empty());
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  EXPECT_NE(r.err.find(GetParam().reason), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Headers, BatchHeader,
    testing::Values(HeaderCase{"Empty", ""}, HeaderCase{"BlankLinesOnly", "\n\r\n"},
                    HeaderCase{"MissingColumn", "date,time\n" + kTokyoNoon + "\n"},
                    HeaderCase{"ExtraColumn",
                               kInputHeader.substr(0, kInputHeader.size() - 1) + ",x\n"},
                    HeaderCase{"DataInsteadOfHeader", kTokyoNoon + "\n"},
                    HeaderCase{"Utf16LittleEndian", Utf16(kInputHeader + kTokyoNoon + "\n", true),
                               "is UTF-16 text; save it as UTF-8"},
                    HeaderCase{"Utf16BigEndian", Utf16(kInputHeader, false),
                               "is UTF-16 text; save it as UTF-8"}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

TEST(Batch, LargeInputCrossesReadAndWriteBuffers) {
  std::string input = kInputHeader;
  std::string expected = kOutputHeader;
  for (int i = 0; i < 3000; ++i) {
    input += kTokyoNoon + "\r\n";
    expected += kTokyoNoonResult + "\n";
  }
  const BatchResult r = RunBatchOn(input);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.out == expected);
}

}  // namespace
}  // namespace azimira
