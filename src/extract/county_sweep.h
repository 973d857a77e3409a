// SPDX-License-Identifier: GPL-3.0-or-later
// The county sweep: for every county ID from 1 to 3077 the award query, a master
// lookup for each credited contact, and one line of the extract file
// "Varlo Pemdu.txt" in the logbook's folder.
//
// The sweep owns the window's form variables of the run (cntyid, CM and the
// fifteen slot variables) and speaks to the window only through SweepDisplay, so
// that it needs no widgets.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "extract/errors.h"
#include "extract/replacement_gate.h"
#include "extract/value_text.h"
#include "logbook/logbook_db.h"

namespace extract {

class ExtractFile;

// The extract file in the logbook's folder, and its name as the finish caption
// shows it.
inline constexpr char kExtractFileName[] = "Varlo Pemdu.txt";
inline constexpr char kExtractCaptionName[] = "Varlo Pemdu.TXT";

// What the sweep shows and asks of the window. As the gate of the extract's
// replacement it is asked last whether the run was stopped.
class SweepDisplay : public ReplacementGate {
 public:
  virtual ~SweepDisplay() = default;
  virtual void SetVersionCaption(const QString& caption) = 0;  // Label2
  // Recordcnt; `last` for the sweep's last county, which must show at once.
  virtual void SetCountCaption(const QString& caption, bool last) = 0;
  virtual void ShowCount() = 0;                               // Recordcnt visible
  virtual void SetOutputCaption(const QString& caption) = 0;  // Cmdoutname
  virtual void ShowOutput() = 0;                              // Cmdoutname visible
  virtual void ShowFinish() = 0;                              // Cmdfinish visible
  // Handles every pending window event; rethrows a failure that a handler run
  // inside it (File > Open) ended with.
  virtual void ProcessPendingEvents() = 0;
  // True once the user has closed the window: the sweep stops and writes no file.
  virtual bool StopRequested() const = 0;
  // ReplacementGate: a stop that came after the last county's events still
  // keeps the earlier extract.
  bool BeginReplacing() override { return !StopRequested(); }
  void EndReplacing(bool) override {}
};

// The SQL of the sweep's two queries, for measuring them on their own.
QString AwardQuery(qint16 county);
const QString& MasterLookup();

class CountySweep {
 public:
  // Dates and times are written in the formats of the locale that the environment
  // names (see value_text.h), read once here.
  explicit CountySweep(SweepDisplay& display);
  CountySweep(SweepDisplay& display, DateTimeFormats formats);
  ~CountySweep();
  CountySweep(const CountySweep&) = delete;
  CountySweep& operator=(const CountySweep&) = delete;

  // Opens the extract file and sweeps the counties; returns with the file still
  // open, or early when the window was closed (Stopped()). Throws on failure; an
  // unfinished extract file never replaces an earlier one.
  void ExtractCounties();
  // Shows the finish state and closes the extract file, which only now takes the
  // name "Varlo Pemdu.txt" unless the display's gate finds the run stopped
  // (Stopped() then).
  void CloseExtractFile();

  bool Stopped() const { return stopped_; }
  qint16 CountyId() const { return cntyid; }

 private:
  void WriteCountyLine();
  void OpenExtractFile();
  void SweepCounty();
  void ClearSlots();
  void ReadSlots();
  void ResolveSlot(const QString& qso, QString& call, QString& date);
  // Appends the text of the contact's field to the (empty) slot.
  void ReadContactField(const QString& field, const QString& qso, QString& slot) const;
  std::int32_t Query(const QString& sql, const std::optional<QString>& parameter = std::nullopt);

  SweepDisplay& display_;
  // What the engine keeps of the logbook from one query to the next, for this
  // run alone (jet/file_cache.h).
  logbook::RunFileCache file_cache_;
  DateTimeFormats formats_;
  std::unique_ptr<ExtractFile> extract_file_;
  bool stopped_ = false;
  // The logbook file as the run's first query found it: every later query must
  // find the same file, or the extract would mix two logbooks.
  std::optional<logbook::FileIdentity> logbook_file_;

  QString pemduqso1, pemduqso2, pemduqso3, pemduqso4, pemduqso5;
  QString pemducall1, pemdudate1, pemducall2, pemdudate2, pemducall3, pemdudate3, pemducall4, pemdudate4,
      pemducall5, pemdudate5;
  qint16 cntyid = 0;
  QString CM;

  // Texts written for every county, each in a buffer used again.
  QString award_sql_;
  QString caption_;
  QString county_text_;
};

}  // namespace extract
