#pragma once
// What the window's tests share: a clock standing at a chosen moment, dialogs
// answered from a script, and a freshly built window.

#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "app/main_window.h"
#include "platform/day_clock.h"
#include "platform/dialogs.h"

namespace testing_support {

// Puts a fixed clock in place for the life of the object.
class ClockAt {
 public:
  explicit ClockAt(std::uint32_t milliseconds) : clock_(milliseconds) {
    previous_ = platform::SetDayClock(&clock_);
  }
  ClockAt(std::uint32_t hour, std::uint32_t minute, std::uint32_t second, std::uint32_t ms)
      : ClockAt(platform::FixedDayClock::At(hour, minute, second, ms).UtcMillisecondsOfDay()) {}
  ~ClockAt() { platform::SetDayClock(previous_); }
  ClockAt(const ClockAt&) = delete;
  ClockAt& operator=(const ClockAt&) = delete;

  void Set(std::uint32_t milliseconds) { clock_.Set(milliseconds); }

 private:
  platform::FixedDayClock clock_;
  const platform::DayClock* previous_;
};

struct ShownMessage {
  QString caption;
  QString text;
};

struct AskedInput {
  QString caption;
  QString prompt;
  QString value;
};

// Answers the window's dialogs for the life of the object. An input answer
// of nullopt is a press of Cancel.
class ScriptedDialogs : public platform::DialogHandler {
 public:
  ScriptedDialogs() { previous_ = platform::SetDialogHandler(this); }
  ~ScriptedDialogs() override { platform::SetDialogHandler(previous_); }
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  void Answer(std::optional<QString> answer) {
    answers_.push_back({!answer.has_value(), answer.value_or(QString())});
  }

  void ShowMessage(const QString& caption, const QString& text) override {
    messages.push_back({caption, text});
  }

  std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                    const QString& value) override {
    inputs.push_back({caption, prompt, value});
    if (answers_.empty()) return std::nullopt;
    const ScriptedAnswer answer = answers_.front();
    answers_.pop_front();
    if (answer.cancelled) return std::nullopt;
    return answer.text;
  }

  std::vector<QString> MessageTexts() const {
    std::vector<QString> texts;
    for (const ShownMessage& message : messages) texts.push_back(message.text);
    return texts;
  }

  std::vector<ShownMessage> messages;
  std::vector<AskedInput> inputs;

 private:
  struct ScriptedAnswer {
    bool cancelled;
    QString text;
  };
  std::deque<ScriptedAnswer> answers_;
  platform::DialogHandler* previous_;
};

}  // namespace testing_support
