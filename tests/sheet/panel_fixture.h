// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The full edition's Form1 over a temporary working folder, with its memo buttons and
// calculator keys clicked as a user clicks them, the messages it shows and the questions it
// asks collected. Questions are answered with `answer_`: はい unless a test says otherwise,
// so that a save onto a file the test made reaches the writer.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "sheet/form1.h"
#include "tests/support/file_bytes.h"

namespace varneth::workspace {

namespace fs = std::filesystem;

// The order is that of the Command5 array, as Click uses the value as its index.
enum MemoButton { kNew, kOpen, kSave, kNyo, kNyu };

class PanelTest : public ::testing::Test {
 protected:
  PanelTest() : folder_(dir_.path().toStdString()), form_(sheet::Edition::Full, folder_) {
    form_.window.SetMessageSink([this](std::string_view text) { messages_.emplace_back(text); });
    form_.window.SetQuestionSink([this](std::string_view text) {
      questions_.emplace_back(text);
      return answer_;
    });
    form_.Load();
  }

  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
  static void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
  }
  static std::string ReadBytes(const std::string& path) {
    return varneth::testing::FileBytes(path);
  }

  void Click(int button) { form_.Command5[static_cast<std::size_t>(button)]->UserClick(); }
  void TypeMemo(const std::string& text) { form_.Text13->SetText(text); }
  // Calculator buttons by caption, separated by blanks.
  void Keys(const std::string& captions) {
    // The position is the index into CalcC1, with the point at 10. Digits need blanks between them
    // as well: "1 2 + 3 =" clicks CalcC1[1], CalcC1[2], CalcC2[1], CalcC1[3] and CalcC2[0].
    const std::string digits = "0123456789.";
    const std::vector<std::string> operators = {"=", "+", "-", "*", "/", "%", "^"};
    std::istringstream in(captions);
    for (std::string key; in >> key;) {
      if (key == "CA" || key == "C") {
        form_.CalcC3[key == "CA" ? 0 : 1]->UserClick();
      } else if (key.size() == 1 && digits.find(key[0]) != std::string::npos) {
        form_.CalcC1[digits.find(key[0])]->UserClick();
      } else {
        const auto op = std::find(operators.begin(), operators.end(), key) - operators.begin();
        form_.CalcC2[static_cast<std::size_t>(op)]->UserClick();
      }
    }
  }

  QTemporaryDir dir_;
  const std::string folder_;
  sheet::Form1 form_;
  std::vector<std::string> messages_;
  std::vector<std::string> questions_;
  bool answer_ = true;
};

}  // namespace varneth::workspace
