<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Varneth developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>この説明を表示して終わります。</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>版を表示して終わります。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>引数 &apos;%1&apos; は余分です。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>&apos;%1 --help&apos; で使い方を表示します。</translation>
    </message>
    <message>
        <source>Plans status points and compares three character builds side by side.</source>
        <translation>ステータスポイントの振り方を計画し、三つのキャラクターを並べて比べます。</translation>
    </message>
    <message>
        <source>A character file (.ary) to load; its folder becomes the working folder.</source>
        <translation>読み込むキャラクターファイル (.ary)。そのフォルダが作業フォルダになります。</translation>
    </message>
    <message>
        <source>Runs the lines of standard input against a planner without a window.</source>
        <translation>標準入力の行を、窓のないプランナーに対して実行します。</translation>
    </message>
    <message>
        <source>The compact edition, without the memo pad.</source>
        <translation>メモ帳のないコンパクト版。</translation>
    </message>
</context>
</TS>
