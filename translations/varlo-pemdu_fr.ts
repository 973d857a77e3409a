<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>The logbook&apos;s call sign, where the extract file is written and how far the sweep has come</source>
        <translation>L&apos;indicatif du carnet de trafic, l&apos;emplacement où le fichier d&apos;extrait est écrit et l&apos;avancement du balayage</translation>
    </message>
    <message>
        <source>Call sign, taken from the logbook&apos;s file name</source>
        <translation>Indicatif, tiré du nom de fichier du carnet de trafic</translation>
    </message>
    <message>
        <source>Heading of the extract file&apos;s path, which follows</source>
        <translation>Intitulé du chemin du fichier d&apos;extrait, qui suit</translation>
    </message>
    <message>
        <source>Full path of the extract file that the sweep writes</source>
        <translation>Chemin complet du fichier d&apos;extrait écrit par le balayage</translation>
    </message>
    <message>
        <source>Version of the program</source>
        <translation>Version du programme</translation>
    </message>
    <message>
        <source>Sign-off of the program&apos;s author</source>
        <translation>Signature de l&apos;auteur du programme</translation>
    </message>
    <message>
        <source>Counties swept of the county IDs 1 to 3077</source>
        <translation>Comtés balayés parmi les identifiants de comté 1 à 3077</translation>
    </message>
    <message>
        <source>Extract file</source>
        <translation>Fichier d&apos;extrait</translation>
    </message>
    <message>
        <source>%1 counties swept; the extract file is %2</source>
        <translation>%1 comtés balayés&#xa0;; le fichier d&apos;extrait est %2</translation>
    </message>
</context>
<context>
    <name>CallSign</name>
    <message>
        <source>Overflow while taking the call sign from the file name &quot;%1&quot;</source>
        <translation>Dépassement de capacité en tirant l&apos;indicatif du nom de fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Overflow: the file name &quot;%1&quot; is longer than 32767 characters</source>
        <translation>Dépassement de capacité&#xa0;: le nom de fichier «&#xa0;%1&#xa0;» dépasse 32767 caractères</translation>
    </message>
    <message>
        <source>Cannot take the call sign from the file name &quot;%1&quot;: it has no &quot;.&quot; after its last space (call-sign length %2)</source>
        <translation>Impossible de tirer l&apos;indicatif du nom de fichier «&#xa0;%1&#xa0;»&#xa0;: il n&apos;a pas de «&#xa0;.&#xa0;» après sa dernière espace (longueur de l&apos;indicatif %2)</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>The recordset variable refers to no recordset, so it has no record count</source>
        <translation>La variable de jeu d&apos;enregistrements ne désigne aucun jeu d&apos;enregistrements&#xa0;; elle n&apos;a donc pas de nombre d&apos;enregistrements</translation>
    </message>
    <message>
        <source>The recordset variable refers to no recordset, so its field &quot;%1&quot; cannot be read</source>
        <translation>La variable de jeu d&apos;enregistrements ne désigne aucun jeu d&apos;enregistrements&#xa0;; son champ «&#xa0;%1&#xa0;» ne peut donc pas être lu</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>The file-open dialog was cancelled</source>
        <translation>La boîte de dialogue d&apos;ouverture de fichier a été annulée</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>The connection string piece &quot;%1&quot; has no &quot;=&quot;</source>
        <translation>Le fragment «&#xa0;%1&#xa0;» de la chaîne de connexion n&apos;a pas de «&#xa0;=&#xa0;»</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the connection string lacks its closing double quote</source>
        <translation>La valeur de «&#xa0;%1&#xa0;» dans la chaîne de connexion n&apos;a pas de guillemet double fermant</translation>
    </message>
    <message>
        <source>The quoted value of &quot;%1&quot; in the connection string is followed by more text</source>
        <translation>La valeur entre guillemets de «&#xa0;%1&#xa0;» dans la chaîne de connexion est suivie d&apos;autre texte</translation>
    </message>
    <message>
        <source>The connection string gives &quot;%1&quot; twice</source>
        <translation>La chaîne de connexion donne «&#xa0;%1&#xa0;» deux fois</translation>
    </message>
    <message>
        <source>The connection string keyword &quot;%1&quot; is not supported</source>
        <translation>Le mot-clé «&#xa0;%1&#xa0;» de la chaîne de connexion n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>The connection string names no PROVIDER</source>
        <translation>La chaîne de connexion ne nomme aucun PROVIDER</translation>
    </message>
    <message>
        <source>The connection string names no Data Source</source>
        <translation>La chaîne de connexion ne nomme aucune Data Source</translation>
    </message>
    <message>
        <source>The provider &quot;%1&quot; is not available; only &quot;%2&quot; is</source>
        <translation>Le fournisseur «&#xa0;%1&#xa0;» n&apos;est pas disponible&#xa0;; seul «&#xa0;%2&#xa0;» l&apos;est</translation>
    </message>
</context>
<context>
    <name>CountySweep</name>
    <message>
        <source>County %1: %2</source>
        <translation>Comté %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The logbook &quot;%1&quot; changed during the run; no extract was written.</source>
        <translation>Le carnet de trafic «&#xa0;%1&#xa0;» a changé pendant l&apos;exécution&#xa0;; aucun extrait n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>County %1: the contact with QSO ID %2 in [QSO - Master] has no %3 (the field is Null)</source>
        <translation>Comté %1&#xa0;: le contact de QSO ID %2 dans [QSO - Master] n&apos;a pas de %3 (le champ est Null)</translation>
    </message>
    <message>
        <source>The extract file cannot be closed: it is not open</source>
        <translation>Impossible de fermer le fichier d&apos;extrait&#xa0;: il n&apos;est pas ouvert</translation>
    </message>
</context>
<context>
    <name>DatabaseErrors</name>
    <message>
        <source>Out of memory while opening the database</source>
        <translation>Mémoire insuffisante à l&apos;ouverture de la base de données</translation>
    </message>
    <message>
        <source>Out of memory while running &quot;%1&quot;</source>
        <translation>Mémoire insuffisante à l&apos;exécution de «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ExtractFile</name>
    <message>
        <source>not a regular file</source>
        <translation>autre chose qu&apos;un fichier ordinaire</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>un FIFO (tube nommé)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; is %2; the extract is written only over a regular file</source>
        <translation>Le fichier d&apos;extrait «&#xa0;%1&#xa0;» est %2&#xa0;; l&apos;extrait n&apos;est écrit que par-dessus un fichier ordinaire</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; leads to &quot;%2&quot;, which is %3; the extract is written only over a regular file</source>
        <translation>Le fichier d&apos;extrait «&#xa0;%1&#xa0;» mène à «&#xa0;%2&#xa0;», qui est %3&#xa0;; l&apos;extrait n&apos;est écrit que par-dessus un fichier ordinaire</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; is already closed</source>
        <translation>Le fichier d&apos;extrait «&#xa0;%1&#xa0;» est déjà fermé</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is on a read-only file system</source>
        <translation>son dossier «&#xa0;%1&#xa0;» se trouve sur un système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>Cannot open the extract file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;extrait «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write to the extract file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire dans le fichier d&apos;extrait «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write the extract file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;extrait «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FileSystemObject</name>
    <message>
        <source>File not found: &quot;%1&quot; is a folder</source>
        <translation>Fichier introuvable&#xa0;: «&#xa0;%1&#xa0;» est un dossier</translation>
    </message>
    <message>
        <source>Cannot set the attributes %1 of &quot;%2&quot;: only normal (0) is supported</source>
        <translation>Impossible de définir les attributs %1 de «&#xa0;%2&#xa0;»&#xa0;: seul «&#xa0;normal&#xa0;» (0) est pris en charge</translation>
    </message>
    <message>
        <source>Cannot reset the attributes of &quot;%1&quot;: it is on a read-only file system; copy the logbook to a folder you can write to</source>
        <translation>Impossible de réinitialiser les attributs de «&#xa0;%1&#xa0;»&#xa0;: il se trouve sur un système de fichiers en lecture seule&#xa0;; copiez le carnet de trafic dans un dossier où vous pouvez écrire</translation>
    </message>
    <message>
        <source>File not found: &quot;%1&quot;: %2</source>
        <translation>Fichier introuvable&#xa0;: «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot reset the attributes of &quot;%1&quot;: %2</source>
        <translation>Impossible de réinitialiser les attributs de «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LogbookFile</name>
    <message>
        <source>The database file &quot;%1&quot; was not found</source>
        <translation>Le fichier de base de données «&#xa0;%1&#xa0;» est introuvable</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not found under its exact name, and %2 files match it without regard to case: %3</source>
        <translation>Le fichier de base de données «&#xa0;%1&#xa0;» est introuvable sous son nom exact, et %2 fichiers y correspondent sans tenir compte de la casse&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Database password of the logbook
%1:</source>
        <translation>Mot de passe de la base de données du carnet de trafic
%1&#xa0;:</translation>
    </message>
    <message>
        <source>The stored password was refused; type the logbook&apos;s password</source>
        <translation>Le mot de passe enregistré a été refusé&#xa0;; saisissez le mot de passe du carnet de trafic</translation>
    </message>
    <message>
        <source>Database Password</source>
        <translation>Mot de passe de la base de données</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>The recordset is already open, with &quot;%1&quot;</source>
        <translation>Le jeu d&apos;enregistrements est déjà ouvert, avec «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The recordset opens only command text (options %1), not options %2</source>
        <translation>Le jeu d&apos;enregistrements n&apos;ouvre que du texte de commande (options %1), pas les options %2</translation>
    </message>
    <message>
        <source>The recordset is not open, so %1 cannot be read</source>
        <translation>Le jeu d&apos;enregistrements n&apos;est pas ouvert&#xa0;; impossible donc de lire %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: the result of &quot;%2&quot; has no rows, so there is no current row</source>
        <translation>Impossible de lire %1&#xa0;: le résultat de «&#xa0;%2&#xa0;» n&apos;a aucune ligne, il n&apos;y a donc pas de ligne courante</translation>
    </message>
    <message>
        <source>%1 cannot be read: the recordset of &quot;%2&quot; has moved past its last row</source>
        <translation>Impossible de lire %1&#xa0;: le jeu d&apos;enregistrements de «&#xa0;%2&#xa0;» a dépassé sa dernière ligne</translation>
    </message>
    <message>
        <source>its record count</source>
        <translation>son nombre d&apos;enregistrements</translation>
    </message>
    <message>
        <source>The result of &quot;%1&quot; has more rows than a record count can hold</source>
        <translation>Le résultat de «&#xa0;%1&#xa0;» a plus de lignes qu&apos;un nombre d&apos;enregistrements ne peut en contenir</translation>
    </message>
    <message>
        <source>its field names</source>
        <translation>ses noms de champs</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>sa fin</translation>
    </message>
    <message>
        <source>its next row</source>
        <translation>sa ligne suivante</translation>
    </message>
    <message>
        <source>The next row</source>
        <translation>la ligne suivante</translation>
    </message>
    <message>
        <source>its current row</source>
        <translation>sa ligne courante</translation>
    </message>
    <message>
        <source>The current row</source>
        <translation>la ligne courante</translation>
    </message>
    <message>
        <source>its field &quot;%1&quot;</source>
        <translation>son champ «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The result of &quot;%1&quot; has no field &quot;%2&quot; (its fields: %3)</source>
        <translation>Le résultat de «&#xa0;%1&#xa0;» n&apos;a pas de champ «&#xa0;%2&#xa0;» (ses champs&#xa0;: %3)</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot;</source>
        <translation>le champ «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>StopSignals</name>
    <message>
        <source>Cannot make a pipe for signals</source>
        <translation>Impossible de créer un tube pour les signaux</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>The Date/Time value %1 lies outside the years 100 to 9999 and has no text</source>
        <translation>La valeur Date/Time %1 se situe en dehors des années 100 à 9999 et n&apos;a pas de texte</translation>
    </message>
    <message>
        <source>A Null value has no text</source>
        <translation>Une valeur Null n&apos;a pas de texte</translation>
    </message>
    <message>
        <source>A binary value has no text</source>
        <translation>Une valeur binaire n&apos;a pas de texte</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The run ended: the computer ran out of memory</source>
        <translation>L&apos;exécution s&apos;est arrêtée&#xa0;: l&apos;ordinateur n&apos;avait plus assez de mémoire</translation>
    </message>
    <message>
        <source>The run ended with an unknown failure</source>
        <translation>L&apos;exécution s&apos;est terminée sur une erreur inconnue</translation>
    </message>
    <message>
        <source>No database password was given, so the logbook &quot;%1&quot; was not opened</source>
        <translation>Aucun mot de passe de base de données n&apos;a été fourni&#xa0;; le carnet de trafic «&#xa0;%1&#xa0;» n&apos;a donc pas été ouvert</translation>
    </message>
</context>
</TS>
