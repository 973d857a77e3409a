// SPDX-License-Identifier: GPL-3.0-or-later
// The county sweep: counties 1 to 3077, the award query of each, a master lookup
// per credited contact and the county's line in the extract file.
//
// Every query goes through Common::OpenRecordset, which replaces QueryRecordset,
// so a county's five QSO IDs are read before its first master lookup. Only the
// county ID, counted here, is ever written into SQL text; a QSO ID is a bound
// parameter.
#include "extract/county_sweep.h"

#include <QCoreApplication>
#include <array>

#include "extract/extract_file.h"
#include "extract/version.h"
#include "logbook/logbook_db.h"

namespace extract {
namespace {

constexpr qint16 kLastCounty = 3077;

const QString kAwardQuery = QStringLiteral(
    "SELECT [Book - Varlo - Pemdu].[QSO ID - 1] , [Book - Varlo - Pemdu].[QSO ID - 2] , "
    "[Book - Varlo - Pemdu].[QSO ID - 3] , [Book - Varlo - Pemdu].[QSO ID - 4] , "
    "[Book - Varlo - Pemdu].[QSO ID - 5] FROM  [Book - Varlo - Pemdu] "
    "WHERE [Book - Varlo - Pemdu].[COUNTY ID] = ");

const QString kMasterLookup = QStringLiteral("SELECT [Call], [Date] FROM [QSO - Master] WHERE [QSO ID] = ?");

const QString kCallField = QStringLiteral("Call");
const QString kDateField = QStringLiteral("Date");

const std::array<QString, 5> kQsoFields = {QStringLiteral("QSO ID - 1"), QStringLiteral("QSO ID - 2"),
                                           QStringLiteral("QSO ID - 3"), QStringLiteral("QSO ID - 4"),
                                           QStringLiteral("QSO ID - 5")};

// A failure while one county was swept, with the county in front.
QString InCounty(qint16 county, const std::exception& error) {
  return QCoreApplication::translate("CountySweep", "County %1: %2")
      .arg(QString::number(county), QString::fromUtf8(error.what()));
}

// Empties `text` for a new text of up to `size` characters, keeping its buffer
// unless that is too small or shared (a label keeps the caption it was given).
void StartText(QString& text, qsizetype size) {
  if (text.isDetached() && text.capacity() >= size) {
    text.resize(0);
  } else {
    text = QString();
    text.reserve(size);
  }
}

// The most digits of a county ID.
constexpr qsizetype kCountyDigits = 5;

// The award query of `county`, written over the text of `sql`.
void WriteAwardQuery(QString& sql, qint16 county) {
  StartText(sql, kAwardQuery.size() + kCountyDigits);
  sql.append(kAwardQuery);
  AppendWholeNumber(sql, county);
}

}  // namespace

QString AwardQuery(qint16 county) {
  QString sql;
  WriteAwardQuery(sql, county);
  return sql;
}
const QString& MasterLookup() { return kMasterLookup; }

CountySweep::CountySweep(SweepDisplay& display) : CountySweep(display, FormatsFromEnvironment()) {}

CountySweep::CountySweep(SweepDisplay& display, DateTimeFormats formats)
    : display_(display), formats_(std::move(formats)) {}

// Defined here, where ExtractFile is complete; an unclosed file is removed.
CountySweep::~CountySweep() = default;

void CountySweep::ExtractCounties() {
  cntyid = 0;
  display_.SetVersionCaption(QString::fromLatin1(kProgramVersion));
  OpenExtractFile();
  while (cntyid < kLastCounty) {
    ++cntyid;
    constexpr QStringView kCountCaption = u"Pemdu Count = ";
    StartText(caption_, kCountCaption.size() + kCountyDigits);
    caption_.append(kCountCaption);
    AppendWholeNumber(caption_, cntyid);
    display_.SetCountCaption(caption_, cntyid == kLastCounty);
    display_.ShowCount();
    display_.ProcessPendingEvents();
    if (display_.StopRequested()) {
      stopped_ = true;
      extract_file_.reset();  // the window was closed: no extract is written
      return;
    }
    SweepCounty();
    WriteCountyLine();
  }
}

// Steps of one county; a failure names the county.
void CountySweep::SweepCounty() {
  try {
    ClearSlots();
    WriteAwardQuery(award_sql_, cntyid);
    if (Query(award_sql_) != 1) {
      return;  // no award row, or more than one: the county's slots stay empty
    }
    ReadSlots();
    ResolveSlot(pemduqso1, pemducall1, pemdudate1);
    ResolveSlot(pemduqso2, pemducall2, pemdudate2);
    ResolveSlot(pemduqso3, pemducall3, pemdudate3);
    ResolveSlot(pemduqso4, pemducall4, pemdudate4);
    ResolveSlot(pemduqso5, pemducall5, pemdudate5);
  } catch (const logbook::PasswordRefusedError&) {
    throw;  // about the logbook, not the county; the window acts on its type
  } catch (const logbook::DatabaseError& error) {
    Fail<logbook::DatabaseError>(InCounty(cntyid, error));  // the database's failure, in this county
  } catch (const ValueTextError& error) {
    Fail<SweepError>(InCounty(cntyid, error));
  }
}

std::int32_t CountySweep::Query(const QString& sql, const std::optional<QString>& parameter) {
  const std::int32_t count = Common::OpenRecordset(Common::QueryRecordset, sql, parameter);
  const std::optional<logbook::FileIdentity> file = Common::QueryRecordset.SourceFile();
  if (!logbook_file_) {
    logbook_file_ = file;
  } else if (file != logbook_file_) {
    Fail<SweepError>(QCoreApplication::translate(
                         "CountySweep", "The logbook \"%1\" changed during the run; no extract was written.")
                         .arg(logbook::LogbookPath(Common::DataFolder, Common::CallSign)));
  }
  return count;
}

void CountySweep::ClearSlots() {
  for (QString* slot :
       {&pemduqso1, &pemduqso2, &pemduqso3, &pemduqso4, &pemduqso5, &pemducall1, &pemdudate1, &pemducall2,
        &pemdudate2, &pemducall3, &pemdudate3, &pemducall4, &pemdudate4, &pemducall5, &pemdudate5}) {
    if (!slot->isEmpty()) slot->resize(0);  // kept as a buffer for the next county's text
  }
}

// A Null, an empty text or a lone space leaves the slot empty, in every slot.
void CountySweep::ReadSlots() {
  const std::array<QString*, 5> qso_slots = {&pemduqso1, &pemduqso2, &pemduqso3, &pemduqso4, &pemduqso5};
  for (std::size_t i = 0; i < qso_slots.size(); ++i) {
    const logbook::FieldValue value = Common::QueryRecordset.Fields(kQsoFields[i]).Value();
    if (logbook::IsNull(value)) continue;
    QString& slot = *qso_slots[i];
    AppendValueText(value, formats_, slot);
    if (QStringView(slot) == u" ") slot.resize(0);
  }
}

void CountySweep::ResolveSlot(const QString& qso, QString& call, QString& date) {
  if (qso.isEmpty()) return;
  if (Query(kMasterLookup, qso) == 0) {
    return;  // a QSO ID the master table does not hold: call and date stay empty
  }
  ReadContactField(kCallField, qso, call);
  ReadContactField(kDateField, qso, date);
}

void CountySweep::ReadContactField(const QString& field, const QString& qso, QString& slot) const {
  const logbook::FieldValue value = Common::QueryRecordset.Fields(field).Value();
  if (logbook::IsNull(value)) {
    Fail<SweepError>(
        QCoreApplication::translate("CountySweep",
                                    "County %1: the contact with QSO ID %2 in [QSO - Master] has no %3 "
                                    "(the field is Null)")
            .arg(cntyid)
            .arg(qso, field));
  }
  AppendValueText(value, formats_, slot);
}

// The county ID and the five slots' calls and dates, joined by "," (the
// method's own, not CM), made into the file's bytes as they are joined.
void CountySweep::WriteCountyLine() {
  StartText(county_text_, kCountyDigits);
  AppendWholeNumber(county_text_, cntyid);
  extract_file_->PrintJoined({county_text_, pemducall1, pemdudate1, pemducall2, pemdudate2, pemducall3,
                              pemdudate3, pemducall4, pemdudate4, pemducall5, pemdudate5});
}

void CountySweep::OpenExtractFile() {
  CM = QStringLiteral(",");
  const QString path = Common::DataFolder + QLatin1StringView(kExtractFileName);
  extract_file_ = std::make_unique<ExtractFile>(path);
  display_.SetOutputCaption(path);
  QString header = QStringLiteral("CNTY ID");
  for (const char* heading : {"B1 CALL", "B1 DATE", "B2 CALL", "B2 DATE", "B3 CALL", "B3 DATE", "B4 CALL",
                              "B4 DATE", "B5 CALL", "B5 DATE"}) {
    header += CM + QString::fromLatin1(heading);
  }
  extract_file_->PrintLine(header);
}

void CountySweep::CloseExtractFile() {
  if (!extract_file_)
    Fail<SweepError>(
        QCoreApplication::translate("CountySweep", "The extract file cannot be closed: it is not open"));
  display_.ShowFinish();
  display_.SetOutputCaption(Common::DataFolder + QLatin1StringView(kExtractCaptionName));
  display_.ShowOutput();
  if (!extract_file_->Close(&display_)) stopped_ = true;
  extract_file_.reset();
}

}  // namespace extract
