// What the dialog services of UIHelper hand to the boxes they open. The boxes
// themselves live with their features (a later library) and implement these
// views; UIHelper opens them by class name and talks to them through these.
//
//   class MsgDialog : public ui::UIDialog, public ui::IMsgDialog { ... };
//   auto box = co_await ui::UIHelper::ShowMsgDialog("Title", "Sure?", ok, {});
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ui {

// The short-tip list ("SystemTipDialog").
class ISystemTipDialog {
 public:
  virtual ~ISystemTipDialog() = default;
  virtual void SetText(const std::string& text) = 0;
};

// The confirm box ("MsgDialog"). titleBtnStyle is "title" or "title|ok|cancel".
class IMsgDialog {
 public:
  virtual ~IMsgDialog() = default;
  virtual void Setup(const std::string& titleBtnStyle, const std::string& content, std::function<void()> onOkAction,
                     std::function<void()> cancelAction) = 0;
  virtual void SetupWithHook(const std::string& titleBtnStyle, const std::string& content,
                             const std::string& hookContent, std::function<void()> onOkAction,
                             std::function<void()> cancelAction, std::function<void(bool)> hookAction) = 0;
  virtual void SetSilenceCountDown(std::int64_t seconds) = 0;
};

// The help box ("TextDialog").
class ITextDialog {
 public:
  virtual ~ITextDialog() = default;
  virtual void Assign(const std::string& title, const std::string& content, const std::string& footer) = 0;
};

// Texts of the SystemTip table, installed at start-up by the table layer (the
// framework sits below the tables): the row's Content, or null without a row.
class UITextSource {
 public:
  using Lookup = std::function<const std::string*(std::string_view key)>;
  static void SetLookup(Lookup lookup);
  static const std::string* Find(std::string_view key);
  // The row's Content, or the key itself when there is no row.
  static std::string GetStr(std::string_view key);
  static bool HasStr(std::string_view key) { return Find(key) != nullptr; }
};

}  // namespace ui
