<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>The logbook&apos;s call sign, where the extract file is written and how far the sweep has come</source>
        <translation>Das Rufzeichen des Logbuchs, wohin die Auszugsdatei geschrieben wird und wie weit der Durchlauf gekommen ist</translation>
    </message>
    <message>
        <source>Call sign, taken from the logbook&apos;s file name</source>
        <translation>Rufzeichen, aus dem Dateinamen des Logbuchs entnommen</translation>
    </message>
    <message>
        <source>Heading of the extract file&apos;s path, which follows</source>
        <translation>Überschrift zum folgenden Pfad der Auszugsdatei</translation>
    </message>
    <message>
        <source>Full path of the extract file that the sweep writes</source>
        <translation>Vollständiger Pfad der Auszugsdatei, die der Durchlauf schreibt</translation>
    </message>
    <message>
        <source>Version of the program</source>
        <translation>Version des Programms</translation>
    </message>
    <message>
        <source>Sign-off of the program&apos;s author</source>
        <translation>Grußzeile des Programmautors</translation>
    </message>
    <message>
        <source>Counties swept of the county IDs 1 to 3077</source>
        <translation>Durchlaufene Counties der County-IDs 1 bis 3077</translation>
    </message>
    <message>
        <source>Extract file</source>
        <translation>Auszugsdatei</translation>
    </message>
    <message>
        <source>%1 counties swept; the extract file is %2</source>
        <translation>%1 Counties durchlaufen; die Auszugsdatei ist %2</translation>
    </message>
</context>
<context>
    <name>CallSign</name>
    <message>
        <source>Overflow while taking the call sign from the file name &quot;%1&quot;</source>
        <translation>Überlauf beim Entnehmen des Rufzeichens aus dem Dateinamen „%1“</translation>
    </message>
    <message>
        <source>Overflow: the file name &quot;%1&quot; is longer than 32767 characters</source>
        <translation>Überlauf: Der Dateiname „%1“ ist länger als 32767 Zeichen</translation>
    </message>
    <message>
        <source>Cannot take the call sign from the file name &quot;%1&quot;: it has no &quot;.&quot; after its last space (call-sign length %2)</source>
        <translation>Das Rufzeichen kann nicht aus dem Dateinamen „%1“ entnommen werden: Nach seinem letzten Leerzeichen steht kein „.“ (Rufzeichenlänge %2)</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>The recordset variable refers to no recordset, so it has no record count</source>
        <translation>Die Recordset-Variable verweist auf keinen Recordset und hat daher keine Datensatzanzahl</translation>
    </message>
    <message>
        <source>The recordset variable refers to no recordset, so its field &quot;%1&quot; cannot be read</source>
        <translation>Die Recordset-Variable verweist auf keinen Recordset, daher lässt sich ihr Feld „%1“ nicht lesen</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>The file-open dialog was cancelled</source>
        <translation>Der Dialog zum Öffnen der Datei wurde abgebrochen</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>The connection string piece &quot;%1&quot; has no &quot;=&quot;</source>
        <translation>Das Stück „%1“ der Verbindungszeichenfolge hat kein „=“</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the connection string lacks its closing double quote</source>
        <translation>Dem Wert von „%1“ in der Verbindungszeichenfolge fehlt das schließende doppelte Anführungszeichen</translation>
    </message>
    <message>
        <source>The quoted value of &quot;%1&quot; in the connection string is followed by more text</source>
        <translation>Auf den Wert in Anführungszeichen von „%1“ in der Verbindungszeichenfolge folgt weiterer Text</translation>
    </message>
    <message>
        <source>The connection string gives &quot;%1&quot; twice</source>
        <translation>Die Verbindungszeichenfolge gibt „%1“ zweimal an</translation>
    </message>
    <message>
        <source>The connection string keyword &quot;%1&quot; is not supported</source>
        <translation>Das Schlüsselwort „%1“ der Verbindungszeichenfolge wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The connection string names no PROVIDER</source>
        <translation>Die Verbindungszeichenfolge nennt keinen PROVIDER</translation>
    </message>
    <message>
        <source>The connection string names no Data Source</source>
        <translation>Die Verbindungszeichenfolge nennt keine Data Source</translation>
    </message>
    <message>
        <source>The provider &quot;%1&quot; is not available; only &quot;%2&quot; is</source>
        <translation>Der Provider „%1“ ist nicht verfügbar, nur „%2“</translation>
    </message>
</context>
<context>
    <name>CountySweep</name>
    <message>
        <source>County %1: %2</source>
        <translation>County-ID %1: %2</translation>
    </message>
    <message>
        <source>The logbook &quot;%1&quot; changed during the run; no extract was written.</source>
        <translation>Das Logbuch „%1“ hat sich während des Programmlaufs geändert; es wurde kein Auszug geschrieben.</translation>
    </message>
    <message>
        <source>County %1: the contact with QSO ID %2 in [QSO - Master] has no %3 (the field is Null)</source>
        <translation>County-ID %1: Beim Kontakt mit der QSO ID %2 in [QSO - Master] fehlt %3 (das Feld ist Null)</translation>
    </message>
    <message>
        <source>The extract file cannot be closed: it is not open</source>
        <translation>Die Auszugsdatei kann nicht geschlossen werden: Sie ist nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>DatabaseErrors</name>
    <message>
        <source>Out of memory while opening the database</source>
        <translation>Zu wenig Arbeitsspeicher beim Öffnen der Datenbank</translation>
    </message>
    <message>
        <source>Out of memory while running &quot;%1&quot;</source>
        <translation>Zu wenig Arbeitsspeicher beim Ausführen von „%1“</translation>
    </message>
</context>
<context>
    <name>ExtractFile</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>ein FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; is %2; the extract is written only over a regular file</source>
        <translation>Die Auszugsdatei „%1“ ist %2; der Auszug wird nur über eine reguläre Datei geschrieben</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; leads to &quot;%2&quot;, which is %3; the extract is written only over a regular file</source>
        <translation>Die Auszugsdatei „%1“ führt zu „%2“, und das ist %3; der Auszug wird nur über eine reguläre Datei geschrieben</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; is already closed</source>
        <translation>Die Auszugsdatei „%1“ ist bereits geschlossen</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is on a read-only file system</source>
        <translation>sein Ordner „%1“ liegt auf einem schreibgeschützten Dateisystem</translation>
    </message>
    <message>
        <source>Cannot open the extract file &quot;%1&quot;: %2</source>
        <translation>Die Auszugsdatei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot write to the extract file &quot;%1&quot;: %2</source>
        <translation>In die Auszugsdatei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the extract file &quot;%1&quot;: %2</source>
        <translation>Die Auszugsdatei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FileSystemObject</name>
    <message>
        <source>File not found: &quot;%1&quot; is a folder</source>
        <translation>Datei nicht gefunden: „%1“ ist ein Ordner</translation>
    </message>
    <message>
        <source>Cannot set the attributes %1 of &quot;%2&quot;: only normal (0) is supported</source>
        <translation>Die Attribute %1 von „%2“ können nicht gesetzt werden: Nur „normal“ (0) wird unterstützt</translation>
    </message>
    <message>
        <source>Cannot reset the attributes of &quot;%1&quot;: it is on a read-only file system; copy the logbook to a folder you can write to</source>
        <translation>Die Attribute von „%1“ können nicht zurückgesetzt werden: Die Datei liegt auf einem schreibgeschützten Dateisystem; kopieren Sie das Logbuch in einen Ordner, in den Sie schreiben dürfen</translation>
    </message>
    <message>
        <source>File not found: &quot;%1&quot;: %2</source>
        <translation>Datei nicht gefunden: „%1“: %2</translation>
    </message>
    <message>
        <source>Cannot reset the attributes of &quot;%1&quot;: %2</source>
        <translation>Die Attribute von „%1“ können nicht zurückgesetzt werden: %2</translation>
    </message>
</context>
<context>
    <name>LogbookFile</name>
    <message>
        <source>The database file &quot;%1&quot; was not found</source>
        <translation>Die Datenbankdatei „%1“ wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not found under its exact name, and %2 files match it without regard to case: %3</source>
        <translation>Die Datenbankdatei „%1“ wurde unter ihrem genauen Namen nicht gefunden, und %2 Dateien passen ohne Rücksicht auf Groß- und Kleinschreibung: %3</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Database password of the logbook
%1:</source>
        <translation>Datenbankkennwort des Logbuchs
%1:</translation>
    </message>
    <message>
        <source>The stored password was refused; type the logbook&apos;s password</source>
        <translation>Das gespeicherte Kennwort wurde abgelehnt; geben Sie das Kennwort des Logbuchs ein</translation>
    </message>
    <message>
        <source>Database Password</source>
        <translation>Datenbankkennwort</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>The recordset is already open, with &quot;%1&quot;</source>
        <translation>Der Recordset ist bereits geöffnet, mit „%1“</translation>
    </message>
    <message>
        <source>The recordset opens only command text (options %1), not options %2</source>
        <translation>Der Recordset öffnet nur Befehlstext (Optionen %1), nicht Optionen %2</translation>
    </message>
    <message>
        <source>The recordset is not open, so %1 cannot be read</source>
        <translation>Der Recordset ist nicht geöffnet; %1 lässt sich daher nicht lesen</translation>
    </message>
    <message>
        <source>%1 cannot be read: the result of &quot;%2&quot; has no rows, so there is no current row</source>
        <translation>%1 lässt sich nicht lesen: Das Ergebnis von „%2“ hat keine Zeilen, also gibt es keine aktuelle Zeile</translation>
    </message>
    <message>
        <source>%1 cannot be read: the recordset of &quot;%2&quot; has moved past its last row</source>
        <translation>%1 lässt sich nicht lesen: Der Recordset von „%2“ steht schon hinter seiner letzten Zeile</translation>
    </message>
    <message>
        <source>its record count</source>
        <translation>seine Datensatzanzahl</translation>
    </message>
    <message>
        <source>The result of &quot;%1&quot; has more rows than a record count can hold</source>
        <translation>Das Ergebnis von „%1“ hat mehr Zeilen, als eine Datensatzanzahl fassen kann</translation>
    </message>
    <message>
        <source>its field names</source>
        <translation>die Liste seiner Feldnamen</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>sein Ende</translation>
    </message>
    <message>
        <source>its next row</source>
        <translation>seine nächste Zeile</translation>
    </message>
    <message>
        <source>The next row</source>
        <translation>Die nächste Zeile</translation>
    </message>
    <message>
        <source>its current row</source>
        <translation>seine aktuelle Zeile</translation>
    </message>
    <message>
        <source>The current row</source>
        <translation>Die aktuelle Zeile</translation>
    </message>
    <message>
        <source>its field &quot;%1&quot;</source>
        <translation>sein Feld „%1“</translation>
    </message>
    <message>
        <source>The result of &quot;%1&quot; has no field &quot;%2&quot; (its fields: %3)</source>
        <translation>Das Ergebnis von „%1“ hat kein Feld „%2“ (seine Felder: %3)</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot;</source>
        <translation>Das Feld „%1“</translation>
    </message>
</context>
<context>
    <name>StopSignals</name>
    <message>
        <source>Cannot make a pipe for signals</source>
        <translation>Für die Signale kann keine Pipe angelegt werden</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>The Date/Time value %1 lies outside the years 100 to 9999 and has no text</source>
        <translation>Der Date/Time-Wert %1 liegt außerhalb der Jahre 100 bis 9999 und hat keinen Text</translation>
    </message>
    <message>
        <source>A Null value has no text</source>
        <translation>Ein Null-Wert hat keinen Text</translation>
    </message>
    <message>
        <source>A binary value has no text</source>
        <translation>Ein binärer Wert hat keinen Text</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The run ended: the computer ran out of memory</source>
        <translation>Der Programmlauf wurde beendet: Der Arbeitsspeicher des Computers reicht nicht aus</translation>
    </message>
    <message>
        <source>The run ended with an unknown failure</source>
        <translation>Der Programmlauf endete mit einem unbekannten Fehler</translation>
    </message>
    <message>
        <source>No database password was given, so the logbook &quot;%1&quot; was not opened</source>
        <translation>Es wurde kein Datenbankkennwort angegeben, daher wurde das Logbuch „%1“ nicht geöffnet</translation>
    </message>
</context>
</TS>
