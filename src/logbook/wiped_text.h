// SPDX-License-Identifier: GPL-3.0-or-later
// Texts that held the database password, wiped from memory when they go (see
// jet/secret_text.h): the setting, the connection string and its password.
#pragma once

#include <QString>
#include <QStringView>
#include <cstring>
#include <memory>

namespace logbook {

// Overwrites the text's characters with zeros where no other QString shares
// them (one that does wipes them when it goes), and empties it.
void WipeText(QString& text);

// A text written once, of at most the capacity it was made with, in a buffer
// of its own that is wiped when it goes: a query's connection string and the
// values read from it. A usual one fits the room inside the object, so that
// building and reading a connection string for every query allocates nothing.
class WipedBuffer {
 public:
  // Takes all the room it will need now: the characters are never moved, so
  // no copy of them is left behind unwiped, and views of them stay valid.
  explicit WipedBuffer(qsizetype capacity);
  ~WipedBuffer();
  WipedBuffer(const WipedBuffer&) = delete;
  WipedBuffer& operator=(const WipedBuffer&) = delete;

  // Past the capacity is a fault of the caller's count: it throws
  // std::length_error rather than write there.
  void Append(QStringView text) {
    if (text.size() > capacity_ - size_) TooLong();
    if (!text.isEmpty()) std::memcpy(chars_ + size_, text.utf16(), static_cast<std::size_t>(text.size()) * 2);
    size_ += text.size();
  }
  void Append(char16_t c) { Append(QStringView(&c, 1)); }

  qsizetype Size() const { return size_; }
  QStringView View() const { return QStringView(chars_, size_); }
  QStringView Mid(qsizetype from) const { return View().sliced(from); }

 private:
  [[noreturn]] static void TooLong();

  static constexpr qsizetype kRoom = 512;
  char16_t room_[kRoom];  // left unset: only what is written is read, and wiped
  std::unique_ptr<char16_t[]> more_;
  char16_t* chars_;
  qsizetype capacity_;
  qsizetype size_ = 0;
};

}  // namespace logbook
