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
    <name>CommonDialog</name>
    <message>
        <source>The file-open dialog was cancelled</source>
        <translation>ファイルを開くダイアログがキャンセルされました</translation>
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
