<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>The logbook&apos;s call sign, where the extract file is written and how far the sweep has come</source>
        <translation>De roepnaam van het logboek, waar het extractbestand wordt geschreven en hoe ver de doorloop is</translation>
    </message>
    <message>
        <source>Call sign, taken from the logbook&apos;s file name</source>
        <translation>Roepnaam, ontleend aan de bestandsnaam van het logboek</translation>
    </message>
    <message>
        <source>Heading of the extract file&apos;s path, which follows</source>
        <translation>Kop boven het pad van het extractbestand, dat volgt</translation>
    </message>
    <message>
        <source>Full path of the extract file that the sweep writes</source>
        <translation>Volledig pad van het extractbestand dat de doorloop schrijft</translation>
    </message>
    <message>
        <source>Version of the program</source>
        <translation>Versie van het programma</translation>
    </message>
    <message>
        <source>Sign-off of the program&apos;s author</source>
        <translation>Ondertekening van de auteur van het programma</translation>
    </message>
    <message>
        <source>Counties swept of the county IDs 1 to 3077</source>
        <translation>Doorlopen county&apos;s van de county-ID&apos;s 1 tot en met 3077</translation>
    </message>
    <message>
        <source>Extract file</source>
        <translation>Extractbestand</translation>
    </message>
    <message>
        <source>%1 counties swept; the extract file is %2</source>
        <translation>%1 county&apos;s doorlopen; het extractbestand is %2</translation>
    </message>
</context>
<context>
    <name>CallSign</name>
    <message>
        <source>Overflow while taking the call sign from the file name &quot;%1&quot;</source>
        <translation>Overloop bij het ontlenen van de roepnaam aan de bestandsnaam “%1”</translation>
    </message>
    <message>
        <source>Overflow: the file name &quot;%1&quot; is longer than 32767 characters</source>
        <translation>Overloop: de bestandsnaam “%1” is langer dan 32767 tekens</translation>
    </message>
    <message>
        <source>Cannot take the call sign from the file name &quot;%1&quot;: it has no &quot;.&quot; after its last space (call-sign length %2)</source>
        <translation>De roepnaam kan niet aan de bestandsnaam “%1” worden ontleend: er staat geen “.” na de laatste spatie (lengte van de roepnaam %2)</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>The recordset variable refers to no recordset, so it has no record count</source>
        <translation>De recordsetvariabele verwijst naar geen recordset en heeft dus geen aantal records</translation>
    </message>
    <message>
        <source>The recordset variable refers to no recordset, so its field &quot;%1&quot; cannot be read</source>
        <translation>De recordsetvariabele verwijst naar geen recordset, dus het veld “%1” kan niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>The file-open dialog was cancelled</source>
        <translation>Het dialoogvenster voor het openen van een bestand is geannuleerd</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>The connection string piece &quot;%1&quot; has no &quot;=&quot;</source>
        <translation>Het deel “%1” van de verbindingsreeks heeft geen “=”</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the connection string lacks its closing double quote</source>
        <translation>De waarde van “%1” in de verbindingsreeks mist het afsluitende dubbele aanhalingsteken</translation>
    </message>
    <message>
        <source>The quoted value of &quot;%1&quot; in the connection string is followed by more text</source>
        <translation>Na de waarde tussen aanhalingstekens van “%1” in de verbindingsreeks volgt nog tekst</translation>
    </message>
    <message>
        <source>The connection string gives &quot;%1&quot; twice</source>
        <translation>De verbindingsreeks geeft “%1” twee keer op</translation>
    </message>
    <message>
        <source>The connection string keyword &quot;%1&quot; is not supported</source>
        <translation>Het sleutelwoord “%1” van de verbindingsreeks wordt niet ondersteund</translation>
    </message>
    <message>
        <source>The connection string names no PROVIDER</source>
        <translation>De verbindingsreeks noemt geen PROVIDER</translation>
    </message>
    <message>
        <source>The connection string names no Data Source</source>
        <translation>De verbindingsreeks noemt geen Data Source</translation>
    </message>
    <message>
        <source>The provider &quot;%1&quot; is not available; only &quot;%2&quot; is</source>
        <translation>De provider “%1” is niet beschikbaar; alleen “%2” wel</translation>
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
        <translation>Het logboek “%1” is tijdens de uitvoering gewijzigd; er is geen extract geschreven.</translation>
    </message>
    <message>
        <source>County %1: the contact with QSO ID %2 in [QSO - Master] has no %3 (the field is Null)</source>
        <translation>County-ID %1: bij het contact met QSO ID %2 in [QSO - Master] ontbreekt %3 (het veld is Null)</translation>
    </message>
    <message>
        <source>The extract file cannot be closed: it is not open</source>
        <translation>Het extractbestand kan niet worden gesloten: het is niet geopend</translation>
    </message>
</context>
<context>
    <name>DatabaseErrors</name>
    <message>
        <source>Out of memory while opening the database</source>
        <translation>Onvoldoende geheugen bij het openen van de database</translation>
    </message>
    <message>
        <source>Out of memory while running &quot;%1&quot;</source>
        <translation>Onvoldoende geheugen bij het uitvoeren van “%1”</translation>
    </message>
</context>
<context>
    <name>ExtractFile</name>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>een FIFO (named pipe)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>een tekenapparaat</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>een blokapparaat</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; is %2; the extract is written only over a regular file</source>
        <translation>Het extractbestand “%1” is %2; het extract wordt alleen over een gewoon bestand geschreven</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; leads to &quot;%2&quot;, which is %3; the extract is written only over a regular file</source>
        <translation>Het extractbestand “%1” verwijst naar “%2”, en dat is %3; het extract wordt alleen over een gewoon bestand geschreven</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; is already closed</source>
        <translation>Het extractbestand “%1” is al gesloten</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is on a read-only file system</source>
        <translation>de map “%1” staat op een alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>Cannot open the extract file &quot;%1&quot;: %2</source>
        <translation>Het extractbestand “%1” kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>Cannot write to the extract file &quot;%1&quot;: %2</source>
        <translation>Er kan niet naar het extractbestand “%1” worden geschreven: %2</translation>
    </message>
    <message>
        <source>Cannot write the extract file &quot;%1&quot;: %2</source>
        <translation>Het extractbestand “%1” kan niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>FileSystemObject</name>
    <message>
        <source>File not found: &quot;%1&quot; is a folder</source>
        <translation>Bestand niet gevonden: “%1” is een map</translation>
    </message>
    <message>
        <source>Cannot set the attributes %1 of &quot;%2&quot;: only normal (0) is supported</source>
        <translation>De attributen %1 van “%2” kunnen niet worden ingesteld: alleen “normaal” (0) wordt ondersteund</translation>
    </message>
    <message>
        <source>Cannot reset the attributes of &quot;%1&quot;: it is on a read-only file system; copy the logbook to a folder you can write to</source>
        <translation>De attributen van “%1” kunnen niet worden teruggezet: het staat op een alleen-lezen bestandssysteem; kopieer het logboek naar een map waarin u kunt schrijven</translation>
    </message>
    <message>
        <source>File not found: &quot;%1&quot;: %2</source>
        <translation>Bestand niet gevonden: “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot reset the attributes of &quot;%1&quot;: %2</source>
        <translation>De attributen van “%1” kunnen niet worden teruggezet: %2</translation>
    </message>
</context>
<context>
    <name>LogbookFile</name>
    <message>
        <source>The database file &quot;%1&quot; was not found</source>
        <translation>Het databasebestand “%1” is niet gevonden</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not found under its exact name, and %2 files match it without regard to case: %3</source>
        <translation>Het databasebestand “%1” is niet onder zijn exacte naam gevonden, en %2 bestanden komen ermee overeen zonder op hoofdletters te letten: %3</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Database password of the logbook
%1:</source>
        <translation>Databasewachtwoord van het logboek
%1:</translation>
    </message>
    <message>
        <source>The stored password was refused; type the logbook&apos;s password</source>
        <translation>Het opgeslagen wachtwoord is geweigerd; typ het wachtwoord van het logboek</translation>
    </message>
    <message>
        <source>Database Password</source>
        <translation>Databasewachtwoord</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>The recordset is already open, with &quot;%1&quot;</source>
        <translation>De recordset is al geopend, met “%1”</translation>
    </message>
    <message>
        <source>The recordset opens only command text (options %1), not options %2</source>
        <translation>De recordset opent alleen opdrachttekst (opties %1), geen opties %2</translation>
    </message>
    <message>
        <source>The recordset is not open, so %1 cannot be read</source>
        <translation>De recordset is niet geopend, dus %1 kan niet worden gelezen</translation>
    </message>
    <message>
        <source>%1 cannot be read: the result of &quot;%2&quot; has no rows, so there is no current row</source>
        <translation>%1 kan niet worden gelezen: het resultaat van “%2” heeft geen rijen, dus er is geen huidige rij</translation>
    </message>
    <message>
        <source>%1 cannot be read: the recordset of &quot;%2&quot; has moved past its last row</source>
        <translation>%1 kan niet worden gelezen: de recordset van “%2” is voorbij zijn laatste rij</translation>
    </message>
    <message>
        <source>its record count</source>
        <translation>het aantal records</translation>
    </message>
    <message>
        <source>The result of &quot;%1&quot; has more rows than a record count can hold</source>
        <translation>Het resultaat van “%1” heeft meer rijen dan een aantal records kan bevatten</translation>
    </message>
    <message>
        <source>its field names</source>
        <translation>de lijst van veldnamen</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>het einde</translation>
    </message>
    <message>
        <source>its next row</source>
        <translation>de volgende rij</translation>
    </message>
    <message>
        <source>The next row</source>
        <translation>De volgende rij</translation>
    </message>
    <message>
        <source>its current row</source>
        <translation>de huidige rij</translation>
    </message>
    <message>
        <source>The current row</source>
        <translation>De huidige rij</translation>
    </message>
    <message>
        <source>its field &quot;%1&quot;</source>
        <translation>het veld “%1”</translation>
    </message>
    <message>
        <source>The result of &quot;%1&quot; has no field &quot;%2&quot; (its fields: %3)</source>
        <translation>Het resultaat van “%1” heeft geen veld “%2” (de velden: %3)</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot;</source>
        <translation>Het veld “%1”</translation>
    </message>
</context>
<context>
    <name>StopSignals</name>
    <message>
        <source>Cannot make a pipe for signals</source>
        <translation>Er kan geen pipe voor signalen worden aangemaakt</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>The Date/Time value %1 lies outside the years 100 to 9999 and has no text</source>
        <translation>De Date/Time-waarde %1 ligt buiten de jaren 100 tot en met 9999 en heeft geen tekst</translation>
    </message>
    <message>
        <source>A Null value has no text</source>
        <translation>Een Null-waarde heeft geen tekst</translation>
    </message>
    <message>
        <source>A binary value has no text</source>
        <translation>Een binaire waarde heeft geen tekst</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The run ended: the computer ran out of memory</source>
        <translation>De uitvoering is beëindigd: de computer had onvoldoende geheugen</translation>
    </message>
    <message>
        <source>The run ended with an unknown failure</source>
        <translation>De uitvoering is geëindigd met een onbekende fout</translation>
    </message>
    <message>
        <source>No database password was given, so the logbook &quot;%1&quot; was not opened</source>
        <translation>Er is geen databasewachtwoord opgegeven, dus het logboek “%1” is niet geopend</translation>
    </message>
</context>
</TS>
