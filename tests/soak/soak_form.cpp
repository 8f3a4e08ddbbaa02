// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/soak/soak_form.h"

#include <chrono>
#include <exception>

#include "tests/soak/control_state.h"

namespace varneth::soak {

namespace {

// Far beyond any handler, even a Save that waits for a busy disk: a hang detector, not a
// speed goal (those live in bench/).
constexpr std::chrono::seconds kHang{30};

// The words of a driver line up to `count`, and what follows the last of them.
std::vector<std::string_view> Words(std::string_view line, std::size_t count,
                                    std::string_view& rest) {
  // The words are views into the line, so they live only as long as its text does. With a count of
  // 3, "type Text1 7 12 a" gives type, Text1 and 7 and leaves "12 a" in rest, spaces kept. A line
  // that runs out early leaves rest empty, and even an empty line gives one (empty) word, so
  // words[0] exists.
  std::vector<std::string_view> words;
  rest = {};
  while (words.size() < count) {
    const std::size_t space = line.find(' ');
    words.push_back(line.substr(0, space));
    if (space == std::string_view::npos) return words;
    line.remove_prefix(space + 1);
  }
  rest = line;
  return words;
}

}  // namespace

SoakForm::SoakForm(sheet::Edition edition) : folderPath_(folder_.path().toStdString()) {
  form_ = std::make_unique<sheet::Form1>(edition, folderPath_);
  driver_ = std::make_unique<script::Driver>(*form_, messages_);
  form_->Load();
  // Observers are attached only after Load, so what starting the form changes counts as the
  // baseline and not as the work of a line. The ordinal is the shared index into controls_,
  // states_ and touched_.
  for (toolkit::Control* c : form_->Controls().All()) {
    const std::size_t ordinal = controls_.size();
    controls_.push_back(c);
    states_.push_back(StateOf(*c));
    c->SetObserver([this, ordinal] { Observe(ordinal); });
  }
  touched_.assign(controls_.size(), false);
}

// Notes only that the control reported, once per line however often it does; Run compares the
// states when the line is over.
void SoakForm::Observe(std::size_t ordinal) {
  if (touched_[ordinal]) return;
  touched_[ordinal] = true;
  touchedOrder_.push_back(ordinal);
}

// Must run before the driver does, since it copies the level modes, weapon slots and caption that
// the checks compare with afterwards.
Step SoakForm::Describe(std::string_view line) const {
  Step step;
  std::string_view rest;
  const std::vector<std::string_view> words = Words(line, 3, rest);
  step.verb = std::string(words[0]);
  if (words.size() >= 2) {
    // The third word of these two verbs is not read as an index, so they look up index 0.
    const bool single = step.verb == "pickfile" || step.verb == "open";
    const int index = single || words.size() < 3 ? 0 : std::atoi(std::string(words[2]).c_str());
    step.target = form_->Controls().Find(std::string(words[1]), index);
  }
  if (step.verb == "type") step.typed = script::Unescape(rest);
  step.column = step.target != nullptr ? ColumnOf(*step.target) : kNoColumn;
  step.levelFixedBefore = form_->LevelFixed;
  step.weaponSlotsBefore = form_->WeaponSlotMap;
  step.captionBefore = form_->window.Caption();
  return step;
}

Failures SoakForm::Run(std::string_view line) {
  Failures failures;
  Step step = Describe(line);
  // Emptied for each line, so that showedMessage speaks of this line alone.
  messages_.str({});
  const auto start = std::chrono::steady_clock::now();
  try {
    if (const auto error = driver_->Run(line)) {
      failures.push_back("the driver refused the line: " + error->reason);
    }
  } catch (const std::exception& e) {
    failures.push_back(std::string("an exception escaped: ") + e.what());
  } catch (...) {
    failures.push_back("an exception escaped");
  }
  const auto took = std::chrono::steady_clock::now() - start;
  if (took > kHang) {
    failures.push_back("the line took " +
                       std::to_string(std::chrono::duration<double>(took).count()) + " s");
  }
  step.showedMessage = !messages_.str().empty();

  for (const std::size_t ordinal : touchedOrder_) {
    touched_[ordinal] = false;
    std::string state = StateOf(*controls_[ordinal]);
    // A control that was set and then put back within the line does not count as changed.
    if (state == states_[ordinal]) continue;
    states_[ordinal] = std::move(state);
    step.changed.push_back(controls_[ordinal]);
  }
  touchedOrder_.clear();
  invariants_.Check(*form_, step, failures);
  // A message alone is no failure; it is added only to help explain one.
  if (!failures.empty() && step.showedMessage) failures.push_back("messages: " + messages_.str());
  return failures;
}

// Leaves states_ as it is, so a missed change stays visible here until that control's observer
// reports.
Failures SoakForm::UnreportedChanges() const {
  Failures failures;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (StateOf(*controls_[i]) != states_[i]) {
      failures.push_back(NameOf(*controls_[i]) + " changed without telling its observer");
    }
  }
  return failures;
}

}  // namespace varneth::soak
