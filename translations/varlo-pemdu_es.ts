<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>The logbook&apos;s call sign, where the extract file is written and how far the sweep has come</source>
        <translation>El indicativo del libro de guardia, dónde se escribe el archivo de extracto y cuánto ha avanzado el recorrido</translation>
    </message>
    <message>
        <source>Call sign, taken from the logbook&apos;s file name</source>
        <translation>Indicativo, tomado del nombre de archivo del libro de guardia</translation>
    </message>
    <message>
        <source>Heading of the extract file&apos;s path, which follows</source>
        <translation>Encabezado de la ruta del archivo de extracto, que sigue a continuación</translation>
    </message>
    <message>
        <source>Full path of the extract file that the sweep writes</source>
        <translation>Ruta completa del archivo de extracto que escribe el recorrido</translation>
    </message>
    <message>
        <source>Version of the program</source>
        <translation>Versión del programa</translation>
    </message>
    <message>
        <source>Sign-off of the program&apos;s author</source>
        <translation>Firma del autor del programa</translation>
    </message>
    <message>
        <source>Counties swept of the county IDs 1 to 3077</source>
        <translation>Condados recorridos de los identificadores de condado 1 a 3077</translation>
    </message>
    <message>
        <source>Extract file</source>
        <translation>Archivo de extracto</translation>
    </message>
    <message>
        <source>%1 counties swept; the extract file is %2</source>
        <translation>%1 condados recorridos; el archivo de extracto es %2</translation>
    </message>
</context>
<context>
    <name>CallSign</name>
    <message>
        <source>Overflow while taking the call sign from the file name &quot;%1&quot;</source>
        <translation>Desbordamiento al tomar el indicativo del nombre de archivo «%1»</translation>
    </message>
    <message>
        <source>Overflow: the file name &quot;%1&quot; is longer than 32767 characters</source>
        <translation>Desbordamiento: el nombre de archivo «%1» tiene más de 32767 caracteres</translation>
    </message>
    <message>
        <source>Cannot take the call sign from the file name &quot;%1&quot;: it has no &quot;.&quot; after its last space (call-sign length %2)</source>
        <translation>No se puede tomar el indicativo del nombre de archivo «%1»: no tiene ningún «.» después de su último espacio (longitud del indicativo %2)</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>The recordset variable refers to no recordset, so it has no record count</source>
        <translation>La variable de conjunto de registros no hace referencia a ningún conjunto de registros, así que no tiene número de registros</translation>
    </message>
    <message>
        <source>The recordset variable refers to no recordset, so its field &quot;%1&quot; cannot be read</source>
        <translation>La variable de conjunto de registros no hace referencia a ningún conjunto de registros, así que no se puede leer su campo «%1»</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>The file-open dialog was cancelled</source>
        <translation>Se canceló el cuadro de diálogo para abrir archivos</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>The connection string piece &quot;%1&quot; has no &quot;=&quot;</source>
        <translation>El fragmento «%1» de la cadena de conexión no tiene «=»</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the connection string lacks its closing double quote</source>
        <translation>Al valor de «%1» en la cadena de conexión le falta la comilla doble de cierre</translation>
    </message>
    <message>
        <source>The quoted value of &quot;%1&quot; in the connection string is followed by more text</source>
        <translation>Al valor entre comillas de «%1» en la cadena de conexión le sigue más texto</translation>
    </message>
    <message>
        <source>The connection string gives &quot;%1&quot; twice</source>
        <translation>La cadena de conexión indica «%1» dos veces</translation>
    </message>
    <message>
        <source>The connection string keyword &quot;%1&quot; is not supported</source>
        <translation>No se admite la palabra clave «%1» de la cadena de conexión</translation>
    </message>
    <message>
        <source>The connection string names no PROVIDER</source>
        <translation>La cadena de conexión no indica ningún PROVIDER</translation>
    </message>
    <message>
        <source>The connection string names no Data Source</source>
        <translation>La cadena de conexión no indica ningún Data Source</translation>
    </message>
    <message>
        <source>The provider &quot;%1&quot; is not available; only &quot;%2&quot; is</source>
        <translation>El proveedor «%1» no está disponible; solo lo está «%2»</translation>
    </message>
</context>
<context>
    <name>CountySweep</name>
    <message>
        <source>County %1: %2</source>
        <translation>Condado %1: %2</translation>
    </message>
    <message>
        <source>The logbook &quot;%1&quot; changed during the run; no extract was written.</source>
        <translation>El libro de guardia «%1» cambió durante la ejecución; no se escribió ningún extracto.</translation>
    </message>
    <message>
        <source>County %1: the contact with QSO ID %2 in [QSO - Master] has no %3 (the field is Null)</source>
        <translation>Condado %1: el contacto con QSO ID %2 en [QSO - Master] no tiene %3 (el campo es Null)</translation>
    </message>
    <message>
        <source>The extract file cannot be closed: it is not open</source>
        <translation>No se puede cerrar el archivo de extracto: no está abierto</translation>
    </message>
</context>
<context>
    <name>DatabaseErrors</name>
    <message>
        <source>Out of memory while opening the database</source>
        <translation>Memoria insuficiente al abrir la base de datos</translation>
    </message>
    <message>
        <source>Out of memory while running &quot;%1&quot;</source>
        <translation>Memoria insuficiente al ejecutar «%1»</translation>
    </message>
</context>
<context>
    <name>ExtractFile</name>
    <message>
        <source>not a regular file</source>
        <translation>algo que no es un archivo normal</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>un FIFO (tubería con nombre)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; is %2; the extract is written only over a regular file</source>
        <translation>El archivo de extracto «%1» es %2; el extracto solo se escribe sobre un archivo normal</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; leads to &quot;%2&quot;, which is %3; the extract is written only over a regular file</source>
        <translation>El archivo de extracto «%1» lleva a «%2», que es %3; el extracto solo se escribe sobre un archivo normal</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; is already closed</source>
        <translation>El archivo de extracto «%1» ya está cerrado</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is on a read-only file system</source>
        <translation>su carpeta «%1» está en un sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>Cannot open the extract file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo de extracto «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write to the extract file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir en el archivo de extracto «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the extract file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo de extracto «%1»: %2</translation>
    </message>
</context>
<context>
    <name>FileSystemObject</name>
    <message>
        <source>File not found: &quot;%1&quot; is a folder</source>
        <translation>Archivo no encontrado: «%1» es una carpeta</translation>
    </message>
    <message>
        <source>Cannot set the attributes %1 of &quot;%2&quot;: only normal (0) is supported</source>
        <translation>No se pueden establecer los atributos %1 de «%2»: solo se admite «normal» (0)</translation>
    </message>
    <message>
        <source>Cannot reset the attributes of &quot;%1&quot;: it is on a read-only file system; copy the logbook to a folder you can write to</source>
        <translation>No se pueden restablecer los atributos de «%1»: está en un sistema de archivos de solo lectura; copie el libro de guardia a una carpeta en la que pueda escribir</translation>
    </message>
    <message>
        <source>File not found: &quot;%1&quot;: %2</source>
        <translation>Archivo no encontrado: «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot reset the attributes of &quot;%1&quot;: %2</source>
        <translation>No se pueden restablecer los atributos de «%1»: %2</translation>
    </message>
</context>
<context>
    <name>LogbookFile</name>
    <message>
        <source>The database file &quot;%1&quot; was not found</source>
        <translation>No se encontró el archivo de base de datos «%1»</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not found under its exact name, and %2 files match it without regard to case: %3</source>
        <translation>No se encontró el archivo de base de datos «%1» con su nombre exacto, y %2 archivos coinciden sin distinguir mayúsculas de minúsculas: %3</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Database password of the logbook
%1:</source>
        <translation>Contraseña de la base de datos del libro de guardia
%1:</translation>
    </message>
    <message>
        <source>The stored password was refused; type the logbook&apos;s password</source>
        <translation>Se rechazó la contraseña guardada; escriba la contraseña del libro de guardia</translation>
    </message>
    <message>
        <source>Database Password</source>
        <translation>Contraseña de la base de datos</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>The recordset is already open, with &quot;%1&quot;</source>
        <translation>El conjunto de registros ya está abierto, con «%1»</translation>
    </message>
    <message>
        <source>The recordset opens only command text (options %1), not options %2</source>
        <translation>El conjunto de registros solo abre texto de comando (opciones %1), no opciones %2</translation>
    </message>
    <message>
        <source>The recordset is not open, so %1 cannot be read</source>
        <translation>El conjunto de registros no está abierto, así que no se puede leer %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: the result of &quot;%2&quot; has no rows, so there is no current row</source>
        <translation>No se puede leer %1: el resultado de «%2» no tiene filas, así que no hay fila actual</translation>
    </message>
    <message>
        <source>%1 cannot be read: the recordset of &quot;%2&quot; has moved past its last row</source>
        <translation>No se puede leer %1: el conjunto de registros de «%2» ha pasado de su última fila</translation>
    </message>
    <message>
        <source>its record count</source>
        <translation>su número de registros</translation>
    </message>
    <message>
        <source>The result of &quot;%1&quot; has more rows than a record count can hold</source>
        <translation>El resultado de «%1» tiene más filas de las que puede contener un número de registros</translation>
    </message>
    <message>
        <source>its field names</source>
        <translation>sus nombres de campo</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>su final</translation>
    </message>
    <message>
        <source>its next row</source>
        <translation>su fila siguiente</translation>
    </message>
    <message>
        <source>The next row</source>
        <translation>la fila siguiente</translation>
    </message>
    <message>
        <source>its current row</source>
        <translation>su fila actual</translation>
    </message>
    <message>
        <source>The current row</source>
        <translation>la fila actual</translation>
    </message>
    <message>
        <source>its field &quot;%1&quot;</source>
        <translation>su campo «%1»</translation>
    </message>
    <message>
        <source>The result of &quot;%1&quot; has no field &quot;%2&quot; (its fields: %3)</source>
        <translation>El resultado de «%1» no tiene ningún campo «%2» (sus campos: %3)</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot;</source>
        <translation>el campo «%1»</translation>
    </message>
</context>
<context>
    <name>StopSignals</name>
    <message>
        <source>Cannot make a pipe for signals</source>
        <translation>No se puede crear una tubería para las señales</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>The Date/Time value %1 lies outside the years 100 to 9999 and has no text</source>
        <translation>El valor Date/Time %1 está fuera de los años 100 a 9999 y no tiene texto</translation>
    </message>
    <message>
        <source>A Null value has no text</source>
        <translation>Un valor Null no tiene texto</translation>
    </message>
    <message>
        <source>A binary value has no text</source>
        <translation>Un valor binario no tiene texto</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The run ended: the computer ran out of memory</source>
        <translation>La ejecución terminó: el equipo se quedó sin memoria</translation>
    </message>
    <message>
        <source>The run ended with an unknown failure</source>
        <translation>La ejecución terminó con un error desconocido</translation>
    </message>
    <message>
        <source>No database password was given, so the logbook &quot;%1&quot; was not opened</source>
        <translation>No se indicó ninguna contraseña de base de datos, así que no se abrió el libro de guardia «%1»</translation>
    </message>
</context>
</TS>
