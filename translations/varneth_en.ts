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
        <translation>Raise Lv by 1</translation>
    </message>
    <message>
        <source>LV を 1 下げる</source>
        <translation>Lower Lv by 1</translation>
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
        <translation>Mast. Skill</translation>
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
        <translation>Staff+15%</translation>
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
    <message>
        <source>%1 文字目の「%2」は共有コードに使えない文字です。</source>
        <extracomment>%1: the character's place; %2: the character as typed</extracomment>
        <translation>Character %1, “%2”, cannot be in a share code.</translation>
    </message>
    <message>
        <source>グラフのウィンドウを開けません (「%1」)。</source>
        <extracomment>%1: why the chart module did not load, as the system says it</extracomment>
        <translation>Cannot open the chart window (“%1”).</translation>
    </message>
    <message>
        <source>「%1」が見つかりません。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>“%1” was not found.</translation>
    </message>
    <message>
        <source>「%1」に保存できず、元の内容にも戻せませんでした。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>Could not save to “%1”, nor put its old contents back.</translation>
    </message>
    <message>
        <source>「%1」に保存できません:</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>Cannot save to “%1”:</translation>
    </message>
    <message>
        <source>「%1」に保存できませんでした。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>Could not save to “%1”.</translation>
    </message>
    <message>
        <source>「%1」の %2 行目:</source>
        <extracomment>%1: a file's name as it is, never translated; %2: the line number</extracomment>
        <translation>“%1”, line %2:</translation>
    </message>
    <message>
        <source>「%1」の %2 行目「%3」:</source>
        <extracomment>%1: a file's name as it is, never translated; %2: the line number; %3: the value on that line</extracomment>
        <translation>“%1”, line %2, “%3”:</translation>
    </message>
    <message>
        <source>「%1」は Shift_JIS で書けない文字です。</source>
        <extracomment>%1: the character of the memo</extracomment>
        <translation>“%1” is a character Shift_JIS cannot hold.</translation>
    </message>
    <message>
        <source>「%1」はほかのプログラムが変更しました。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>“%1” was changed by another program.</translation>
    </message>
    <message>
        <source>「%1」はキャラクターファイル (*.ary) ではありません。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>“%1” is not a character file (*.ary).</translation>
    </message>
    <message>
        <source>「%1」はファイル名に使えません。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>“%1” cannot be a file name.</translation>
    </message>
    <message>
        <source>「%1」は大きすぎます (%2 KiB まで)。</source>
        <extracomment>%1: a file's name as it is, never translated; %2: the largest size</extracomment>
        <translation>“%1” is too large (at most %2 KiB).</translation>
    </message>
    <message>
        <source>「%1」は読み取り専用のため保存できません。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>“%1” is read-only and cannot be saved.</translation>
    </message>
    <message>
        <source>「%1」は通常のファイルではありません。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>“%1” is not a regular file.</translation>
    </message>
    <message>
        <source>「%1」は通常のファイルではないため保存できません。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>“%1” is not a regular file and cannot be saved.</translation>
    </message>
    <message>
        <source>「%1」は開いていないファイルです。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>“%1” is not the file that was opened.</translation>
    </message>
    <message>
        <source>「%1」を読めません。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>“%1” cannot be read.</translation>
    </message>
    <message>
        <source>この Varneth が読めるのは版 %1 の共有コードです。</source>
        <extracomment>%1: the version number</extracomment>
        <translation>This Varneth reads share codes of version %1.</translation>
    </message>
    <message>
        <source>キャラクターファイルの値は %1 個 (ver.3)、126 個 (ver.2) または %2 個 (ver.1) です。</source>
        <extracomment>%1, %2: counts of values</extracomment>
        <translation>A character file holds %1 values (ver.3), 126 (ver.2) or %2 (ver.1).</translation>
    </message>
    <message>
        <source>キャラクターファイルは %1 文字 %2 バイトのテキストです。</source>
        <extracomment>%1, %2: both 1, one byte for each character</extracomment>
        <translation>A character file is a text of one byte a character.</translation>
    </message>
    <message>
        <source>システムのエラーです (errno %1)。</source>
        <extracomment>%1: the system's error number</extracomment>
        <translation>A system error (errno %1).</translation>
    </message>
    <message>
        <source>ドライブ「%1」を読み込めません。</source>
        <extracomment>%1: the drive's name as it is</extracomment>
        <translation>Cannot read the drive “%1”.</translation>
    </message>
    <message>
        <source>ファイル「%1」が見つかりません。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>The file “%1” was not found.</translation>
    </message>
    <message>
        <source>ファイル「%1」に保存できず、元の内容にも戻せませんでした。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>Could not save to the file “%1”, nor put its old contents back.</translation>
    </message>
    <message>
        <source>ファイル「%1」に保存できません:</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>Cannot save to the file “%1”:</translation>
    </message>
    <message>
        <source>ファイル「%1」に保存できませんでした。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>Could not save to the file “%1”.</translation>
    </message>
    <message>
        <source>ファイル「%1」はオフセット %2 のバイトで UTF-8 として壊れています (Shift_JIS としても読めません)。</source>
        <extracomment>%1: a file's name as it is, never translated; %2: the byte's offset</extracomment>
        <translation>The file “%1” is broken as UTF-8 at the byte at offset %2 (nor does it read as Shift_JIS).</translation>
    </message>
    <message>
        <source>ファイル「%1」はテキストファイルではありません。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>The file “%1” is not a text file.</translation>
    </message>
    <message>
        <source>ファイル「%1」はファイル名に使えません。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>The file name “%1” cannot be used.</translation>
    </message>
    <message>
        <source>ファイル「%1」は大きすぎます (%2 MiB まで)。</source>
        <extracomment>%1: a file's name as it is, never translated; %2: the largest size</extracomment>
        <translation>The file “%1” is too large (at most %2 MiB).</translation>
    </message>
    <message>
        <source>ファイル「%1」は読み取り専用のため保存できません。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>The file “%1” is read-only and cannot be saved.</translation>
    </message>
    <message>
        <source>ファイル「%1」は通常のファイルではありません。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>The file “%1” is not a regular file.</translation>
    </message>
    <message>
        <source>ファイル「%1」は通常のファイルではないため保存できません。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>The file “%1” is not a regular file and cannot be saved.</translation>
    </message>
    <message>
        <source>ファイル「%1」を読めません。</source>
        <extracomment>%1: a file's name as it is, never translated</extracomment>
        <translation>The file “%1” cannot be read.</translation>
    </message>
    <message>
        <source>値が %1 から %2 の範囲にありません。</source>
        <extracomment>%1, %2: the accepted range</extracomment>
        <translation>The value is not between %1 and %2.</translation>
    </message>
    <message>
        <source>値が %1 個しかありません。</source>
        <extracomment>%1: how many values the file holds</extracomment>
        <translation>There are only %1 values.</translation>
    </message>
    <message>
        <source>値が %1 個のファイルは先頭の値が %2 でなければなりません。</source>
        <extracomment>%1: 169; %2: 3</extracomment>
        <translation>A file of %1 values must begin with the value %2.</translation>
    </message>
    <message>
        <source>値が %1 個より多くあります。</source>
        <extracomment>%1: 169</extracomment>
        <translation>There are more than %1 values.</translation>
    </message>
    <message>
        <source>値は %1 行に %2 つ、小数点は「%3」です。</source>
        <extracomment>%1, %2: both 1, one value on each line; %3: the decimal point</extracomment>
        <translation>Values are one a line, with “%3” as the decimal point.</translation>
    </message>
    <message>
        <source>版 %1 の共有コードです。</source>
        <extracomment>%1: the code's version</extracomment>
        <translation>This share code is of version %1.</translation>
    </message>
    <message>
        <source>前回の終了時の記録の列 %1:</source>
        <extracomment>%1: the column</extracomment>
        <translation>The record of the last session, column %1:</translation>
    </message>
    <message>
        <source>/、\、NUL を含まない、短めの名前にしてください。</source>
        <translation>Give a shorter name without /, \ or NUL.</translation>
    </message>
    <message>
        <source>UTF-16 で書かれています。</source>
        <translation>It is written in UTF-16.</translation>
    </message>
    <message>
        <source>このディスクでは名前に使えない文字があります。</source>
        <translation>The name holds a character this disk does not allow.</translation>
    </message>
    <message>
        <source>その場で書き換える前に新しい内容を控えておくジャーナルを書けません。</source>
        <translation>The journal that keeps the new contents before the file is rewritten in place cannot be written.</translation>
    </message>
    <message>
        <source>カンマがあります。</source>
        <translation>There is a comma.</translation>
    </message>
    <message>
        <source>ディスクに空きがありません。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>ディスクの使用量が上限 (クォータ) に達しています。</source>
        <translation>The disk quota is used up.</translation>
    </message>
    <message>
        <source>ディスクの読み書きでエラーが起きました。</source>
        <translation>The disk failed to read or write.</translation>
    </message>
    <message>
        <source>パスの途中にフォルダーでないものがあります。</source>
        <translation>Something on the path is not a folder.</translation>
    </message>
    <message>
        <source>ファイルかフォルダーが見つかりません。</source>
        <translation>A file or folder was not found.</translation>
    </message>
    <message>
        <source>ファイルがここで終わっています。</source>
        <translation>The file ends here.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>ファイルが空です。</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>リンクが循環しています。</source>
        <translation>The links go round in a loop.</translation>
    </message>
    <message>
        <source>上書きしますか？</source>
        <translation>Replace it?</translation>
    </message>
    <message>
        <source>何も変えていません。</source>
        <translation>Nothing was changed.</translation>
    </message>
    <message>
        <source>何も書き込んでいません。</source>
        <translation>Nothing was written.</translation>
    </message>
    <message>
        <source>何も読み込んでいません。</source>
        <translation>Nothing was loaded.</translation>
    </message>
    <message>
        <source>値が大きすぎて、保存し直すことができません。</source>
        <translation>The value is too large to be saved again.</translation>
    </message>
    <message>
        <source>元のファイルはそのままです。</source>
        <translation>The old file is as it was.</translation>
    </message>
    <message>
        <source>共有コードが空です。</source>
        <translation>The share code is empty.</translation>
    </message>
    <message>
        <source>共有コードが途中で切れています。</source>
        <translation>The share code is cut short.</translation>
    </message>
    <message>
        <source>共有コードではありません (VN で始まっていません)。</source>
        <translation>This is not a share code (it does not begin with VN).</translation>
    </message>
    <message>
        <source>共有コードの中身に、この列に入らない値があります。</source>
        <translation>The share code holds a value this column cannot take.</translation>
    </message>
    <message>
        <source>共有コードの後ろに余分な文字があります。</source>
        <translation>There is more text after the share code.</translation>
    </message>
    <message>
        <source>共有コードの文字がどこか違っています (写し間違い)。</source>
        <translation>A character of the share code is wrong (miscopied).</translation>
    </message>
    <message>
        <source>前回の終了時の記録がありません。</source>
        <translation>There is no record of the last session.</translation>
    </message>
    <message>
        <source>名前が長すぎます。</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>変更が許可されていないファイルかフォルダーです。</source>
        <translation>The file or folder may not be changed.</translation>
    </message>
    <message>
        <source>大きすぎて書けない値があります。</source>
        <translation>a value is too large to be written.</translation>
    </message>
    <message>
        <source>数値ではありません。</source>
        <translation>Not a number.</translation>
    </message>
    <message>
        <source>文字として読めません (UTF-8 ではありません)。</source>
        <translation>It does not read as text (not UTF-8).</translation>
    </message>
    <message>
        <source>書き込む権限がありません。</source>
        <translation>There is no permission to write.</translation>
    </message>
    <message>
        <source>次に起動したときに新しい内容で書き直します。</source>
        <translation>It is written again with the new contents at the next start.</translation>
    </message>
    <message>
        <source>読み取り専用のディスクです。</source>
        <translation>The disk is read-only.</translation>
    </message>
</context>
</TS>
