// A test bed for purchases: the item test bed (local game server, bag, tip and box dialogs)
// with the pay script added (testdata/server/pay.json: orders for the fixture goods), the
// commerce nodes, the fixture goods and items (testdata/commerce/), a reward box and a
// message box that record what they are given and keep the box's buttons, and the desktop
// native module behind a fresh pay facade, so that a purchase runs from the tap to the
// platform's payment screen.
//
//   commerce::CommerceTestBed bed;
//   bed.LogIn();
//   commerce::PayHelper::MakePay(bed.Agent(), "gem_648", pbproto::PayType::PayDefault, "");
//   bed.Step();                                        // the order reaches the pay facade
//   EXPECT_EQ(bed.Desktop().CallsTo("QZAntiAddiction", "limitPay").size(), 1u);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "item/testing/ItemTestBed.h"
#include "net/messages/item.pb.h"
#include "platform/native/DesktopNativeSdk.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace commerce {

// A child of a component built in code for a test package (a list's default item in `url`).
platform::ObjectDesc UiChild(std::string name, std::string type, std::string url = {});

// The message box: its texts and buttons, for the test to press.
class RecordingPayMsgDialog : public ui::UIDialog, public ui::IMsgDialog {
 public:
  struct Shown {
    std::string title;
    std::string content;
    std::function<void()> ok;
    std::function<void()> cancel;
  };
  void Setup(const std::string& title, const std::string& content, std::function<void()> ok,
             std::function<void()> cancel) override;
  void SetupWithHook(const std::string& title, const std::string& content, const std::string&, std::function<void()> ok,
                     std::function<void()> cancel, std::function<void(bool)>) override;
  void SetSilenceCountDown(std::int64_t) override {}
  static std::vector<Shown>& Boxes();
};

// The reward box: every reward list it was handed.
class RecordingRewardDialog : public ui::UIDialog, public ui::IGetRewardDialog {
 public:
  void Assign(const std::vector<pbproto::ItemShowInfo>& rewards, std::function<void()> onCloseClick) override;
  static std::vector<std::vector<pbproto::ItemShowInfo>>& Shown();
};

class CommerceTestBed {
 public:
  CommerceTestBed();
  ~CommerceTestBed();
  CommerceTestBed(const CommerceTestBed&) = delete;
  CommerceTestBed& operator=(const CommerceTestBed&) = delete;

  item::ItemTestBed& Items() { return items_; }
  core::GameAgent& Agent() { return items_.Agent(); }
  net::NetTestLoop& Loop() { return items_.Loop(); }
  devserver::GameServer& Game() { return items_.Game(); }
  platform::DesktopNativeSdk& Desktop() { return *desktop_; }
  // Logs player "t-ann" (uid 1001) in.
  void LogIn() { items_.LogIn("t-ann"); }
  void Push(std::string_view message, std::string_view fieldsJson) { items_.Push(message, fieldsJson); }
  // Lets what is on its way land (the server's answers, the native module's replies).
  void Step() { Loop().Settle(std::chrono::milliseconds(60)); }
  // The JSON texts of one native function's calls.
  std::vector<std::string> JsonOf(const char* sdkName, const char* funcName) const;

 private:
  item::ItemTestBed items_;
  std::shared_ptr<platform::DesktopNativeSdk> desktop_;
};

}  // namespace commerce
