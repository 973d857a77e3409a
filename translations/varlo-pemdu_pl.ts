<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>The logbook&apos;s call sign, where the extract file is written and how far the sweep has come</source>
        <translation>Znak wywoławczy dziennika łączności, miejsce zapisu pliku wyciągu i postęp przeglądu</translation>
    </message>
    <message>
        <source>Call sign, taken from the logbook&apos;s file name</source>
        <translation>Znak wywoławczy, wzięty z nazwy pliku dziennika łączności</translation>
    </message>
    <message>
        <source>Heading of the extract file&apos;s path, which follows</source>
        <translation>Nagłówek ścieżki pliku wyciągu, która następuje poniżej</translation>
    </message>
    <message>
        <source>Full path of the extract file that the sweep writes</source>
        <translation>Pełna ścieżka pliku wyciągu zapisywanego przez przegląd</translation>
    </message>
    <message>
        <source>Version of the program</source>
        <translation>Wersja programu</translation>
    </message>
    <message>
        <source>Sign-off of the program&apos;s author</source>
        <translation>Podpis autora programu</translation>
    </message>
    <message>
        <source>Counties swept of the county IDs 1 to 3077</source>
        <translation>Przejrzane hrabstwa spośród identyfikatorów hrabstw od 1 do 3077</translation>
    </message>
    <message>
        <source>Extract file</source>
        <translation>Plik wyciągu</translation>
    </message>
    <message>
        <source>%1 counties swept; the extract file is %2</source>
        <translation>Przejrzane hrabstwa: %1; plik wyciągu to %2</translation>
    </message>
</context>
<context>
    <name>CallSign</name>
    <message>
        <source>Overflow while taking the call sign from the file name &quot;%1&quot;</source>
        <translation>Przepełnienie podczas pobierania znaku wywoławczego z nazwy pliku „%1”</translation>
    </message>
    <message>
        <source>Overflow: the file name &quot;%1&quot; is longer than 32767 characters</source>
        <translation>Przepełnienie: nazwa pliku „%1” ma więcej niż 32767 znaków</translation>
    </message>
    <message>
        <source>Cannot take the call sign from the file name &quot;%1&quot;: it has no &quot;.&quot; after its last space (call-sign length %2)</source>
        <translation>Nie można pobrać znaku wywoławczego z nazwy pliku „%1”: po ostatniej spacji nie ma w niej „.” (długość znaku wywoławczego %2)</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>The file-open dialog was cancelled</source>
        <translation>Okno otwierania pliku zostało anulowane</translation>
    </message>
</context>
<context>
    <name>FileSystemObject</name>
    <message>
        <source>File not found: &quot;%1&quot; is a folder</source>
        <translation>Nie znaleziono pliku: „%1” jest folderem</translation>
    </message>
    <message>
        <source>Cannot set the attributes %1 of &quot;%2&quot;: only normal (0) is supported</source>
        <translation>Nie można ustawić atrybutów %1 pliku „%2”: obsługiwany jest tylko „normalny” (0)</translation>
    </message>
    <message>
        <source>Cannot reset the attributes of &quot;%1&quot;: it is on a read-only file system; copy the logbook to a folder you can write to</source>
        <translation>Nie można przywrócić atrybutów pliku „%1”: znajduje się on w systemie plików tylko do odczytu; skopiuj dziennik łączności do folderu, w którym możesz zapisywać</translation>
    </message>
    <message>
        <source>File not found: &quot;%1&quot;: %2</source>
        <translation>Nie znaleziono pliku: „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot reset the attributes of &quot;%1&quot;: %2</source>
        <translation>Nie można przywrócić atrybutów pliku „%1”: %2</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Database password of the logbook
%1:</source>
        <translation>Hasło bazy danych dziennika łączności
%1:</translation>
    </message>
    <message>
        <source>The stored password was refused; type the logbook&apos;s password</source>
        <translation>Zapisane hasło zostało odrzucone; wpisz hasło dziennika łączności</translation>
    </message>
    <message>
        <source>Database Password</source>
        <translation>Hasło bazy danych</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The run ended: the computer ran out of memory</source>
        <translation>Przebieg został przerwany: zabrakło pamięci komputera</translation>
    </message>
    <message>
        <source>The run ended with an unknown failure</source>
        <translation>Przebieg zakończył się nieznanym błędem</translation>
    </message>
    <message>
        <source>No database password was given, so the logbook &quot;%1&quot; was not opened</source>
        <translation>Nie podano hasła bazy danych, więc dziennik łączności „%1” nie został otwarty</translation>
    </message>
</context>
</TS>
