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

// Byte, Integer, Long Integer, Yes/No, Single, Double, Currency, Date/Time,
// Text/Memo, and the stored bytes of Binary/OLE.
using FieldValue =
    std::variant<Null, quint8, qint16, qint32, bool, float, double, Currency, DateTime, QString, QByteArray>;

inline bool IsNull(const FieldValue& value) { return std::holds_alternative<Null>(value); }

}  // namespace logbook
