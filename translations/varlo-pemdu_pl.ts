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
    <name>Common</name>
    <message>
        <source>The recordset variable refers to no recordset, so it has no record count</source>
        <translation>Zmienna zestawu rekordów nie wskazuje żadnego zestawu rekordów, więc nie ma liczby rekordów</translation>
    </message>
    <message>
        <source>The recordset variable refers to no recordset, so its field &quot;%1&quot; cannot be read</source>
        <translation>Zmienna zestawu rekordów nie wskazuje żadnego zestawu rekordów, więc nie można odczytać jej pola „%1”</translation>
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
    <name>Connection</name>
    <message>
        <source>The connection string piece &quot;%1&quot; has no &quot;=&quot;</source>
        <translation>Fragment „%1” ciągu połączenia nie zawiera „=”</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the connection string lacks its closing double quote</source>
        <translation>Wartości „%1” w ciągu połączenia brakuje zamykającego cudzysłowu</translation>
    </message>
    <message>
        <source>The quoted value of &quot;%1&quot; in the connection string is followed by more text</source>
        <translation>Po wartości w cudzysłowie dla „%1” w ciągu połączenia następuje dalszy tekst</translation>
    </message>
    <message>
        <source>The connection string gives &quot;%1&quot; twice</source>
        <translation>Ciąg połączenia podaje „%1” dwukrotnie</translation>
    </message>
    <message>
        <source>The connection string keyword &quot;%1&quot; is not supported</source>
        <translation>Słowo kluczowe „%1” ciągu połączenia nie jest obsługiwane</translation>
    </message>
    <message>
        <source>The connection string names no PROVIDER</source>
        <translation>Ciąg połączenia nie podaje PROVIDER</translation>
    </message>
    <message>
        <source>The connection string names no Data Source</source>
        <translation>Ciąg połączenia nie podaje Data Source</translation>
    </message>
    <message>
        <source>The provider &quot;%1&quot; is not available; only &quot;%2&quot; is</source>
        <translation>Dostawca „%1” jest niedostępny; dostępny jest tylko „%2”</translation>
    </message>
</context>
<context>
    <name>CountySweep</name>
    <message>
        <source>County %1: %2</source>
        <translation>Hrabstwo %1: %2</translation>
    </message>
    <message>
        <source>The logbook &quot;%1&quot; changed during the run; no extract was written.</source>
        <translation>Dziennik łączności „%1” zmienił się w trakcie przebiegu; nie zapisano wyciągu.</translation>
    </message>
    <message>
        <source>County %1: the contact with QSO ID %2 in [QSO - Master] has no %3 (the field is Null)</source>
        <translation>Hrabstwo %1: łączność o QSO ID %2 w [QSO - Master] nie ma wartości %3 (pole ma wartość Null)</translation>
    </message>
    <message>
        <source>The extract file cannot be closed: it is not open</source>
        <translation>Nie można zamknąć pliku wyciągu: nie jest otwarty</translation>
    </message>
</context>
<context>
    <name>DatabaseErrors</name>
    <message>
        <source>Out of memory while opening the database</source>
        <translation>Brak pamięci podczas otwierania bazy danych</translation>
    </message>
    <message>
        <source>Out of memory while running &quot;%1&quot;</source>
        <translation>Brak pamięci podczas wykonywania „%1”</translation>
    </message>
</context>
<context>
    <name>ExtractFile</name>
    <message>
        <source>not a regular file</source>
        <translation>coś innego niż zwykły plik</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>FIFO (potok nazwany)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>urządzenie znakowe</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>urządzenie blokowe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; is %2; the extract is written only over a regular file</source>
        <translation>Plik wyciągu „%1” to %2; wyciąg jest zapisywany tylko w miejsce zwykłego pliku</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; leads to &quot;%2&quot;, which is %3; the extract is written only over a regular file</source>
        <translation>Plik wyciągu „%1” prowadzi do „%2”, a to jest %3; wyciąg jest zapisywany tylko w miejsce zwykłego pliku</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; is already closed</source>
        <translation>Plik wyciągu „%1” jest już zamknięty</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is on a read-only file system</source>
        <translation>jego folder „%1” znajduje się w systemie plików tylko do odczytu</translation>
    </message>
    <message>
        <source>Cannot open the extract file &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć pliku wyciągu „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write to the extract file &quot;%1&quot;: %2</source>
        <translation>Nie można pisać do pliku wyciągu „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write the extract file &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać pliku wyciągu „%1”: %2</translation>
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
    <name>LogbookFile</name>
    <message>
        <source>The database file &quot;%1&quot; was not found</source>
        <translation>Nie znaleziono pliku bazy danych „%1”</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not found under its exact name, and %2 files match it without regard to case: %3</source>
        <translation>Nie znaleziono pliku bazy danych „%1” pod dokładną nazwą; bez rozróżniania wielkości liter pasują do niej pliki (%2): %3</translation>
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
    <name>Recordset</name>
    <message>
        <source>The recordset is already open, with &quot;%1&quot;</source>
        <translation>Zestaw rekordów jest już otwarty, z „%1”</translation>
    </message>
    <message>
        <source>The recordset opens only command text (options %1), not options %2</source>
        <translation>Zestaw rekordów otwiera tylko tekst polecenia (opcje %1), nie opcje %2</translation>
    </message>
    <message>
        <source>The recordset is not open, so %1 cannot be read</source>
        <translation>Zestaw rekordów nie jest otwarty, więc odczyt jest niemożliwy: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: the result of &quot;%2&quot; has no rows, so there is no current row</source>
        <translation>%1: odczyt niemożliwy, bo wynik „%2” nie ma wierszy, więc nie ma bieżącego wiersza</translation>
    </message>
    <message>
        <source>%1 cannot be read: the recordset of &quot;%2&quot; has moved past its last row</source>
        <translation>%1: odczyt niemożliwy, bo zestaw rekordów „%2” minął już swój ostatni wiersz</translation>
    </message>
    <message>
        <source>its record count</source>
        <translation>liczba rekordów</translation>
    </message>
    <message>
        <source>The result of &quot;%1&quot; has more rows than a record count can hold</source>
        <translation>Wynik „%1” ma więcej wierszy, niż może pomieścić liczba rekordów</translation>
    </message>
    <message>
        <source>its field names</source>
        <translation>nazwy pól</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>koniec</translation>
    </message>
    <message>
        <source>its next row</source>
        <translation>następny wiersz</translation>
    </message>
    <message>
        <source>The next row</source>
        <translation>Następny wiersz</translation>
    </message>
    <message>
        <source>its current row</source>
        <translation>bieżący wiersz</translation>
    </message>
    <message>
        <source>The current row</source>
        <translation>Bieżący wiersz</translation>
    </message>
    <message>
        <source>its field &quot;%1&quot;</source>
        <translation>pole „%1”</translation>
    </message>
    <message>
        <source>The result of &quot;%1&quot; has no field &quot;%2&quot; (its fields: %3)</source>
        <translation>Wynik „%1” nie ma pola „%2” (jego pola: %3)</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot;</source>
        <translation>Pole „%1”</translation>
    </message>
</context>
<context>
    <name>StopSignals</name>
    <message>
        <source>Cannot make a pipe for signals</source>
        <translation>Nie można utworzyć potoku dla sygnałów</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>The Date/Time value %1 lies outside the years 100 to 9999 and has no text</source>
        <translation>Wartość Date/Time %1 leży poza latami od 100 do 9999 i nie ma tekstu</translation>
    </message>
    <message>
        <source>A Null value has no text</source>
        <translation>Wartość Null nie ma tekstu</translation>
    </message>
    <message>
        <source>A binary value has no text</source>
        <translation>Wartość binarna nie ma tekstu</translation>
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
