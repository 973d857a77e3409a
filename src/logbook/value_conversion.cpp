// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion of engine values into field values, one alternative for each.
#include "logbook/value_conversion.h"

#include <type_traits>

namespace logbook {

// Turns engine values into the logbook layer's own types, and decimals into text. ToFieldValue
// picks its branch by the type the value holds; Recordset::Fetch calls it for values other than
// text, which it copies into its own buffers.
QString DecimalText(const Decimal& value) {
  return QString::fromLatin1(
      jet::decimal_text(jet::Decimal{value.negative, value.high, value.low, value.scale}));
}

FieldValue ToFieldValue(const jet::Value& value) {
  return std::visit(
      [](const auto& v) -> FieldValue {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, jet::Null>) {
          return Null{};
        } else if constexpr (std::is_same_v<T, jet::Currency>) {
          return Currency{v.ten_thousandths};
        } else if constexpr (std::is_same_v<T, jet::DateTime>) {
          return DateTime{v.days};
        } else if constexpr (std::is_same_v<T, std::u16string>) {
          // Empty text stays a non-null QString: only Null is Null.
          QString text = QString::fromStdU16String(v);
          if (text.isNull()) text = QStringLiteral("");
          return text;
        } else if constexpr (std::is_same_v<T, jet::Decimal>) {
          // Sign, magnitude and scale go over unreduced: -1110.554 at scale 3 is negative with low
          // = 1110554, and a zero keeps its scale for DecimalText.
          return Decimal{v.negative, v.high, v.low, v.scale};
        } else if constexpr (std::is_same_v<T, jet::Guid>) {
          return QString::fromLatin1(jet::guid_text(v));
        } else if constexpr (std::is_same_v<T, jet::Bytes>) {
          // QByteArray copies the bytes here, so the result does not depend on the engine row that
          // Fetch reuses.
          return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
          return static_cast<quint8>(v);
        } else if constexpr (std::is_same_v<T, std::int16_t>) {
          return static_cast<qint16>(v);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          return static_cast<qint32>(v);
        } else {
          // An engine type without a branch above stops the build here, rather than slipping into
          // some alternative by conversion.
          static_assert(std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double>);
          return v;
        }
      },
      value);
}

}  // namespace logbook
