<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>The logbook&apos;s call sign, where the extract file is written and how far the sweep has come</source>
        <translation>O indicativo do livro de registro, onde o arquivo de extrato é gravado e até onde a varredura chegou</translation>
    </message>
    <message>
        <source>Call sign, taken from the logbook&apos;s file name</source>
        <translation>Indicativo, extraído do nome do arquivo do livro de registro</translation>
    </message>
    <message>
        <source>Heading of the extract file&apos;s path, which follows</source>
        <translation>Título do caminho do arquivo de extrato, que vem a seguir</translation>
    </message>
    <message>
        <source>Full path of the extract file that the sweep writes</source>
        <translation>Caminho completo do arquivo de extrato gravado pela varredura</translation>
    </message>
    <message>
        <source>Version of the program</source>
        <translation>Versão do programa</translation>
    </message>
    <message>
        <source>Sign-off of the program&apos;s author</source>
        <translation>Assinatura do autor do programa</translation>
    </message>
    <message>
        <source>Counties swept of the county IDs 1 to 3077</source>
        <translation>Condados varridos entre os IDs de condado 1 a 3077</translation>
    </message>
    <message>
        <source>Extract file</source>
        <translation>Arquivo de extrato</translation>
    </message>
    <message>
        <source>%1 counties swept; the extract file is %2</source>
        <translation>%1 condados varridos; o arquivo de extrato é %2</translation>
    </message>
</context>
<context>
    <name>CallSign</name>
    <message>
        <source>Overflow while taking the call sign from the file name &quot;%1&quot;</source>
        <translation>Estouro ao extrair o indicativo do nome do arquivo “%1”</translation>
    </message>
    <message>
        <source>Overflow: the file name &quot;%1&quot; is longer than 32767 characters</source>
        <translation>Estouro: o nome do arquivo “%1” tem mais de 32767 caracteres</translation>
    </message>
    <message>
        <source>Cannot take the call sign from the file name &quot;%1&quot;: it has no &quot;.&quot; after its last space (call-sign length %2)</source>
        <translation>Não é possível extrair o indicativo do nome do arquivo “%1”: ele não tem nenhum “.” depois do último espaço (comprimento do indicativo %2)</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>The file-open dialog was cancelled</source>
        <translation>A caixa de diálogo de abertura de arquivo foi cancelada</translation>
    </message>
</context>
<context>
    <name>FileSystemObject</name>
    <message>
        <source>File not found: &quot;%1&quot; is a folder</source>
        <translation>Arquivo não encontrado: “%1” é uma pasta</translation>
    </message>
    <message>
        <source>Cannot set the attributes %1 of &quot;%2&quot;: only normal (0) is supported</source>
        <translation>Não é possível definir os atributos %1 de “%2”: só “normal” (0) é suportado</translation>
    </message>
    <message>
        <source>Cannot reset the attributes of &quot;%1&quot;: it is on a read-only file system; copy the logbook to a folder you can write to</source>
        <translation>Não é possível redefinir os atributos de “%1”: ele está em um sistema de arquivos somente leitura; copie o livro de registro para uma pasta em que você possa gravar</translation>
    </message>
    <message>
        <source>File not found: &quot;%1&quot;: %2</source>
        <translation>Arquivo não encontrado: “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot reset the attributes of &quot;%1&quot;: %2</source>
        <translation>Não é possível redefinir os atributos de “%1”: %2</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Database password of the logbook
%1:</source>
        <translation>Senha do banco de dados do livro de registro
%1:</translation>
    </message>
    <message>
        <source>The stored password was refused; type the logbook&apos;s password</source>
        <translation>A senha armazenada foi recusada; digite a senha do livro de registro</translation>
    </message>
    <message>
        <source>Database Password</source>
        <translation>Senha do banco de dados</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The run ended: the computer ran out of memory</source>
        <translation>A execução terminou: o computador ficou sem memória</translation>
    </message>
    <message>
        <source>The run ended with an unknown failure</source>
        <translation>A execução terminou com uma falha desconhecida</translation>
    </message>
    <message>
        <source>No database password was given, so the logbook &quot;%1&quot; was not opened</source>
        <translation>Nenhuma senha do banco de dados foi informada, por isso o livro de registro “%1” não foi aberto</translation>
    </message>
</context>
</TS>
