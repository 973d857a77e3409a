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
    <name>CommonDialog</name>
    <message>
        <source>The file-open dialog was cancelled</source>
        <translation>Het dialoogvenster voor het openen van een bestand is geannuleerd</translation>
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
