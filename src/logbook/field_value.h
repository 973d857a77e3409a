// SPDX-License-Identifier: GPL-3.0-or-later
// A field's value as the logbook layer hands it to its callers: Null, or a value
// of the field's own type. Turning it into text is the caller's business.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <variant>

namespace logbook {

struct Null {
  friend bool operator==(Null, Null) = default;
};

// Exact fixed-point number with four decimals.
struct Currency {
  qint64 ten_thousandths = 0;
  friend bool operator==(const Currency&, const Currency&) = default;
};

// Days since 1899-12-30; the fraction is the time of day (before that day the
// fraction counts away from zero).
struct DateTime {
  double days = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Exact decimal number: a sign and a 128-bit magnitude, scaled by the column's
// scale (the digits after the point). Zero has no sign.
struct Decimal {
  bool negative = false;
  quint64 high = 0;  // the magnitude's upper and lower 64 bits
  quint64 low = 0;
  quint8 scale = 0;
  friend bool operator==(const Decimal&, const Decimal&) = default;
};

// "-1110.554": every digit of the scale ("0.000" for zero at scale 3), "." as the
// point, no group separators.
QString DecimalText(const Decimal& value);

// Byte, Integer, Long Integer, Yes/No, Single, Double, Currency, Date/Time,
// Text/Memo, Decimal, and the stored bytes of Binary/OLE. A Replication ID comes
// as its text, "{BC96303A-53B8-474D-ACC1-D2EB8D0B09D5}", as the platform gives it.
using FieldValue = std::variant<Null, quint8, qint16, qint32, bool, float, double, Currency, DateTime,
                                QString, QByteArray, Decimal>;

inline bool IsNull(const FieldValue& value) { return std::holds_alternative<Null>(value); }

}  // namespace logbook
