// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A message the form composed around names and figures ("「char.ary」の 3 行目「abc」: 数値では
// ありません。何も読み込んでいません。"), in the user's language. Each sentence is looked up with
// what it quotes and its figures as %1, %2, ... ("「%1」の %2 行目「%3」:"); they go into the
// translation as they are, so a file name is never translated. A sentence without a translation
// stays as the form wrote it, and a message none of whose sentences has one is shown unchanged.

#include <string_view>

#include <QString>

namespace varneth::view {

QString TranslatedMessage(std::string_view text);

}  // namespace varneth::view
