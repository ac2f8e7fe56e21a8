// What the social screen tests share: package parts built in code, the head widget's package,
// the dialog rows of a package and two recording stand-ins for the tip and the message box.
//
//   social::screen_kit::AddHeadPackage();
//   pkg->AddComponentDesc("FriendItem", item);   // children from screen_kit::Part("btnAdd", "button")
//   social::screen_kit::AddDialogRows(bed, "Friends", {{"FriendsDialog", "FriendsDialog"}, {"SystemTipDialog", "Empty"}});
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace social::screen_kit {

// One child of a component description: name, type ("button", "text", "component", ...), the
// component it is made of (`src`) and, for a list, its default item (`url`).
platform::ObjectDesc Part(std::string name, std::string type, std::string src = {}, std::string url = {});

// The package "IconHead" with the head widget (its three loaders and the "title" controller),
// and UnitHead registered for it.
void AddHeadPackage();

// A pop-up row per (row name, component) of the package, served by the bed's look-up.
void AddDialogRows(player::PlayerTestBed& bed, const std::string& package,
                   std::initializer_list<std::pair<const char*, const char*>> rows);

// The tip dialog reduced to the texts it is given.
class TipRecorder : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  void SetText(const std::string& text) override { texts.push_back(text); }
  std::string BindClassName() const override { return "TipRecorder"; }
  static bool Shown(std::string_view text);
  static inline std::vector<std::string> texts;
};

// A message box that records its content and keeps its OK action for the test.
class MsgBoxRecorder : public ui::UIDialog, public ui::IMsgDialog {
 public:
  void Setup(const std::string&, const std::string& content, std::function<void()> ok, std::function<void()>) override;
  void SetupWithHook(const std::string&, const std::string& content, const std::string&, std::function<void()> ok,
                     std::function<void()>, std::function<void(bool)>) override;
  void SetSilenceCountDown(std::int64_t) override {}
  std::string BindClassName() const override { return "MsgBoxRecorder"; }
  static void Clear();
  static inline std::vector<std::string> contents;
  static inline std::function<void()> okAction;
};

}  // namespace social::screen_kit
