<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Varneth developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>Varneth</name>
    <message>
        <source>(低いほど良い)</source>
        <translation>(lower is better)</translation>
    </message>
    <message>
        <source>(数値ではなくなります)</source>
        <translation>(no longer a number)</translation>
    </message>
    <message>
        <source>(数値として読めない欄があります)</source>
        <translation>(a field does not read as a number)</translation>
    </message>
    <message>
        <source>+ 見出し</source>
        <translation>+ heading</translation>
    </message>
    <message>
        <source>+5% 追加</source>
        <translation>+5% extra</translation>
    </message>
    <message>
        <source>+9% 追加 1</source>
        <translation>+9% extra 1</translation>
    </message>
    <message>
        <source>+9% 追加 2</source>
        <translation>+9% extra 2</translation>
    </message>
    <message>
        <source>+9% 追加 3</source>
        <translation>+9% extra 3</translation>
    </message>
    <message>
        <source>.ary (窓の大きさを切り替える)</source>
        <translation>.ary (switch the window size)</translation>
    </message>
    <message>
        <source>0〜9 . + - * / % ^ = Enter</source>
        <translation>0-9 . + - * / % ^ = Enter</translation>
    </message>
    <message>
        <source>AGI の追加ボーナスを 1 上げる</source>
        <translation>Raise AGI extra bonus by 1</translation>
    </message>
    <message>
        <source>AGI の追加ボーナスを 1 下げる</source>
        <translation>Lower AGI extra bonus by 1</translation>
    </message>
    <message>
        <source>AGI を 1 上げる</source>
        <translation>Raise AGI by 1</translation>
    </message>
    <message>
        <source>AGI を 1 下げる</source>
        <translation>Lower AGI by 1</translation>
    </message>
    <message>
        <source>AGI ジョブボーナス</source>
        <translation>AGI job bonus</translation>
    </message>
    <message>
        <source>AGI 見出し</source>
        <translation>AGI heading</translation>
    </message>
    <message>
        <source>AGI 追加ボーナス</source>
        <translation>AGI extra bonus</translation>
    </message>
    <message>
        <source>ATK 見出し</source>
        <translation>ATK heading</translation>
    </message>
    <message>
        <source>Cri</source>
        <translation>Crit</translation>
    </message>
    <message>
        <source>Cri の %</source>
        <translation>Crit %</translation>
    </message>
    <message>
        <source>Cri 行の見出し</source>
        <translation>Crit row heading</translation>
    </message>
    <message>
        <source>Cri 見出し</source>
        <translation>Crit heading</translation>
    </message>
    <message>
        <source>Ctrl+Shift+1、2、3</source>
        <translation>Ctrl+Shift+1, 2, 3</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z、Ctrl+Y</source>
        <translation>Ctrl+Shift+Z, Ctrl+Y</translation>
    </message>
    <message>
        <source>DEX の追加ボーナスを 1 上げる</source>
        <translation>Raise DEX extra bonus by 1</translation>
    </message>
    <message>
        <source>DEX の追加ボーナスを 1 下げる</source>
        <translation>Lower DEX extra bonus by 1</translation>
    </message>
    <message>
        <source>DEX を 1 上げる</source>
        <translation>Raise DEX by 1</translation>
    </message>
    <message>
        <source>DEX を 1 下げる</source>
        <translation>Lower DEX by 1</translation>
    </message>
    <message>
        <source>DEX ジョブボーナス</source>
        <translation>DEX job bonus</translation>
    </message>
    <message>
        <source>DEX 見出し</source>
        <translation>DEX heading</translation>
    </message>
    <message>
        <source>DEX 追加ボーナス</source>
        <translation>DEX extra bonus</translation>
    </message>
    <message>
        <source>Esc、Delete</source>
        <translation>Esc, Delete</translation>
    </message>
    <message>
        <source>Flee 見出し</source>
        <translation>Flee heading</translation>
    </message>
    <message>
        <source>HIT 見出し</source>
        <translation>HIT heading</translation>
    </message>
    <message>
        <source>HP /t 見出し</source>
        <translation>HP /t heading</translation>
    </message>
    <message>
        <source>HP 見出し</source>
        <translation>HP heading</translation>
    </message>
    <message>
        <source>INT の追加ボーナスを 1 上げる</source>
        <translation>Raise INT extra bonus by 1</translation>
    </message>
    <message>
        <source>INT の追加ボーナスを 1 下げる</source>
        <translation>Lower INT extra bonus by 1</translation>
    </message>
    <message>
        <source>INT を 1 上げる</source>
        <translation>Raise INT by 1</translation>
    </message>
    <message>
        <source>INT を 1 下げる</source>
        <translation>Lower INT by 1</translation>
    </message>
    <message>
        <source>INT ジョブボーナス</source>
        <translation>INT job bonus</translation>
    </message>
    <message>
        <source>INT 見出し</source>
        <translation>INT heading</translation>
    </message>
    <message>
        <source>INT 追加ボーナス</source>
        <translation>INT extra bonus</translation>
    </message>
    <message>
        <source>LUK の追加ボーナスを 1 上げる</source>
        <translation>Raise LUK extra bonus by 1</translation>
    </message>
    <message>
        <source>LUK の追加ボーナスを 1 下げる</source>
        <translation>Lower LUK extra bonus by 1</translation>
    </message>
    <message>
        <source>LUK を 1 上げる</source>
        <translation>Raise LUK by 1</translation>
    </message>
    <message>
        <source>LUK を 1 下げる</source>
        <translation>Lower LUK by 1</translation>
    </message>
    <message>
        <source>LUK ジョブボーナス</source>
        <translation>LUK job bonus</translation>
    </message>
    <message>
        <source>LUK 見出し</source>
        <translation>LUK heading</translation>
    </message>
    <message>
        <source>LUK 追加ボーナス</source>
        <translation>LUK extra bonus</translation>
    </message>
    <message>
        <source>LV</source>
        <translation>Lv</translation>
    </message>
    <message>
        <source>LV を 1 上げる</source>
        <translation>Raise LV by 1</translation>
    </message>
    <message>
        <source>LV を 1 下げる</source>
        <translation>Lower LV by 1</translation>
    </message>
    <message>
        <source>LV 見出し</source>
        <translation>Lv heading</translation>
    </message>
    <message>
        <source>Load (キャラクターファイルを読み込む)</source>
        <translation>Load (load the character file)</translation>
    </message>
    <message>
        <source>Lv モード</source>
        <translation>Lv mode</translation>
    </message>
    <message>
        <source>Lv可変</source>
        <translation>Variable Lv</translation>
    </message>
    <message>
        <source>Lv固定</source>
        <translation>Fixed Lv</translation>
    </message>
    <message>
        <source>MATK の間の線</source>
        <translation>MATK dividing line</translation>
    </message>
    <message>
        <source>MATK 上限</source>
        <translation>MATK maximum</translation>
    </message>
    <message>
        <source>MATK 下限</source>
        <translation>MATK minimum</translation>
    </message>
    <message>
        <source>MATK 見出し</source>
        <translation>MATK heading</translation>
    </message>
    <message>
        <source>SP /t 見出し</source>
        <translation>SP /t heading</translation>
    </message>
    <message>
        <source>SP 見出し</source>
        <translation>SP heading</translation>
    </message>
    <message>
        <source>STR の追加ボーナスを 1 上げる</source>
        <translation>Raise STR extra bonus by 1</translation>
    </message>
    <message>
        <source>STR の追加ボーナスを 1 下げる</source>
        <translation>Lower STR extra bonus by 1</translation>
    </message>
    <message>
        <source>STR を 1 上げる</source>
        <translation>Raise STR by 1</translation>
    </message>
    <message>
        <source>STR を 1 下げる</source>
        <translation>Lower STR by 1</translation>
    </message>
    <message>
        <source>STR ジョブボーナス</source>
        <translation>STR job bonus</translation>
    </message>
    <message>
        <source>STR 見出し</source>
        <translation>STR heading</translation>
    </message>
    <message>
        <source>STR 追加ボーナス</source>
        <translation>STR extra bonus</translation>
    </message>
    <message>
        <source>Save (キャラクターファイルに保存する)</source>
        <translation>Save (save to the character file)</translation>
    </message>
    <message>
        <source>VIT の追加ボーナスを 1 上げる</source>
        <translation>Raise VIT extra bonus by 1</translation>
    </message>
    <message>
        <source>VIT の追加ボーナスを 1 下げる</source>
        <translation>Lower VIT extra bonus by 1</translation>
    </message>
    <message>
        <source>VIT を 1 上げる</source>
        <translation>Raise VIT by 1</translation>
    </message>
    <message>
        <source>VIT を 1 下げる</source>
        <translation>Lower VIT by 1</translation>
    </message>
    <message>
        <source>VIT ジョブボーナス</source>
        <translation>VIT job bonus</translation>
    </message>
    <message>
        <source>VIT 見出し</source>
        <translation>VIT heading</translation>
    </message>
    <message>
        <source>VIT 追加ボーナス</source>
        <translation>VIT extra bonus</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>この列には長すぎる文字があり、共有コードにできません。</source>
        <translation>This column holds a text too long for a share code.</translation>
    </message>
    <message>
        <source>この列の共有コードをコピー</source>
        <translation>Copy this column's share code</translation>
    </message>
    <message>
        <source>この列を列 1、2、3 へコピー</source>
        <translation>Copy this column to column 1, 2, 3</translation>
    </message>
    <message>
        <source>この列を比較の基準にする</source>
        <translation>Make this column the comparison base</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>にゅ (メモに「にゅ」を入れる)</source>
        <translation>にゅ (insert “にゅ” into the memo)</translation>
    </message>
    <message>
        <source>にょ (メモに「にょ」を入れる)</source>
        <translation>にょ (insert “にょ” into the memo)</translation>
    </message>
    <message>
        <source>の数値は止まります</source>
        <translation>figures stop</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>ぽるみ</source>
        <translatorcomment>transliterated: no common English name</translatorcomment>
        <translation>Porumi</translation>
    </message>
    <message>
        <source>ぽるみ (窓の大きさを切り替える)</source>
        <translatorcomment>transliterated: no common English name</translatorcomment>
        <translation>Porumi (switch the window size)</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>off</translation>
    </message>
    <message>
        <source>オン</source>
        <translation>on</translation>
    </message>
    <message>
        <source>カタール</source>
        <translation>Katar</translation>
    </message>
    <message>
        <source>キャラクターファイル一覧</source>
        <translation>Character files</translation>
    </message>
    <message>
        <source>キャラクターファイル名</source>
        <translation>Character file name</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>クリックや一覧の項目で何が変わるかを表示する (ほかの欄ではこのキー操作の一覧)</source>
        <translation>Show what a click or a list entry would change (elsewhere this list of keys)</translation>
    </message>
    <message>
        <source>システムの言語</source>
        <translation>The system's language</translation>
    </message>
    <message>
        <source>ジョブLv</source>
        <translation>Job Lv</translation>
    </message>
    <message>
        <source>ジョブボーナス</source>
        <translation>job bonus</translation>
    </message>
    <message>
        <source>ダメージ</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>ダメージ 秒間 見出し</source>
        <translation>Damage per sec heading</translation>
    </message>
    <message>
        <source>ドライブ</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>ブレス10</source>
        <translation>Blessing 10</translation>
    </message>
    <message>
        <source>ペコ無</source>
        <translation>No Peco</translation>
    </message>
    <message>
        <source>ボーナス</source>
        <translation>bonus</translation>
    </message>
    <message>
        <source>メッセージ:</source>
        <translation>Message:</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>メモのファイル一覧</source>
        <translation>Memo files</translation>
    </message>
    <message>
        <source>メモファイルのパス</source>
        <translation>Memo file path</translation>
    </message>
    <message>
        <source>モニタする</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>一覧</source>
        <translation>list</translation>
    </message>
    <message>
        <source>両手剣</source>
        <translation>2H Sword</translation>
    </message>
    <message>
        <source>両手斧</source>
        <translation>2H Axe</translation>
    </message>
    <message>
        <source>両手槍</source>
        <translation>2H Spear</translation>
    </message>
    <message>
        <source>他AR</source>
        <translation>Party AR</translation>
    </message>
    <message>
        <source>低い</source>
        <translation>lower</translation>
    </message>
    <message>
        <source>低いほど良い)</source>
        <translation>lower is better)</translation>
    </message>
    <message>
        <source>余り</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>余り 見出し</source>
        <translation>Remaining heading</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存 (メモをファイルに保存する)</source>
        <translation>Save (save the memo to its file)</translation>
    </message>
    <message>
        <source>修練(ｽｷﾙ)</source>
        <translation>Mastery</translation>
    </message>
    <message>
        <source>修練(ｽｷﾙ) 見出し</source>
        <translation>Mastery heading</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>共有コードをこの列に貼り付け</source>
        <translation>Paste a share code into this column</translation>
    </message>
    <message>
        <source>共有コードをコピー</source>
        <translation>Copy share code</translation>
    </message>
    <message>
        <source>共有コードを貼り付け</source>
        <translation>Paste share code</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>列 %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>列 %1 へコピー</source>
        <translation>Copy to column %1</translation>
    </message>
    <message>
        <source>列1</source>
        <translation>Column 1</translation>
    </message>
    <message>
        <source>列2</source>
        <translation>Column 2</translation>
    </message>
    <message>
        <source>列3</source>
        <translation>Column 3</translation>
    </message>
    <message>
        <source>列のメニューを開く</source>
        <translation>Open the column menu</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>区切り線 1</source>
        <translation>Separator 1</translation>
    </message>
    <message>
        <source>区切り線 2</source>
        <translation>Separator 2</translation>
    </message>
    <message>
        <source>区切り線 3</source>
        <translation>Separator 3</translation>
    </message>
    <message>
        <source>卵</source>
        <translatorcomment>transliterated: no common English name</translatorcomment>
        <translation>Egg</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>右 数値</source>
        <translation>Right figure</translation>
    </message>
    <message>
        <source>右 見出し</source>
        <translation>Right heading</translation>
    </message>
    <message>
        <source>右クリック、Shift+F10、メニューキー</source>
        <translation>Right click, Shift+F10, Menu key</translation>
    </message>
    <message>
        <source>回避+30</source>
        <translation>Flee+30</translation>
    </message>
    <message>
        <source>基準より</source>
        <translation>vs. base:</translation>
    </message>
    <message>
        <source>増速P</source>
        <translation>Speed Pot</translation>
    </message>
    <message>
        <source>増速P 見出し</source>
        <translation>Speed Pot heading</translation>
    </message>
    <message>
        <source>変化なし</source>
        <translation>No change</translation>
    </message>
    <message>
        <source>対象 DEF</source>
        <translation>Target DEF</translation>
    </message>
    <message>
        <source>対象 DEF 見出し</source>
        <translation>Target DEF heading</translation>
    </message>
    <message>
        <source>対象 VIT</source>
        <translation>Target VIT</translation>
    </message>
    <message>
        <source>対象 VIT の右</source>
        <translation>Target VIT right</translation>
    </message>
    <message>
        <source>対象 VIT 見出し</source>
        <translation>Target VIT heading</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>属性 の %</source>
        <translation>Element %</translation>
    </message>
    <message>
        <source>属性 見出し</source>
        <translation>Element heading</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>左 数値</source>
        <translation>Left figure</translation>
    </message>
    <message>
        <source>左 見出し</source>
        <translation>Left heading</translation>
    </message>
    <message>
        <source>弓</source>
        <translation>Bow</translation>
    </message>
    <message>
        <source>必中HIT</source>
        <translation>Perfect HIT</translation>
    </message>
    <message>
        <source>必中HIT 見出し</source>
        <translation>Perfect HIT heading</translation>
    </message>
    <message>
        <source>攻撃速度</source>
        <translation>ASPD</translation>
    </message>
    <message>
        <source>攻撃速度 見出し</source>
        <translation>ASPD heading</translation>
    </message>
    <message>
        <source>数値を入力してください</source>
        <translation>Please enter a number</translation>
    </message>
    <message>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <source>新規 (メモを新しくする)</source>
        <translation>New (start a new memo)</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanese (日本語)</translation>
    </message>
    <message>
        <source>最後の操作で変わったことを表示して読み上げる</source>
        <translation>Show and read out what the last action changed</translation>
    </message>
    <message>
        <source>木琴</source>
        <translatorcomment>transliterated: no common English name</translatorcomment>
        <translation>Xylophone</translation>
    </message>
    <message>
        <source>本</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>杖</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>杖(15%Up)</source>
        <translation>Staff (15%Up)</translation>
    </message>
    <message>
        <source>梟</source>
        <translation>Owl's Eye</translation>
    </message>
    <message>
        <source>武器</source>
        <translation>Weapon</translation>
    </message>
    <message>
        <source>武器 +</source>
        <translation>Weapon +</translation>
    </message>
    <message>
        <source>武器 見出し</source>
        <translation>Weapon heading</translation>
    </message>
    <message>
        <source>武器研究</source>
        <translation>Weapon Research</translation>
    </message>
    <message>
        <source>比較表示</source>
        <translation>Show comparison</translation>
    </message>
    <message>
        <source>比較表示のオン、オフ</source>
        <translation>Comparison on, off</translation>
    </message>
    <message>
        <source>江吉良</source>
        <translatorcomment>transliterated: no common English name</translatorcomment>
        <translation>Ekira</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>無し</source>
        <translation>None</translation>
    </message>
    <message>
        <source>片手剣</source>
        <translation>1H Sword</translation>
    </message>
    <message>
        <source>片手斧</source>
        <translation>1H Axe</translation>
    </message>
    <message>
        <source>片手槍</source>
        <translation>1H Spear</translation>
    </message>
    <message>
        <source>短剣</source>
        <translation>Dagger</translation>
    </message>
    <message>
        <source>秒間</source>
        <translation>per sec</translation>
    </message>
    <message>
        <source>窓の大きさ</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>素手</source>
        <translation>Bare Hand</translation>
    </message>
    <message>
        <source>職業</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>自AR</source>
        <translation>Own AR</translation>
    </message>
    <message>
        <source>見出し</source>
        <translation>heading</translation>
    </message>
    <message>
        <source>言語 (次回の起動から)</source>
        <translation>Language (from the next start)</translation>
    </message>
    <message>
        <source>詠唱</source>
        <translation>Cast</translation>
    </message>
    <message>
        <source>詠唱 見出し</source>
        <translation>Cast heading</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>extra</translation>
    </message>
    <message>
        <source>追加ボーナス</source>
        <translation>extra bonus</translation>
    </message>
    <message>
        <source>速度10</source>
        <translation>Inc AGI 10</translation>
    </message>
    <message>
        <source>鈍器</source>
        <translation>Mace</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>開く (メモファイルを開く)</source>
        <translation>Open (open the memo file)</translation>
    </message>
    <message>
        <source>集中力向上</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>電卓 %</source>
        <translation>Calculator %</translation>
    </message>
    <message>
        <source>電卓 *</source>
        <translation>Calculator *</translation>
    </message>
    <message>
        <source>電卓 +</source>
        <translation>Calculator +</translation>
    </message>
    <message>
        <source>電卓 -</source>
        <translation>Calculator -</translation>
    </message>
    <message>
        <source>電卓 .</source>
        <translation>Calculator .</translation>
    </message>
    <message>
        <source>電卓 /</source>
        <translation>Calculator /</translation>
    </message>
    <message>
        <source>電卓 0</source>
        <translation>Calculator 0</translation>
    </message>
    <message>
        <source>電卓 1</source>
        <translation>Calculator 1</translation>
    </message>
    <message>
        <source>電卓 2</source>
        <translation>Calculator 2</translation>
    </message>
    <message>
        <source>電卓 3</source>
        <translation>Calculator 3</translation>
    </message>
    <message>
        <source>電卓 4</source>
        <translation>Calculator 4</translation>
    </message>
    <message>
        <source>電卓 5</source>
        <translation>Calculator 5</translation>
    </message>
    <message>
        <source>電卓 6</source>
        <translation>Calculator 6</translation>
    </message>
    <message>
        <source>電卓 7</source>
        <translation>Calculator 7</translation>
    </message>
    <message>
        <source>電卓 8</source>
        <translation>Calculator 8</translation>
    </message>
    <message>
        <source>電卓 9</source>
        <translation>Calculator 9</translation>
    </message>
    <message>
        <source>電卓 =</source>
        <translation>Calculator =</translation>
    </message>
    <message>
        <source>電卓 C</source>
        <translation>Calculator C</translation>
    </message>
    <message>
        <source>電卓 CA</source>
        <translation>Calculator CA</translation>
    </message>
    <message>
        <source>電卓 ^</source>
        <translation>Calculator ^</translation>
    </message>
    <message>
        <source>電卓の CA、C を押す</source>
        <translation>Press the calculator's CA, C</translation>
    </message>
    <message>
        <source>電卓のそのキーを押す</source>
        <translation>Press that calculator key</translation>
    </message>
    <message>
        <source>電卓の表示</source>
        <translation>Calculator display</translation>
    </message>
    <message>
        <source>題名</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>騎乗</source>
        <translation>Riding</translation>
    </message>
    <message>
        <source>騎兵Lv0</source>
        <translation>Cavalry Lv0</translation>
    </message>
    <message>
        <source>騎兵Lv1</source>
        <translation>Cavalry Lv1</translation>
    </message>
    <message>
        <source>騎兵Lv2</source>
        <translation>Cavalry Lv2</translation>
    </message>
    <message>
        <source>騎兵Lv3</source>
        <translation>Cavalry Lv3</translation>
    </message>
    <message>
        <source>騎兵Lv4</source>
        <translation>Cavalry Lv4</translation>
    </message>
    <message>
        <source>騎兵Lv5</source>
        <translation>Cavalry Lv5</translation>
    </message>
    <message>
        <source>高い</source>
        <translation>higher</translation>
    </message>
    <message>
        <source>魔法ダメージ</source>
        <translation>Magic damage</translation>
    </message>
    <message>
        <source>鷲</source>
        <translation>Vulture's Eye</translation>
    </message>
    <message>
        <source>ｸﾞﾛﾘｱ</source>
        <translation>Gloria</translation>
    </message>
    <message>
        <source>ｿﾋｰ</source>
        <translation>Sohee</translation>
    </message>
    <message>
        <source>ｿﾞﾝﾋﾞ</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <source>ﾋﾟｱﾚｽ</source>
        <translatorcomment>transliterated: no common English name</translatorcomment>
        <translation>Piares</translation>
    </message>
    <message>
        <source>ﾋﾟｱﾚｽ 追加</source>
        <translatorcomment>transliterated: no common English name</translatorcomment>
        <translation>Piares extra</translation>
    </message>
    <message>
        <source>ﾌｪﾝ</source>
        <translation>Phen</translation>
    </message>
    <message>
        <source>ﾍﾞﾘｯﾄ</source>
        <translation>Verit</translation>
    </message>
    <message>
        <source>ﾏﾀ</source>
        <translatorcomment>transliterated: no common English name</translatorcomment>
        <translation>Mata</translation>
    </message>
    <message>
        <source>ﾑｶｰ</source>
        <translation>Muka</translation>
    </message>
    <message>
        <source>ﾑｶｰ 追加</source>
        <translation>Muka extra</translation>
    </message>
</context>
</TS>
