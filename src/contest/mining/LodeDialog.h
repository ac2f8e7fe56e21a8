// The mining contest's main screen: the map of every mine slot placed by mine quality (LodeList of
// LodeItem cells), the contest's times and today's play window, the output buff (BuffBtn) and the
// entries to the contest's other screens. It asks for the contest's state on open and redraws
// whenever LodeData changes or the clan's mine marks change. Its endHour, the last hour of today's
// play window, is what LodeHelper::EndHour reads while it is open.
//
//   ui::UIHelper::OpenDialog<contest::LodeDialog>(contest::LodeDialog::DialogName).Forget();
//   std::int32_t last = contest::LodeHelper::EndHour();   // the open screen's endHour, else 24
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/SystemGift.h"
#include "contest/mining/MiningSlot.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget
namespace clan {
class ClanFlag;
}
namespace social {
class ChatShowWarp;
}

namespace contest {

class LodeData;

// One mine slot on the map: its look, the player's own pit, the dominant clan, the pits held and
// the clan's mark; a tap opens the slot's pits (inside the play window).
class LodeItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Lode/LodeItem";
  static void Register(const std::string& url = ComponentUrl);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "LodeItem"; }
  const char* TypeName() const override { return "LodeItem"; }

  // A slot whose mine has no row in the current season leaves the cell as it was.
  void Assign(const MiningSlot& data);
  void SetIndex(std::int32_t index);

  platform::Controller* _me = nullptr;
  platform::Controller* _type = nullptr;
  platform::Controller* _clan = nullptr;
  platform::Controller* _mark = nullptr;
  std::shared_ptr<clan::ClanFlag> _flag;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _number = nullptr;
  std::int32_t Id = 0;
  std::int32_t Slot = 0;
};

// The map: the quality-5 mine's first slot, the quality-4 mine's first two, the quality-2 and 3
// slots and the quality-1 slots in two lists, numbered in that order, over background cells.
class LodeList : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Lode/LodeList";
  static constexpr const char* BgUrl = "ui://Lode/bg2";
  static void Register(const std::string& url = ComponentUrl);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "LodeList"; }
  const char* TypeName() const override { return "LodeList"; }

  void Assign(const std::map<std::int32_t, std::vector<MiningSlot>>& infos);

  platform::GComponent* _slotbg = nullptr;
  LodeItem* _icon1 = nullptr;
  std::array<LodeItem*, 2> _icon2{};
  platform::GList* _type3list = nullptr;
  platform::GList* _type4list = nullptr;
  std::vector<MiningSlot> Qua3;
  std::vector<MiningSlot> Qua1_2;
  std::int32_t Qua3IndexStart = 0;
  std::int32_t Qua4IndexStart = 0;
  const float basePosX = 0, basePosY = 1342;
  const float oneSizeX = 900, oneSizeY = 1179;
  std::map<std::int32_t, platform::GObject*> _BgCell;

 private:
  void PlaceBackground();
};

// The output buff button: the active buff's rate and its countdown, or the text "buff".
class BuffBtn : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  std::string BindClassName() const override { return "BuffBtn"; }
  void Assign(const LodeData& data);

  std::shared_ptr<widget::TimeFieldCountDown> _title;
  platform::GTextField* _text = nullptr;
  platform::Controller* _state = nullptr;
};

class LodeDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "LodeDialog";

  std::string BindClassName() const override { return "LodeDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  // Closes the contest's child screens, then shows again.
  void Refresh();
  void CloseTip();
  void Show();

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _award = nullptr;
  platform::GButton* _rank = nullptr;
  platform::GButton* _shop = nullptr;
  platform::GButton* _serverbtn = nullptr;
  platform::GButton* _groupBtn = nullptr;
  platform::GButton* _rule = nullptr;
  platform::GButton* _helpBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _gift;
  std::shared_ptr<widget::ButtonWithRedDot> _record;
  std::shared_ptr<widget::ButtonWithRedDot> _group;
  platform::Controller* _state = nullptr;
  platform::Controller* _page = nullptr;
  LodeList* _slot = nullptr;
  std::shared_ptr<BuffBtn> _buff;
  std::shared_ptr<social::ChatShowWarp> _chatItem;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  std::shared_ptr<widget::TimeFieldCountDown> _time2;
  std::shared_ptr<widget::TimeFieldCountDown> _dayTime;
  platform::GTextField* _time1 = nullptr;
  platform::GTextField* _showtime = nullptr;
  platform::GTextField* _playtime = nullptr;

  LodeData* _data = nullptr;
  // The last hour of today's play window (24 until the first Show).
  std::int32_t endHour = 24;
  std::map<std::int32_t, std::vector<MiningSlot>> infos;
  std::vector<const config::SystemGift*> _giftTable;

 private:
  void SetFirstLineUp();
  void SetChat();
  void ShowRedDots();
  platform::Task<> OpenRecords();
  platform::Task<> OpenGroup();
  platform::Task<> OpenAwards();
  platform::Task<> OpenRanks();
};

}  // namespace contest
