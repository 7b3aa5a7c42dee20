// SPDX-License-Identifier: MIT
#include "book_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <cmath>

#include "entry_text.h"
#include "number_text.h"
#include "zone_numerals.h"

namespace azimira::fieldbook {

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(BookTexts)
};

QString Numbers(const std::vector<int>& pointings, int most) {
  QStringList numbers;
  const int shown = most < 0 ? static_cast<int>(pointings.size())
                             : std::min(most, static_cast<int>(pointings.size()));
  for (int k = 0; k < shown; ++k) numbers << QString::number(pointings[static_cast<size_t>(k)] + 1);
  QString text = numbers.join(Text::tr(", "));
  const int more = static_cast<int>(pointings.size()) - shown;
  if (more > 0) text += Text::tr(" and %n more", nullptr, more);
  return text;
}

// A number of the station table as it is written in a limit.
QString LimitNumber(double value) {
  return EntryText(value);
}

}  // namespace

QString DmsText(double degrees, int decimals) {
  return QString::fromStdString(TypographicMinus(FormatDms(degrees, decimals)));
}

QString EntryText(double value) {
  return QString::fromStdString(TypographicMinus(FormatEntry(value)));
}

QString FixedNumberText(double value, int decimals) {
  return QString::fromStdString(TypographicMinus(FixedText(value, decimals)));
}

QString SignedSecondsText(double seconds) {
  const QString magnitude = QString::number(std::abs(seconds), 'f', 1);
  const bool negative = seconds < 0 && magnitude != QStringLiteral("0.0");
  return (negative ? QStringLiteral("\u2212") : QStringLiteral("+")) + magnitude +
         QStringLiteral("″");
}

QString QuantityText(Quantity quantity) {
  switch (quantity) {
    case Quantity::kLatitude:
      return Text::tr("Latitude");
    case Quantity::kLongitude:
      return Text::tr("Longitude");
    case Quantity::kHeight:
      return Text::tr("Height");
    case Quantity::kTemperature:
      return Text::tr("Temperature");
    case Quantity::kPressure:
      return Text::tr("Pressure");
    case Quantity::kRelativeHumidity:
      return Text::tr("Relative humidity");
    case Quantity::kDut1:
      return Text::tr("DUT1");
    case Quantity::kUtcOffset:
      return Text::tr("UTC offset");
    case Quantity::kClockCorrection:
      return Text::tr("Clock correction");
    case Quantity::kZone:
      return Text::tr("Plane zone");
    case Quantity::kDate:
      return Text::tr("Date");
    case Quantity::kClockTime:
      return Text::tr("Clock time");
  }
  return {};
}

QString RangeText(Quantity quantity) {
  const QuantityLimits* row = FindLimits(quantity);
  if (row == nullptr) return {};
  const QString low = LimitNumber(row->lowest), high = LimitNumber(row->highest);
  switch (quantity) {
    case Quantity::kLatitude:
    case Quantity::kLongitude:
      return Text::tr("%1° to %2°").arg(low, high);
    case Quantity::kHeight:
      return Text::tr("%1 to %2 m").arg(low, high);
    case Quantity::kTemperature:
      return Text::tr("%1 to %2 °C").arg(low, high);
    case Quantity::kPressure:
      return Text::tr("%1 to %2 hPa").arg(low, high);
    case Quantity::kDut1:
    case Quantity::kClockCorrection:
      return Text::tr("%1 to %2 s").arg(low, high);
    case Quantity::kUtcOffset:
      return Text::tr("%1 to %2 h").arg(low, high);
    default:
      return Text::tr("%1 to %2").arg(low, high);
  }
}

QString StationValueRefusal(Quantity quantity, const QString& typed, bool readable) {
  if (!readable) {
    return Text::tr("%1: \"%2\" cannot be read as a value; it is taken within %3.")
        .arg(QuantityText(quantity), typed, RangeText(quantity));
  }
  return Text::tr("%1: %2 is outside %3.").arg(QuantityText(quantity), typed, RangeText(quantity));
}

QString PointingProblemText(const FieldBook& book, const Pointing& p, const PointingReduction& r) {
  switch (r.status) {
    case PointingStatus::Reduced:
      return {};
    case PointingStatus::Draft: {
      QStringList missing;
      if (!IsRead(p.clock)) missing << Text::tr("the clock time");
      if (!IsRead(p.reference)) missing << Text::tr("the target reading");
      if (!IsRead(p.sun)) {
        missing << (p.target == Target::Polaris ? Text::tr("the Polaris reading")
                                                : Text::tr("the sun reading"));
      }
      return Text::tr("Draft, not computed: %1 not typed yet.").arg(missing.join(Text::tr(", ")));
    }
    case PointingStatus::Unreadable: {
      QStringList bad;
      auto add = [&](const TypedValue& entry, const QString& name) {
        if (IsUnreadable(entry))
          bad << Text::tr("%1 \"%2\"").arg(name, QString::fromStdString(entry.typed));
      };
      add(p.clock, Text::tr("clock time"));
      add(p.reference, Text::tr("target reading"));
      add(p.sun,
          p.target == Target::Polaris ? Text::tr("Polaris reading") : Text::tr("sun reading"));
      add(p.tilt, Text::tr("tilt"));
      return Text::tr("Cannot be read: %1. Correct the entry.").arg(bad.join(Text::tr(", ")));
    }
    case PointingStatus::NearZenith:
      return Text::tr("The sun is too near the zenith for a limb or tilt correction.");
    case PointingStatus::NoPolaris:
      if (!PreciseEphemeris()) {
        return Text::tr(
            "Polaris needs the precise ephemeris, which this build does not have; the built-in "
            "one computes the sun only.");
      }
      return Text::tr(
          "Polaris needs the precise ephemeris: the built-in one computes the sun only. Choose "
          "the precise ephemeris for this book.");
    case PointingStatus::Refused:
      break;
  }
  if (p.target == Target::Polaris && !r.refusedQuantity) {
    return Text::tr("Polaris's place could not be computed for these values.");
  }
  return RefusalText(r.refusedQuantity,
                     book.ephemeris == EphemerisChoice::BuiltIn || !PreciseEphemeris());
}

QString RefusalText(std::optional<Quantity> quantity, bool builtInEphemeris) {
  if (!quantity) return Text::tr("The sun's place could not be computed for these values.");
  switch (*quantity) {
    case Quantity::kDate:
      if (builtInEphemeris) {
        return Text::tr("The built-in ephemeris takes dates from 1900-03-01 to 2100-02-28 (JST).");
      }
      return Text::tr("The date is outside the time scales of the precise ephemeris.");
    case Quantity::kClockTime:
      return Text::tr("The true time is not a valid UTC time.");
    default:
      return Text::tr("%1 is outside %2.").arg(QuantityText(*quantity), RangeText(*quantity));
  }
}

QString GridProblemText(const Reduction& r, const Station& station) {
  const QString zone = QString::fromLatin1(ZoneNumeral(station.zone));
  if (r.gridRefusedQuantity == Quantity::kZone && r.zoneDistance) {
    return Text::tr(
               "The station lies %1° from the central meridian of zone %2; grid north is given "
               "within %3° of it.")
        .arg(QString::number(r.zoneDistance->distance, 'f', 1), zone,
             LimitNumber(r.zoneDistance->domain));
  }
  if (r.gridRefusedQuantity) {
    return Text::tr("%1 is outside %2.")
        .arg(QuantityText(*r.gridRefusedQuantity), RangeText(*r.gridRefusedQuantity));
  }
  return Text::tr("Grid north is not available in this build.");
}

QString LoadProblemText(const LoadError& e) {
  using Problem = LoadError::Problem;
  if (e.kind == LoadError::Kind::NotJson) {
    if (e.line > 0) {
      return Text::tr("it is not complete JSON (line %1, column %2)").arg(e.line).arg(e.column);
    }
    return Text::tr("it is not complete JSON (a number too large for the program)");
  }
  QString where;
  if (e.pointing > 0) where = Text::tr("pointing %1: ").arg(e.pointing);
  if (e.inStation) where = Text::tr("station: ");
  const QString member = QString::fromStdString(e.member);
  QStringList allowed;
  for (const std::string& name : e.allowed)
    allowed << QStringLiteral("\"%1\"").arg(QString::fromStdString(name));
  QString what;
  switch (e.problem) {
    case Problem::NotANumber:
      what = Text::tr("%1 is not a number").arg(member);
      break;
    case Problem::OutOfRange:
      what = Text::tr("%1 is out of its range").arg(member);
      break;
    case Problem::NotWholeNumber:
      what = Text::tr("%1 is not a whole number").arg(member);
      break;
    case Problem::NotAText:
      what = Text::tr("%1 is not a text").arg(member);
      break;
    case Problem::NotTrueOrFalse:
      what = Text::tr("%1 is not true or false").arg(member);
      break;
    case Problem::NotAnObject:
      what = member.isEmpty() ? Text::tr("it is not an object")
                              : Text::tr("%1 is not an object").arg(member);
      break;
    case Problem::NotAList:
      what = Text::tr("%1 is not a list").arg(member);
      break;
    case Problem::NotOneOf:
      what = Text::tr("%1 is none of %2").arg(member, allowed.join(Text::tr(", ")));
      break;
    case Problem::NotADate:
      what = Text::tr("%1 is not a date YYYY-MM-DD").arg(member);
      break;
    case Problem::NotATime:
      what = Text::tr("%1 is not a time hh:mm:ss").arg(member);
      break;
    case Problem::Missing:
      what = Text::tr("%1 is missing").arg(member);
      break;
    case Problem::Duplicated:
      what = Text::tr("%1 is given twice").arg(member);
      break;
    case Problem::Disagrees:
      what = Text::tr("%1 does not read as %2")
                 .arg(member,
                      e.allowed.empty() ? QString() : QString::fromStdString(e.allowed.front()));
      break;
    case Problem::None:
      what = Text::tr("a value is not what the layout allows");
      break;
  }
  return where + what;
}

QString ReadProblemText(const QString& path, const QFileDevice& file) {
  const QFileInfo info(path);
  if (!info.exists()) return Text::tr("there is no such file");
  if (info.isDir()) return Text::tr("it is a folder");
  if (!info.isReadable()) return Text::tr("you may not read it");
  return Text::tr("the system refused to read it (%1)").arg(file.errorString());
}

QString WriteProblemText(const QString& path, const QFileDevice& file) {
  const QFileInfo info(path);
  const QFileInfo folder(info.absolutePath());
  if (!folder.exists()) {
    return Text::tr("the folder %1 does not exist")
        .arg(QDir::toNativeSeparators(folder.filePath()));
  }
  if (info.isDir()) return Text::tr("it is a folder");
  if (!folder.isWritable() || (info.exists() && !info.isWritable())) {
    return Text::tr("the folder or the file is read-only, or you may not write there");
  }
  if (file.error() == QFileDevice::ResourceError) return Text::tr("the disk is full");
  return Text::tr("the system refused to write it (%1)").arg(file.errorString());
}

QString CheckText(const FailedCheck& c, int most) {
  switch (c.kind) {
    case CheckKind::OutsideTolerance:
      return Text::tr("✕ No. %1").arg(Numbers(c.pointings, most));
    case CheckKind::PairSpread:
      return Text::tr("pair spread %1″ > %2″")
          .arg(QString::number(c.value, 'f', 1), EntryText(c.limit));
    case CheckKind::UnequalFaces:
      if (c.body) {
        return Text::tr("face left %1, face right %2 on %3: unequal")
            .arg(c.faceLeft)
            .arg(c.faceRight)
            .arg(BodyText(*c.body));
      }
      return Text::tr("face left %1, face right %2: unequal").arg(c.faceLeft).arg(c.faceRight);
    case CheckKind::TooFewPairs:
      return Text::tr("%n face pair(s), fewer than 2", nullptr, static_cast<int>(c.value));
    case CheckKind::TimesOutOfOrder:
      return Text::tr("time before the pointing above: No. %1").arg(Numbers(c.pointings, most));
    case CheckKind::BelowHorizon:
      return Text::tr("below the horizon: No. %1").arg(Numbers(c.pointings, most));
    case CheckKind::NotReduced:
      return Text::tr("not computed: No. %1").arg(Numbers(c.pointings, most));
    case CheckKind::NoPolaris:
      return Text::tr("Polaris needs the precise ephemeris: No. %1")
          .arg(Numbers(c.pointings, most));
  }
  return {};
}

QStringList FailedCheckTexts(const Reduction& r, int most) {
  QStringList texts;
  for (const FailedCheck& c : r.failedChecks) texts << CheckText(c, most);
  return texts;
}

QString VerdictText(const Reduction& r) {
  return r.withinTolerance ? Text::tr("Within tolerance") : Text::tr("Observe again");
}

QString ConventionText(ReadingConvention convention) {
  return convention == ReadingConvention::DddMmSs ? Text::tr("ddd.mmss")
                                                  : Text::tr("d m s or decimal degrees");
}

BookBodies BodiesOf(const FieldBook& book) {
  bool sun = false, polaris = false;
  for (const Pointing& p : book.pointings) (BodyOf(p.target) == Body::Sun ? sun : polaris) = true;
  if (polaris) return sun ? BookBodies::Both : BookBodies::Polaris;
  return BookBodies::Sun;
}

QString BodyText(Body body) {
  return body == Body::Polaris ? Text::tr("Polaris") : Text::tr("sun");
}

QString AcceptedBodiesText(const Reduction& r) {
  if (r.acceptedSun > 0 && r.acceptedPolaris > 0) {
    return Text::tr("sun %1, Polaris %2").arg(r.acceptedSun).arg(r.acceptedPolaris);
  }
  if (r.acceptedPolaris > 0) return BodyText(Body::Polaris);
  if (r.acceptedSun > 0) return BodyText(Body::Sun);
  return {};
}

QString DaylightText(const Reduction& r, int most) {
  if (r.daylight.empty()) return {};
  return Text::tr("Polaris with the sun above −6° (twilight or day), hard to see: No. %1")
      .arg(Numbers(r.daylight, most));
}

}  // namespace azimira::fieldbook
