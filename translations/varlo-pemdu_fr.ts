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
    <name>CommonDialog</name>
    <message>
        <source>The file-open dialog was cancelled</source>
        <translation>La boîte de dialogue d&apos;ouverture de fichier a été annulée</translation>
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
