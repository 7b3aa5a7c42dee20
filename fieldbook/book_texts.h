// SPDX-License-Identifier: MIT
// The field book's texts for people, in the catalogue's language: numbers and angles with the
// minus sign, the station's quantities with their limits, why a pointing was not reduced, why
// grid north is missing, why a file cannot be read or written, the set's checks and the
// verdict. The window and the calculation book both say these things, in the same words.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "book.h"
#include "book_file.h"
#include "reduction.h"
#include "station_quantities.h"

class QFileDevice;

namespace azimira::fieldbook {

// d°m′s″ with `decimals` places of seconds, a negative one after the minus sign −.
QString DmsText(double degrees, int decimals = 1);
// A station value as entered (FormatEntry), with the minus sign.
QString EntryText(double value);
// A number with `decimals` decimals, a negative one after the minus sign −.
QString FixedNumberText(double value, int decimals);
// Arc seconds to one decimal, with a sign: "+12.3″", "−4.0″".
QString SignedSecondsText(double seconds);

// A quantity's name ("Pressure") and its limits with the unit ("0 to 1200 hPa").
QString QuantityText(Quantity quantity);
QString RangeText(Quantity quantity);
// Why a typed station value is not taken: not a number, or outside the quantity's limits.
QString StationValueRefusal(Quantity quantity, const QString& typed, bool readable);

// Why the sun could not be computed: the quantity an ephemeris refused (nothing: the
// computation itself failed), with the built-in ephemeris' own dates when it was that one.
QString RefusalText(std::optional<Quantity> quantity, bool builtInEphemeris);

// Why the pointing was not reduced, for any status but Reduced; an empty text for Reduced.
QString PointingProblemText(const FieldBook& book, const Pointing& pointing,
                            const PointingReduction& reduction);

// Why grid north is missing though the station has a zone.
QString GridProblemText(const Reduction& reduction, const Station& station);

// What is wrong in a file that cannot be opened: the part after "… is damaged:".
QString LoadProblemText(const LoadError& error);
// Why the file at `path` could not be opened for reading, or written; from the device's
// error and the file's folder.
QString ReadProblemText(const QString& path, const QFileDevice& file);
QString WriteProblemText(const QString& path, const QFileDevice& file);

// A failed check named with what it concerns, "対回較差 33.2″ > 25″" or "✕ No. 7, 12";
// pointing numbers beyond `most` (-1: all) are counted, not listed.
QString CheckText(const FailedCheck& check, int most = -1);
// The verdict, 許容範囲内 or 要再観測, and the checks that failed.
QString VerdictText(const Reduction& reduction);
QStringList FailedCheckTexts(const Reduction& reduction, int most = -1);

// The reading convention as the column titles and the calculation book name it.
QString ConventionText(ReadingConvention convention);

// The bodies a book's pointings are on, which the titles of its columns name: the sun (also
// for a book without pointings), Polaris, or both.
enum class BookBodies { Sun, Polaris, Both };
BookBodies BodiesOf(const FieldBook& book);

// 太陽 or 北極星.
QString BodyText(Body body);
// What the accepted pointings were on: "Polaris", "sun", or "sun 4, Polaris 4"; empty when
// none is accepted.
QString AcceptedBodiesText(const Reduction& reduction);
// The pointings on Polaris taken with the sun above -6°, named; empty when there are none.
QString DaylightText(const Reduction& reduction, int most = -1);

}  // namespace azimira::fieldbook
