// SPDX-License-Identifier: GPL-3.0-or-later
// Text to the extract file's code page.
#include "extract/windows_1252.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

TEST(Windows1252, CharactersAndTheirBytes) {
  struct Case {
    const char16_t* text;
    const char* bytes;
  };
  const Case cases[] = {
      {u"W1AW/7 ,.", "W1AW/7 ,."},
      {u"\u20ac\u00e9", "\x80\xe9"},  // euro sign, e acute
      {u"\u201cQ\u201d\u2013\u0178\u017e", "\x93Q\x94\x96\x9f\x9e"},
      {u"\u00a0\u00ff\u00c4", "\xa0\xff\xc4"},
      {u"\u0081\u008d\u008f\u0090\u009d", "\x81\x8d\x8f\x90\x9d"},  // the undefined five
      {u"\u0080\u009f", "??"},                                      // other C1 controls: not held
      {u"\u0416\u4e2d\u0100", "???"},                               // Cyrillic, CJK, Latin Extended
      {u"R\U0001F600X", "R?X"},                                     // a surrogate pair is one character
      {u"\xd800"
       u"A\xdc00",
       "?A?"},  // lone surrogates
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(extract::ToWindows1252(text), QByteArray(c.bytes)) << text.toStdString();
  }
}

}  // namespace
