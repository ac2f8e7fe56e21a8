// The mining contest's output buffs: the active buff with its rate and remaining time, and every
// mining-buff item with the action that fits it (use, renew the same buff, replace another, or
// find the item). A use is sized so that the buff does not run past the end of today's play
// window unnoticed: the item use dialog offers at most what fills the time up to that end, and a
// choice past it asks first. "UseSuccess" shows once the server's contest push brings the buff.
//
//   ui::UIHelper::OpenDialog<contest::LodeBuffDialog>(contest::LodeBuffDialog::DialogName).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/Item.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform
namespace widget {
class TimeFieldCountDown;
}
namespace item {
class UnitItem;
}

namespace contest {

class LodeBuffItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Lode/LodeBuffItem";
  static void Register(const std::string& url = ComponentUrl);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "LodeBuffItem"; }
  const char* TypeName() const override { return "LodeBuffItem"; }

  void Assgin(std::int32_t itemID, std::int32_t CurBuffId);
  // The Unix second the new buff time counts from: the running buff's end when none or this one
  // runs, else now (the new buff replaces the running one).
  std::int64_t BuffBase() const;
  // The Unix time of today's end hour of the play window (24 while the main screen is closed).
  static std::int64_t BuffLimit();
  // The items that fill the time from BuffBase up to BuffLimit, a part of an item counted whole.
  std::int32_t MaxUse() const;
  // The item use dialog's confirm: the warning when the buff would outlast the window, else the
  // plain confirmation; both end in the item use request.
  void SendReq(const std::string& itemUid, std::int32_t itemId, std::int32_t num, std::int32_t selectItemID);
  platform::Task<> ClickUse();

  platform::Controller* _state = nullptr;
  item::UnitItem* _item = nullptr;
  platform::GButton* _goBtn = nullptr;
  platform::GButton* _useBtn = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _desc = nullptr;
  // The buff item; its Item row is looked up on each use, so a reload of the item table between
  // the drawing and a tap is read afresh (and a row it took away does nothing).
  std::int32_t _itemId = 0;
  std::int32_t _curBuffId = 0;
  const config::Item* Cfg() const;
  std::string _itemDesc;
};

class LodeBuffDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "LodeBuffDialog";
  std::string BindClassName() const override { return "LodeBuffDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  // Forgets a use still waiting for its buff: a later opening must not take an unrelated change
  // of the buff for that use's success.
  void OnClose() override { pendingUse.reset(); }
  void OnClickMask() override { Close(); }
  void Show();

  // A use sent and its buff end before it: "UseSuccess" shows when a contest push changes the buff
  // while this screen is open.
  static inline std::optional<std::pair<std::int32_t, std::int64_t>> pendingUse;

  platform::Controller* _state = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _Num = nullptr;
  platform::GList* _list = nullptr;
  item::UnitItem* _item = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _Time;
  std::int32_t BuffId = 0;
  std::int64_t endTime = 0;
};

}  // namespace contest
