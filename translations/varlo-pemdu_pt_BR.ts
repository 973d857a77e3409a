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
    <name>Common</name>
    <message>
        <source>The recordset variable refers to no recordset, so it has no record count</source>
        <translation>A variável de conjunto de registros não se refere a nenhum conjunto de registros, por isso não tem contagem de registros</translation>
    </message>
    <message>
        <source>The recordset variable refers to no recordset, so its field &quot;%1&quot; cannot be read</source>
        <translation>A variável de conjunto de registros não se refere a nenhum conjunto de registros, por isso seu campo “%1” não pode ser lido</translation>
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
    <name>Connection</name>
    <message>
        <source>The connection string piece &quot;%1&quot; has no &quot;=&quot;</source>
        <translation>O trecho “%1” da cadeia de conexão não tem “=”</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the connection string lacks its closing double quote</source>
        <translation>Falta ao valor de “%1” na cadeia de conexão a aspa dupla de fechamento</translation>
    </message>
    <message>
        <source>The quoted value of &quot;%1&quot; in the connection string is followed by more text</source>
        <translation>O valor entre aspas de “%1” na cadeia de conexão é seguido de mais texto</translation>
    </message>
    <message>
        <source>The connection string gives &quot;%1&quot; twice</source>
        <translation>A cadeia de conexão informa “%1” duas vezes</translation>
    </message>
    <message>
        <source>The connection string keyword &quot;%1&quot; is not supported</source>
        <translation>A palavra-chave “%1” da cadeia de conexão não é suportada</translation>
    </message>
    <message>
        <source>The connection string names no PROVIDER</source>
        <translation>A cadeia de conexão não indica nenhum PROVIDER</translation>
    </message>
    <message>
        <source>The connection string names no Data Source</source>
        <translation>A cadeia de conexão não indica nenhum Data Source</translation>
    </message>
    <message>
        <source>The provider &quot;%1&quot; is not available; only &quot;%2&quot; is</source>
        <translation>O provedor “%1” não está disponível; só “%2” está</translation>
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
        <translation>O livro de registro “%1” mudou durante a execução; nenhum extrato foi gravado.</translation>
    </message>
    <message>
        <source>County %1: the contact with QSO ID %2 in [QSO - Master] has no %3 (the field is Null)</source>
        <translation>Condado %1: o contato com QSO ID %2 em [QSO - Master] não tem %3 (o campo é Null)</translation>
    </message>
    <message>
        <source>The extract file cannot be closed: it is not open</source>
        <translation>Não é possível fechar o arquivo de extrato: ele não está aberto</translation>
    </message>
</context>
<context>
    <name>DatabaseErrors</name>
    <message>
        <source>Out of memory while opening the database</source>
        <translation>Memória insuficiente ao abrir o banco de dados</translation>
    </message>
    <message>
        <source>Out of memory while running &quot;%1&quot;</source>
        <translation>Memória insuficiente ao executar “%1”</translation>
    </message>
</context>
<context>
    <name>ExtractFile</name>
    <message>
        <source>not a regular file</source>
        <translation>algo que não é um arquivo comum</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>um FIFO (pipe nomeado)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de blocos</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um soquete</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; is %2; the extract is written only over a regular file</source>
        <translation>O arquivo de extrato “%1” é %2; o extrato só é gravado sobre um arquivo comum</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; leads to &quot;%2&quot;, which is %3; the extract is written only over a regular file</source>
        <translation>O arquivo de extrato “%1” leva a “%2”, que é %3; o extrato só é gravado sobre um arquivo comum</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; is already closed</source>
        <translation>O arquivo de extrato “%1” já está fechado</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is on a read-only file system</source>
        <translation>sua pasta “%1” está em um sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>Cannot open the extract file &quot;%1&quot;: %2</source>
        <translation>Não é possível abrir o arquivo de extrato “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write to the extract file &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar no arquivo de extrato “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write the extract file &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar o arquivo de extrato “%1”: %2</translation>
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
    <name>LogbookFile</name>
    <message>
        <source>The database file &quot;%1&quot; was not found</source>
        <translation>O arquivo de banco de dados “%1” não foi encontrado</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not found under its exact name, and %2 files match it without regard to case: %3</source>
        <translation>O arquivo de banco de dados “%1” não foi encontrado com seu nome exato, e %2 arquivos correspondem a ele sem distinguir maiúsculas de minúsculas: %3</translation>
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
    <name>Recordset</name>
    <message>
        <source>The recordset is already open, with &quot;%1&quot;</source>
        <translation>O conjunto de registros já está aberto, com “%1”</translation>
    </message>
    <message>
        <source>The recordset opens only command text (options %1), not options %2</source>
        <translation>O conjunto de registros abre apenas texto de comando (opções %1), não opções %2</translation>
    </message>
    <message>
        <source>The recordset is not open, so %1 cannot be read</source>
        <translation>O conjunto de registros não está aberto, então não é possível ler %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: the result of &quot;%2&quot; has no rows, so there is no current row</source>
        <translation>Não é possível ler %1: o resultado de “%2” não tem linhas, então não há linha atual</translation>
    </message>
    <message>
        <source>%1 cannot be read: the recordset of &quot;%2&quot; has moved past its last row</source>
        <translation>Não é possível ler %1: o conjunto de registros de “%2” passou da sua última linha</translation>
    </message>
    <message>
        <source>its record count</source>
        <translation>sua contagem de registros</translation>
    </message>
    <message>
        <source>The result of &quot;%1&quot; has more rows than a record count can hold</source>
        <translation>O resultado de “%1” tem mais linhas do que uma contagem de registros pode comportar</translation>
    </message>
    <message>
        <source>its field names</source>
        <translation>seus nomes de campo</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>seu fim</translation>
    </message>
    <message>
        <source>its next row</source>
        <translation>sua próxima linha</translation>
    </message>
    <message>
        <source>The next row</source>
        <translation>a próxima linha</translation>
    </message>
    <message>
        <source>its current row</source>
        <translation>sua linha atual</translation>
    </message>
    <message>
        <source>The current row</source>
        <translation>a linha atual</translation>
    </message>
    <message>
        <source>its field &quot;%1&quot;</source>
        <translation>seu campo “%1”</translation>
    </message>
    <message>
        <source>The result of &quot;%1&quot; has no field &quot;%2&quot; (its fields: %3)</source>
        <translation>O resultado de “%1” não tem o campo “%2” (seus campos: %3)</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot;</source>
        <translation>o campo “%1”</translation>
    </message>
</context>
<context>
    <name>StopSignals</name>
    <message>
        <source>Cannot make a pipe for signals</source>
        <translation>Não é possível criar um pipe para os sinais</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>The Date/Time value %1 lies outside the years 100 to 9999 and has no text</source>
        <translation>O valor Date/Time %1 está fora dos anos 100 a 9999 e não tem texto</translation>
    </message>
    <message>
        <source>A Null value has no text</source>
        <translation>Um valor Null não tem texto</translation>
    </message>
    <message>
        <source>A binary value has no text</source>
        <translation>Um valor binário não tem texto</translation>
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
