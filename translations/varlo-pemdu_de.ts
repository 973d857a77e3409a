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
    <name>CommonDialog</name>
    <message>
        <source>The file-open dialog was cancelled</source>
        <translation>Der Dialog zum Öffnen der Datei wurde abgebrochen</translation>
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
