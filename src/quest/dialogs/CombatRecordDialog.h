// The list of the player's recent fights of one contest, newest first: opponent, server, win or
// loss, attacker or defender, time and a replay button. It asks for the records when assigned,
// marks new ones as read when it closes, and hands replays back to the screen that opened it; that
// screen adds its own per-record value and protection countdown through two callbacks.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<quest::CombatRecordDialog>("CombatRecordDialog");
//   dialog->Assign(pbproto::CombatType::Arena, [](auto& frame, auto& record) { Replay(frame); },
//                  [](auto& record, auto& row) { ShowScore(record, row); }, nullptr);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/combat.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
}
namespace social {
class UnitHead;
}
namespace widget {
class TimeFieldCountDown;
}

namespace quest {

class CombatRecordItemView;

using OnOpenCombat = std::function<void(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record)>;
using OnRecordValueRender = std::function<void(const pbproto::CombatRecordInfo& info, CombatRecordItemView& item)>;
using OnCountDownRender = std::function<void(const pbproto::CombatRecordInfo& info, widget::TimeFieldCountDown* time,
                                             platform::Controller* controller)>;

// One record row.
class CombatRecordItemView : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CombatRecordItemView"; }
  const char* TypeName() const override { return "CombatRecordItemView"; }

  void Assign(const pbproto::CombatRecordInfo& info, std::function<void(const pbproto::CombatRecordInfo&)> replayCallback,
              pbproto::CombatType combatType);
  void SetStyle(pbproto::CombatType type);
  void SetStyle(std::string_view pageName);
  virtual void SetBaseInfo(const pbproto::CombatRecordInfo& record);
  virtual void SetTime(std::int64_t time);
  void SetRecordRedDot();
  void SetRead();
  void OnClickReplay();
  void OnClickHead();
  // The per-frame step of the protection countdown.
  void StepTime();

  social::UnitHead* _head = nullptr;
  platform::GTextField* _serviceName = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _time = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _protectTime;
  platform::GButton* _btnReplay = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _ctrlCamp = nullptr;
  platform::Controller* _style = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::Controller* _protect = nullptr;
  pbproto::CombatType type{};
  std::optional<pbproto::CombatRecordInfo> _info;
  std::function<void(const pbproto::CombatRecordInfo&)> _replayCallback;
};

class CombatRecordDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "CombatRecordDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  // Asks for CombatRecordLength records.
  void Assign(pbproto::CombatType combatType, OnOpenCombat openCombat, OnRecordValueRender valueRender,
              OnCountDownRender timeRender);
  void Assign(pbproto::CombatType combatType, OnOpenCombat openCombat, OnRecordValueRender valueRender, int length,
              OnCountDownRender timeRender);
  void OnGetCombatRecord(const std::vector<pbproto::CombatRecordInfo>& list);
  void OnItemRenderer(int index, platform::GObject* item);
  virtual void OnItemRenderer(const pbproto::CombatRecordInfo& record, CombatRecordItemView& item);
  void OnClickReplay(const pbproto::CombatRecordInfo& record);
  // One read request with every new record's uid.
  void SetRead();

  platform::GList* _list = nullptr;
  platform::GButton* _btnClose = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _txtLength = nullptr;
  std::optional<std::vector<pbproto::CombatRecordInfo>> _listData;
  OnOpenCombat _openCombat;
  OnRecordValueRender _valueRender;
  OnCountDownRender _timeRender;
  pbproto::CombatType type{};
};

}  // namespace quest
