<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>The logbook&apos;s call sign, where the extract file is written and how far the sweep has come</source>
        <translation>ログブックのコールサイン、抽出ファイルの書き込み先、スイープの進み具合</translation>
    </message>
    <message>
        <source>Call sign, taken from the logbook&apos;s file name</source>
        <translation>コールサイン（ログブックのファイル名から取得）</translation>
    </message>
    <message>
        <source>Heading of the extract file&apos;s path, which follows</source>
        <translation>続いて表示される抽出ファイルのパスの見出し</translation>
    </message>
    <message>
        <source>Full path of the extract file that the sweep writes</source>
        <translation>スイープが書き込む抽出ファイルのフルパス</translation>
    </message>
    <message>
        <source>Version of the program</source>
        <translation>プログラムのバージョン</translation>
    </message>
    <message>
        <source>Sign-off of the program&apos;s author</source>
        <translation>プログラム作者の署名</translation>
    </message>
    <message>
        <source>Counties swept of the county IDs 1 to 3077</source>
        <translation>郡 ID 1～3077 のうちスイープ済みの郡</translation>
    </message>
    <message>
        <source>Extract file</source>
        <translation>抽出ファイル</translation>
    </message>
    <message>
        <source>%1 counties swept; the extract file is %2</source>
        <translation>%1 件の郡をスイープしました。抽出ファイルは %2 です</translation>
    </message>
</context>
<context>
    <name>CallSign</name>
    <message>
        <source>Overflow while taking the call sign from the file name &quot;%1&quot;</source>
        <translation>ファイル名「%1」からコールサインを取り出す際にオーバーフローが発生しました</translation>
    </message>
    <message>
        <source>Overflow: the file name &quot;%1&quot; is longer than 32767 characters</source>
        <translation>オーバーフロー: ファイル名「%1」が 32767 文字を超えています</translation>
    </message>
    <message>
        <source>Cannot take the call sign from the file name &quot;%1&quot;: it has no &quot;.&quot; after its last space (call-sign length %2)</source>
        <translation>ファイル名「%1」からコールサインを取り出せません: 最後の空白の後に「.」がありません（コールサインの長さ %2）</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>The recordset variable refers to no recordset, so it has no record count</source>
        <translation>レコードセット変数がレコードセットを参照していないため、レコード数がありません</translation>
    </message>
    <message>
        <source>The recordset variable refers to no recordset, so its field &quot;%1&quot; cannot be read</source>
        <translation>レコードセット変数がレコードセットを参照していないため、フィールド「%1」を読み取れません</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>The file-open dialog was cancelled</source>
        <translation>ファイルを開くダイアログがキャンセルされました</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>The connection string piece &quot;%1&quot; has no &quot;=&quot;</source>
        <translation>接続文字列の部分「%1」に「=」がありません</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the connection string lacks its closing double quote</source>
        <translation>接続文字列の「%1」の値に閉じる二重引用符がありません</translation>
    </message>
    <message>
        <source>The quoted value of &quot;%1&quot; in the connection string is followed by more text</source>
        <translation>接続文字列の「%1」の引用符で囲まれた値の後に、さらに文字列が続いています</translation>
    </message>
    <message>
        <source>The connection string gives &quot;%1&quot; twice</source>
        <translation>接続文字列で「%1」が二回指定されています</translation>
    </message>
    <message>
        <source>The connection string keyword &quot;%1&quot; is not supported</source>
        <translation>接続文字列のキーワード「%1」には対応していません</translation>
    </message>
    <message>
        <source>The connection string names no PROVIDER</source>
        <translation>接続文字列に PROVIDER が指定されていません</translation>
    </message>
    <message>
        <source>The connection string names no Data Source</source>
        <translation>接続文字列に Data Source が指定されていません</translation>
    </message>
    <message>
        <source>The provider &quot;%1&quot; is not available; only &quot;%2&quot; is</source>
        <translation>プロバイダー「%1」は利用できません。利用できるのは「%2」だけです</translation>
    </message>
</context>
<context>
    <name>CountySweep</name>
    <message>
        <source>County %1: %2</source>
        <translation>郡 %1: %2</translation>
    </message>
    <message>
        <source>The logbook &quot;%1&quot; changed during the run; no extract was written.</source>
        <translation>実行中にログブック「%1」が変更されたため、抽出ファイルは書き込まれませんでした。</translation>
    </message>
    <message>
        <source>County %1: the contact with QSO ID %2 in [QSO - Master] has no %3 (the field is Null)</source>
        <translation>郡 %1: [QSO - Master] の QSO ID %2 の交信には %3 がありません（フィールドが Null です）</translation>
    </message>
    <message>
        <source>The extract file cannot be closed: it is not open</source>
        <translation>抽出ファイルを閉じられません: 開かれていません</translation>
    </message>
</context>
<context>
    <name>DatabaseErrors</name>
    <message>
        <source>Out of memory while opening the database</source>
        <translation>データベースを開く際にメモリが不足しました</translation>
    </message>
    <message>
        <source>Out of memory while running &quot;%1&quot;</source>
        <translation>「%1」の実行中にメモリが不足しました</translation>
    </message>
</context>
<context>
    <name>ExtractFile</name>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイル以外のもの</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>FIFO（名前付きパイプ）</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>キャラクターデバイス</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ブロックデバイス</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; is %2; the extract is written only over a regular file</source>
        <translation>抽出ファイル「%1」は%2です。抽出は通常のファイルにのみ上書きされます</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; leads to &quot;%2&quot;, which is %3; the extract is written only over a regular file</source>
        <translation>抽出ファイル「%1」の行き先「%2」は%3です。抽出は通常のファイルにのみ上書きされます</translation>
    </message>
    <message>
        <source>The extract file &quot;%1&quot; is already closed</source>
        <translation>抽出ファイル「%1」はすでに閉じられています</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is on a read-only file system</source>
        <translation>そのフォルダー「%1」は読み取り専用のファイルシステム上にあります</translation>
    </message>
    <message>
        <source>Cannot open the extract file &quot;%1&quot;: %2</source>
        <translation>抽出ファイル「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot write to the extract file &quot;%1&quot;: %2</source>
        <translation>抽出ファイル「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot write the extract file &quot;%1&quot;: %2</source>
        <translation>抽出ファイル「%1」を書き出せません: %2</translation>
    </message>
</context>
<context>
    <name>FileSystemObject</name>
    <message>
        <source>File not found: &quot;%1&quot; is a folder</source>
        <translation>ファイルが見つかりません: 「%1」はフォルダーです</translation>
    </message>
    <message>
        <source>Cannot set the attributes %1 of &quot;%2&quot;: only normal (0) is supported</source>
        <translation>「%2」の属性 %1 を設定できません: 対応しているのは通常 (0) のみです</translation>
    </message>
    <message>
        <source>Cannot reset the attributes of &quot;%1&quot;: it is on a read-only file system; copy the logbook to a folder you can write to</source>
        <translation>「%1」の属性を元に戻せません: 読み取り専用のファイルシステム上にあります。書き込みできるフォルダーにログブックをコピーしてください</translation>
    </message>
    <message>
        <source>File not found: &quot;%1&quot;: %2</source>
        <translation>ファイルが見つかりません: 「%1」: %2</translation>
    </message>
    <message>
        <source>Cannot reset the attributes of &quot;%1&quot;: %2</source>
        <translation>「%1」の属性を元に戻せません: %2</translation>
    </message>
</context>
<context>
    <name>LogbookFile</name>
    <message>
        <source>The database file &quot;%1&quot; was not found</source>
        <translation>データベースファイル「%1」が見つかりませんでした</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not found under its exact name, and %2 files match it without regard to case: %3</source>
        <translation>データベースファイル「%1」は正確な名前では見つからず、大文字と小文字を区別しないと %2 個のファイルが一致します: %3</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Database password of the logbook
%1:</source>
        <translation>ログブックのデータベースパスワード
%1:</translation>
    </message>
    <message>
        <source>The stored password was refused; type the logbook&apos;s password</source>
        <translation>保存されていたパスワードは受け付けられませんでした。ログブックのパスワードを入力してください</translation>
    </message>
    <message>
        <source>Database Password</source>
        <translation>データベースパスワード</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>The recordset is already open, with &quot;%1&quot;</source>
        <translation>レコードセットはすでに「%1」で開かれています</translation>
    </message>
    <message>
        <source>The recordset opens only command text (options %1), not options %2</source>
        <translation>レコードセットが開けるのはコマンドテキスト（オプション %1）だけで、オプション %2 は開けません</translation>
    </message>
    <message>
        <source>The recordset is not open, so %1 cannot be read</source>
        <translation>レコードセットが開かれていないため、%1を読み取れません</translation>
    </message>
    <message>
        <source>%1 cannot be read: the result of &quot;%2&quot; has no rows, so there is no current row</source>
        <translation>%1を読み取れません: 「%2」の結果には行がないため、現在の行がありません</translation>
    </message>
    <message>
        <source>%1 cannot be read: the recordset of &quot;%2&quot; has moved past its last row</source>
        <translation>%1を読み取れません: 「%2」のレコードセットは最後の行を過ぎています</translation>
    </message>
    <message>
        <source>its record count</source>
        <translation>レコード数</translation>
    </message>
    <message>
        <source>The result of &quot;%1&quot; has more rows than a record count can hold</source>
        <translation>「%1」の結果の行数は、レコード数で表せる数を超えています</translation>
    </message>
    <message>
        <source>its field names</source>
        <translation>フィールド名</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>末尾</translation>
    </message>
    <message>
        <source>its next row</source>
        <translation>次の行</translation>
    </message>
    <message>
        <source>The next row</source>
        <translation>次の行</translation>
    </message>
    <message>
        <source>its current row</source>
        <translation>現在の行</translation>
    </message>
    <message>
        <source>The current row</source>
        <translation>現在の行</translation>
    </message>
    <message>
        <source>its field &quot;%1&quot;</source>
        <translation>フィールド「%1」</translation>
    </message>
    <message>
        <source>The result of &quot;%1&quot; has no field &quot;%2&quot; (its fields: %3)</source>
        <translation>「%1」の結果にはフィールド「%2」がありません（フィールド: %3）</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot;</source>
        <translation>フィールド「%1」</translation>
    </message>
</context>
<context>
    <name>StopSignals</name>
    <message>
        <source>Cannot make a pipe for signals</source>
        <translation>シグナル用のパイプを作成できません</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>The Date/Time value %1 lies outside the years 100 to 9999 and has no text</source>
        <translation>Date/Time の値 %1 は 100 年から 9999 年の範囲外にあり、テキストにできません</translation>
    </message>
    <message>
        <source>A Null value has no text</source>
        <translation>Null 値はテキストにできません</translation>
    </message>
    <message>
        <source>A binary value has no text</source>
        <translation>バイナリ値はテキストにできません</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The run ended: the computer ran out of memory</source>
        <translation>実行が終了しました: コンピューターのメモリが不足しました</translation>
    </message>
    <message>
        <source>The run ended with an unknown failure</source>
        <translation>不明なエラーで実行が終了しました</translation>
    </message>
    <message>
        <source>No database password was given, so the logbook &quot;%1&quot; was not opened</source>
        <translation>データベースパスワードが入力されなかったため、ログブック「%1」は開かれませんでした</translation>
    </message>
</context>
</TS>
