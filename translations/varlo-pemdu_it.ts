<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>The logbook&apos;s call sign, where the extract file is written and how far the sweep has come</source>
        <translation>Il nominativo del registro di stazione, dove viene scritto il file di estratto e a che punto è la scansione</translation>
    </message>
    <message>
        <source>Call sign, taken from the logbook&apos;s file name</source>
        <translation>Nominativo, ricavato dal nome del file del registro di stazione</translation>
    </message>
    <message>
        <source>Heading of the extract file&apos;s path, which follows</source>
        <translation>Intestazione del percorso del file di estratto, che segue</translation>
    </message>
    <message>
        <source>Full path of the extract file that the sweep writes</source>
        <translation>Percorso completo del file di estratto scritto dalla scansione</translation>
    </message>
    <message>
        <source>Version of the program</source>
        <translation>Versione del programma</translation>
    </message>
    <message>
        <source>Sign-off of the program&apos;s author</source>
        <translation>Firma dell&apos;autore del programma</translation>
    </message>
    <message>
        <source>Counties swept of the county IDs 1 to 3077</source>
        <translation>Contee scansionate tra gli ID di contea da 1 a 3077</translation>
    </message>
    <message>
        <source>Extract file</source>
        <translation>File di estratto</translation>
    </message>
    <message>
        <source>%1 counties swept; the extract file is %2</source>
        <translation>%1 contee scansionate; il file di estratto è %2</translation>
    </message>
</context>
<context>
    <name>CallSign</name>
    <message>
        <source>Overflow while taking the call sign from the file name &quot;%1&quot;</source>
        <translation>Overflow nel ricavare il nominativo dal nome del file «%1»</translation>
    </message>
    <message>
        <source>Overflow: the file name &quot;%1&quot; is longer than 32767 characters</source>
        <translation>Overflow: il nome del file «%1» supera i 32767 caratteri</translation>
    </message>
    <message>
        <source>Cannot take the call sign from the file name &quot;%1&quot;: it has no &quot;.&quot; after its last space (call-sign length %2)</source>
        <translation>Impossibile ricavare il nominativo dal nome del file «%1»: non ha alcun «.» dopo l&apos;ultimo spazio (lunghezza del nominativo %2)</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>The recordset variable refers to no recordset, so it has no record count</source>
        <translation>La variabile recordset non fa riferimento ad alcun recordset, quindi non ha un numero di record</translation>
    </message>
    <message>
        <source>The recordset variable refers to no recordset, so its field &quot;%1&quot; cannot be read</source>
        <translation>La variabile recordset non fa riferimento ad alcun recordset, quindi il suo campo «%1» non si può leggere</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>The file-open dialog was cancelled</source>
        <translation>La finestra di apertura del file è stata annullata</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>The connection string piece &quot;%1&quot; has no &quot;=&quot;</source>
        <translation>Il frammento «%1» della stringa di connessione non ha «=»</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the connection string lacks its closing double quote</source>
        <translation>Al valore di «%1» nella stringa di connessione manca la doppia virgoletta di chiusura</translation>
    </message>
    <message>
        <source>The quoted value of &quot;%1&quot; in the connection string is followed by more text</source>
        <translation>Il valore tra virgolette di «%1» nella stringa di connessione è seguito da altro testo</translation>
    </message>
    <message>
        <source>The connection string gives &quot;%1&quot; twice</source>
        <translation>La stringa di connessione indica «%1» due volte</translation>
    </message>
    <message>
        <source>The connection string keyword &quot;%1&quot; is not supported</source>
        <translation>La parola chiave «%1» della stringa di connessione non è supportata</translation>
    </message>
    <message>
        <source>The connection string names no PROVIDER</source>
        <translation>La stringa di connessione non indica alcun PROVIDER</translation>
    </message>
    <message>
        <source>The connection string names no Data Source</source>
        <translation>La stringa di connessione non indica alcun Data Source</translation>
    </message>
    <message>
        <source>The provider &quot;%1&quot; is not available; only &quot;%2&quot; is</source>
        <translation>Il provider «%1» non è disponibile; lo è solo «%2»</translation>
    </message>
</context>
<context>
    <name>CountySweep</name>
    <message>
        <source>County %1: %2</source>
        <translation>Contea %1: %2</translation>
    </message>
    <message>
        <source>The logbook &quot;%1&quot; changed during the run; no extract was written.</source>
        <translation>Il registro di stazione «%1» è cambiato durante l&apos;esecuzione; non è stato scritto alcun estratto.</translation>
    </message>
    <message>
        <source>County %1: the contact with QSO ID %2 in [QSO - Master] has no %3 (the field is Null)</source>
        <translation>Contea %1: il contatto con QSO ID %2 in [QSO - Master] non ha %3 (il campo è Null)</translation>
    </message>
    <message>
        <source>The extract file cannot be closed: it is not open</source>
        <translation>Impossibile chiudere il file di estratto: non è aperto</translation>
    </message>
</context>
<context>
    <name>DatabaseErrors</name>
    <message>
        <source>Out of memory while opening the database</source>
        <translation>Memoria esaurita durante l&apos;apertura del database</translation>
    </message>
    <message>
        <source>Out of memory while running &quot;%1&quot;</source>
        <translation>Memoria esaurita durante l&apos;esecuzione di «%1»</translation>
    </message>
</context>
<context>
    <name>ExtractFile</name>
    <message>
        <source>not a regular file</source>
        <translation>qualcosa che non è un file normale</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>una FIFO (pipe con nome)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; is %2; the extract is written only over a regular file</source>
        <translation>Il file di estratto «%1» è %2; l&apos;estratto viene scritto solo al posto di un file normale</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; leads to &quot;%2&quot;, which is %3; the extract is written only over a regular file</source>
        <translation>Il file di estratto «%1» porta a «%2», che è %3; l&apos;estratto viene scritto solo al posto di un file normale</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; is already closed</source>
        <translation>Il file di estratto «%1» è già chiuso</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is on a read-only file system</source>
        <translation>la sua cartella «%1» si trova su un file system di sola lettura</translation>
    </message>
    <message>
        <source>Cannot open the extract file &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire il file di estratto «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write to the extract file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere nel file di estratto «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the extract file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file di estratto «%1»: %2</translation>
    </message>
</context>
<context>
    <name>FileSystemObject</name>
    <message>
        <source>File not found: &quot;%1&quot; is a folder</source>
        <translation>File non trovato: «%1» è una cartella</translation>
    </message>
    <message>
        <source>Cannot set the attributes %1 of &quot;%2&quot;: only normal (0) is supported</source>
        <translation>Impossibile impostare gli attributi %1 di «%2»: è supportato solo «normale» (0)</translation>
    </message>
    <message>
        <source>Cannot reset the attributes of &quot;%1&quot;: it is on a read-only file system; copy the logbook to a folder you can write to</source>
        <translation>Impossibile reimpostare gli attributi di «%1»: si trova su un file system di sola lettura; copiare il registro di stazione in una cartella in cui si può scrivere</translation>
    </message>
    <message>
        <source>File not found: &quot;%1&quot;: %2</source>
        <translation>File non trovato: «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot reset the attributes of &quot;%1&quot;: %2</source>
        <translation>Impossibile reimpostare gli attributi di «%1»: %2</translation>
    </message>
</context>
<context>
    <name>LogbookFile</name>
    <message>
        <source>The database file &quot;%1&quot; was not found</source>
        <translation>Il file di database «%1» non è stato trovato</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not found under its exact name, and %2 files match it without regard to case: %3</source>
        <translation>Il file di database «%1» non è stato trovato con il suo nome esatto, e %2 file corrispondono senza distinguere maiuscole e minuscole: %3</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Database password of the logbook
%1:</source>
        <translation>Password del database del registro di stazione
%1:</translation>
    </message>
    <message>
        <source>The stored password was refused; type the logbook&apos;s password</source>
        <translation>La password memorizzata è stata rifiutata; digitare la password del registro di stazione</translation>
    </message>
    <message>
        <source>Database Password</source>
        <translation>Password del database</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>The recordset is already open, with &quot;%1&quot;</source>
        <translation>Il recordset è già aperto, con «%1»</translation>
    </message>
    <message>
        <source>The recordset opens only command text (options %1), not options %2</source>
        <translation>Il recordset apre solo testo di comando (opzioni %1), non opzioni %2</translation>
    </message>
    <message>
        <source>The recordset is not open, so %1 cannot be read</source>
        <translation>Il recordset non è aperto, quindi non si può leggere %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: the result of &quot;%2&quot; has no rows, so there is no current row</source>
        <translation>Impossibile leggere %1: il risultato di «%2» non ha righe, quindi non c&apos;è una riga corrente</translation>
    </message>
    <message>
        <source>%1 cannot be read: the recordset of &quot;%2&quot; has moved past its last row</source>
        <translation>Impossibile leggere %1: il recordset di «%2» è andato oltre la sua ultima riga</translation>
    </message>
    <message>
        <source>its record count</source>
        <translation>il suo numero di record</translation>
    </message>
    <message>
        <source>The result of &quot;%1&quot; has more rows than a record count can hold</source>
        <translation>Il risultato di «%1» ha più righe di quante ne possa contenere un numero di record</translation>
    </message>
    <message>
        <source>its field names</source>
        <translation>i nomi dei suoi campi</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>la sua fine</translation>
    </message>
    <message>
        <source>its next row</source>
        <translation>la sua riga successiva</translation>
    </message>
    <message>
        <source>The next row</source>
        <translation>la riga successiva</translation>
    </message>
    <message>
        <source>its current row</source>
        <translation>la sua riga corrente</translation>
    </message>
    <message>
        <source>The current row</source>
        <translation>la riga corrente</translation>
    </message>
    <message>
        <source>its field &quot;%1&quot;</source>
        <translation>il suo campo «%1»</translation>
    </message>
    <message>
        <source>The result of &quot;%1&quot; has no field &quot;%2&quot; (its fields: %3)</source>
        <translation>Il risultato di «%1» non ha alcun campo «%2» (i suoi campi: %3)</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot;</source>
        <translation>il campo «%1»</translation>
    </message>
</context>
<context>
    <name>StopSignals</name>
    <message>
        <source>Cannot make a pipe for signals</source>
        <translation>Impossibile creare una pipe per i segnali</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>The Date/Time value %1 lies outside the years 100 to 9999 and has no text</source>
        <translation>Il valore Date/Time %1 è al di fuori degli anni da 100 a 9999 e non ha testo</translation>
    </message>
    <message>
        <source>A Null value has no text</source>
        <translation>Un valore Null non ha testo</translation>
    </message>
    <message>
        <source>A binary value has no text</source>
        <translation>Un valore binario non ha testo</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The run ended: the computer ran out of memory</source>
        <translation>L&apos;esecuzione è terminata: il computer ha esaurito la memoria</translation>
    </message>
    <message>
        <source>The run ended with an unknown failure</source>
        <translation>L&apos;esecuzione è terminata con un errore sconosciuto</translation>
    </message>
    <message>
        <source>No database password was given, so the logbook &quot;%1&quot; was not opened</source>
        <translation>Non è stata fornita alcuna password del database, quindi il registro di stazione «%1» non è stato aperto</translation>
    </message>
</context>
</TS>
