// SPDX-License-Identifier: GPL-3.0-or-later
// Small logbooks for the logbook layer's tests, written by our Jet writer, and a
// guard that sets the module Common's globals for one test and clears them after.
#pragma once

#include <QString>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "jetwriter/jet_writer.h"

namespace logbook_test {

// The two tables the program reads, with a few awkward values:
//   [QSO - Master]: QSO ID, Call, Date, Comment (Text), Power (Integer),
//                   Confirmed (Yes/No)
//     101  first_call  2021-03-04             ""                   0     No
//     102  W2XYZ       2021-05-06 12:34:56    Null                 Null  Yes
//     103  N3QRP       2022-01-02             INSERT               5     No
//     104  N3QRP       2022-01-03 00:00:00.5  say "hi", ok         -7    No
//   [Book - Varlo - Pemdu]: COUNTY ID, QSO ID - 1 .. QSO ID - 5
//     1: 101 102 Null Null Null     2: all Null     3: 103 104 101 102 103
jetwriter::Description SmallLogbook(const std::string& password, const std::string& first_call = "K1ABC");

// Writes `description` as folder/name and returns the path.
std::filesystem::path WriteLogbook(const std::filesystem::path& folder, const std::string& name,
                                   const jetwriter::Description& description);

// A folder as DataFolder holds it: its path ending with "/".
QString FolderText(const std::filesystem::path& folder);

// Sets DataFolder, CallSign and the password for the scope of a test; clears them
// afterwards.
class CommonSettings {
 public:
  CommonSettings(const QString& data_folder, const QString& call_sign, const QString& password);
  ~CommonSettings();
  CommonSettings(const CommonSettings&) = delete;
  CommonSettings& operator=(const CommonSettings&) = delete;
};

// Runs `action` and checks that it throws an Error whose message holds `fragment`.
template <typename Error, typename Action>
void ExpectFailure(Action&& action, const std::string& fragment) {
  try {
    action();
    ADD_FAILURE() << "no failure; expected one naming \"" << fragment << "\"";
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos)
        << "message: " << error.what() << "\nexpected to hold: " << fragment;
  }
}

}  // namespace logbook_test
