// SPDX-License-Identifier: MIT
#include "calculation_core.h"

#include <charconv>
#include <exception>
#include <string>

#include "angle_presentation.h"
#include "entry_reading.h"
#include "magnetic_declination.h"
#include "records.h"
#include "solar_position.h"
#include "time_argument.h"

namespace azimira {

namespace {

// Length in bytes of the UTF-8 character that starts with this byte; a stray continuation
// or invalid lead byte counts as a character of its own.
std::size_t Utf8CharacterLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

void Remember(DecimalEntryMemoEntry& entry, const std::string& text) {
  if (text.empty()) {
    entry.firstCharacter.clear();
    entry.remainder.clear();
    return;
  }
  std::size_t length = Utf8CharacterLength(static_cast<unsigned char>(text.front()));
  if (length > text.size()) length = text.size();
  entry.firstCharacter.assign(text, 0, length);
  entry.remainder.assign(text, length, std::string::npos);
}

// The seconds of the clock time: whole seconds as they are, a fraction as the correctly
// rounded double of the decimal text.
double Seconds(const ClockTime& time) {
  if (time.secondFraction.empty()) return time.second;
  const std::string text = std::to_string(time.second) + "." + time.secondFraction;
  double value = time.second;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

void ResetEntries(CoreState& state) {
  for (std::string& edit : state.edits) edit.clear();
  for (std::string& panel : state.panels) panel.clear();
  state.declinationBox = false;
}

std::vector<std::string> DeltaTTableTexts(std::string_view decimalSeparator) {
  std::vector<std::string> texts;
  texts.reserve(DeltaTTable.size());
  for (const double seconds : DeltaTTable) texts.push_back(FormatNumber(seconds, decimalSeparator));
  return texts;
}

CalculationOutcome Calculate(CoreState& state, std::string_view decimalSeparator) {
  CalculationOutcome outcome;
  try {
    state.panels[kDeclinationPanel].clear();
    for (std::string& edit : state.edits) {
      if (edit.empty()) edit = "0";
    }

    SolarObservation observation;
    observation.year = state.date.year;
    observation.month = state.date.month;
    observation.day = state.date.day;
    observation.hour = state.time.hour;
    observation.minute = state.time.minute;
    observation.second = Seconds(state.time);

    // The memo is taken before any field is read, so a failed read still leaves it current.
    Remember(state.memo.latitude, state.edits[kLatDeg]);
    Remember(state.memo.longitude, state.edits[kLonDeg]);
    Remember(state.memo.referenceAngle, state.edits[kRefDeg]);

    const auto& e = state.edits;
    // Reads the angle whose degrees field is `first`; a failure names the field at fault.
    const auto readAngle = [&](int first) {
      try {
        return ReadAngleEntry(e[first], e[first + 1], e[first + 2], decimalSeparator);
      } catch (const EntryError& failure) {
        if (failure.part() >= 0) outcome.errorField = first + failure.part();
        throw;
      }
    };
    observation.latitude = readAngle(kLatDeg);
    observation.longitude = readAngle(kLonDeg);
    observation.referenceAngle = readAngle(kRefDeg);
    outcome.observation = observation;

    // The panels are written step by step: a fault of the altitude step leaves N and A shown.
    const SolarPosition sun = ComputeSolarPosition(observation);
    sun.Require(SolarStep::Azimuth);
    const SolarSolution& position = sun.solution;
    outcome.trueNorthAngle = position.trueNorthAngle;
    outcome.azimuth = position.azimuth;

    AngleReading trueNorth = MakeAngleReading(position.trueNorthAngle, decimalSeparator);
    state.panels[kTrueNorthPanel] = std::move(trueNorth.text);
    AngleReading azimuth = MakeAngleReading(position.azimuth, decimalSeparator);
    state.panels[kAzimuthPanel] = std::move(azimuth.text);

    sun.Require(SolarStep::Altitude);
    outcome.altitude = position.altitude;
    state.panels[kAltitudePanel] = MakeAngleReading(position.altitude, decimalSeparator).text;

    // The box is looked at only now, as the window does.
    if (state.declinationBox) {
      const double declination =
          ComputeMagneticDeclination(observation.latitude, observation.longitude);
      outcome.magneticDeclination = declination;
      state.panels[kDeclinationPanel] = MakeAngleReading(declination, decimalSeparator).text;
    }

    outcome.trueNorthNeedle = trueNorth.decimal;
    outcome.azimuthNeedle = azimuth.decimal;
  } catch (const EntryError& failure) {
    outcome.error = failure.message();
  } catch (const std::exception& failure) {
    outcome.error = failure.what();
  }
  return outcome;
}

}  // namespace azimira
