// The screens of the server-wide red packets: the packet that drops onto the screen and is
// grabbable after two seconds (RegionRedPacketDownDialog), the grab result
// (RegionGetRedPacketDialog with its RegionGetRedPacketItem cells), the list of grabbable
// packets (RegionRedPacketListDialog with the header RegionRedPacketPlayer and the cells
// RegionRedPacketListItem), the send screen of an owned packet item
// (RegionSendRedPacketDialog) and the main screen's small widget (Unit_RegionRedPacketShow).
// They read RegionRedPacketData and send through RegionRedPacketHelper.
//
//   ui::UIHelper::OpenDialog<social::RegionRedPacketListDialog>("RegionRedPacketListDialog").Forget();
//   widget->SetInfo(packets.front(), static_cast<int>(packets.size()));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hero/ui/HeroScreenCells.h"
#include "net/messages/regionredpacket.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "social/redpacket/RegionRedPacketData.h"
#include "ui/UIDialog.h"

namespace widget {
// A forward declaration is enough for the shared_ptr members below, because a shared_ptr fixes its
// deleter when it is created. The source that creates or uses one needs the full type.
class TimeFieldCountDown;
class MoneyResWidget;
}  // namespace widget

namespace social {

class UnitHead;

// "MaxNum" with (count, total): a count against its total.
std::string RedPacketCountText(std::int64_t count, std::int64_t total);

// Opening this screen does not tell it which packet it shows. The opener has to call SetInfo
// afterwards, which it can do through IRedPacketInfoView without knowing this class.
class RegionRedPacketDownDialog : public ui::UIDialog, public IRedPacketInfoView {
 public:
  static constexpr const char* DialogName = "RegionRedPacketDownDialog";
  // Milliseconds. RedPacketScreensTest steps to 1.5 s and then past 2 s around this value, so a
  // change here needs new frame counts there.
  static constexpr std::int64_t GrabDelayMs = 2000;
  void InitComponent() override;
  void OnOpen() override;
  // Left empty so that a tap beside the packet does nothing, while the list and send screens close
  // on such a tap.
  void OnClickMask() override {}
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RegionRedPacketDownDialog"; }
  void SetInfo(const pbproto::RegionRedPacketInfo& info) override;
  // Two quick taps must end in a single RegionPacketRequest, and the screen is gone afterwards.
  void OnGrab();

  platform::GRichTextField* _playName = nullptr;
  UnitHead* _player = nullptr;
  // Page 0 while the grab is held back, page 1 once the delay has passed.
  platform::Controller* _state = nullptr;
  platform::GObject* _bgGraph = nullptr;
  // Empty until SetInfo. It holds a value and not a pointer into RegionRedPacketData::infolist,
  // whose elements move or vanish when a notify arrives.
  std::optional<pbproto::RegionRedPacketInfo> redPacketInfo;
  bool isCanGet = false;
};

class RegionGetRedPacketItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://RegionRedPacket/RegionGetRedPacketItem";
  static void Register();
  // The cell is both the component that holds the children and the IBindable that names them, so
  // it passes itself twice. The pointers below are null until this has run.
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RegionGetRedPacketItem"; }
  const char* TypeName() const override { return "RegionGetRedPacketItem"; }
  void SetInfo(const pbproto::RegionRedPacketDrawPlayer& info);

  // Shows the PlayerName of the draw, whatever the field's name suggests: a draw by "Dan" puts
  // "Dan" here.
  platform::GTextField* _tribeName = nullptr;
  platform::GTextField* _num = nullptr;
  UnitHead* _rolehead = nullptr;
};

class RegionGetRedPacketDialog : public ui::UIDialog, public IRedPacketUidView {
 public:
  static constexpr const char* DialogName = "RegionGetRedPacketDialog";
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  // The diamonds fly from the packet's icon into the currency bar.
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RegionGetRedPacketDialog"; }
  // Takes only the uid, so the packet must be in RegionRedPacketData for its counts to be found.
  void SetRedPacketUID(const std::string& uid) override;
  void Refresh();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _getTxt = nullptr;
  // The packet's wave against the row's Wave: Index 1 of Wave 3 reads "1/3".
  platform::GTextField* _countTxt = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _getNum = nullptr;
  // Draws so far against the row's Max plus the packet's ExtraCount: two draws with Max 10 and 2
  // extra read "2/12".
  platform::GTextField* _peoplenum = nullptr;
  // The total after the slash is the row's Num plus the packet's ExtraValue, so 500 and 50 give
  // "/550".
  platform::GTextField* _num = nullptr;
  // Shows the row's Name, such as "Small", not its Type.
  platform::GTextField* _type = nullptr;
  // One cell for each draw, in the order of the packet's drawList.
  platform::GList* _playerList = nullptr;
  UnitHead* _rolehead = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GLoader* _topicon = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::optional<pbproto::RegionRedPacketInfo> redPacketInfo;
  std::vector<pbproto::RegionRedPacketDrawPlayer> redPacketDrawPlayers;
  // A uid stays usable across notifies, unlike the pointer that GetRegionRedPacketInfoByUid
  // returns into infolist.
  std::string redUid;
};

// The first packet of the list screen.
class RegionRedPacketPlayer : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://RegionRedPacket/RegionRedPacketPlayer";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RegionRedPacketPlayer"; }
  const char* TypeName() const override { return "RegionRedPacketPlayer"; }
  void SetInfo(const pbproto::RegionRedPacketInfo& info);
  void Step();

  UnitHead* _head = nullptr;
  platform::GTextField* _playerName = nullptr;
  // Current wave against the row's Wave, for example "1/3".
  platform::GTextField* _times = nullptr;
  // The player's own grabs against the row's DrawMax: "0/2" before the first grab.
  platform::GTextField* _canTxt = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  std::optional<pbproto::RegionRedPacketInfo> redPacketInfo;
};

class RegionRedPacketListItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://RegionRedPacket/RegionRedPacketListItem";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RegionRedPacketListItem"; }
  const char* TypeName() const override { return "RegionRedPacketListItem"; }
  void SetInfo(const pbproto::RegionRedPacketInfo& info);
  void Step();

  platform::GTextField* _playerName = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
};

class RegionRedPacketListDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "RegionRedPacketListDialog";
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  // Fills the screen from the packets already held, since no notify has to follow the opening.
  void OnOpen() override { Refresh(); }
  // An open screen follows the packet list: new packets appear as cells, and the screen closes
  // when no packet is left.
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RegionRedPacketListDialog"; }
  void Refresh();

  platform::GComponent* _widget = nullptr;
  platform::GObject* _bgClick = nullptr;
  RegionRedPacketPlayer* _playerInfo = nullptr;
  platform::GList* _listPlayer = nullptr;
  // Includes the header's packet, so it is one longer than the cell list: three packets give two
  // cells.
  std::vector<pbproto::RegionRedPacketInfo> infolist;
};

// The bag hands it the held packet's item id through hero::IIdAssignDialog, as it does the
// new-year kind.
class RegionSendRedPacketDialog : public ui::UIDialog, public hero::IIdAssignDialog {
 public:
  static constexpr const char* DialogName = "RegionSendRedPacketDialog";
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RegionSendRedPacketDialog"; }
  // Takes a config id and finds the held item for it: 501 leads to the uid of the bag item whose
  // ItemID is 501. An expired item closes the screen.
  void Assign(std::int32_t itemId) override;
  void Refresh();

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GButton* _btnSend = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  // The ItemUid of the bag item, not the Uid of a live packet.
  std::string redPacketUid;
  std::int32_t redPacketId = 0;
};

// The main screen's and the battle HUD's red-packet widget.
class Unit_RegionRedPacketShow : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://RegionRedPacket/Unit_RegionRedPacketShow";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Unit_RegionRedPacketShow"; }
  const char* TypeName() const override { return "Unit_RegionRedPacketShow"; }
  // The count is passed separately because info is only the one packet shown, while the number
  // covers the whole list.
  void SetInfo(const pbproto::RegionRedPacketInfo& info, int count);
  void Step();

  platform::GTextField* _count = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
};

// Call it before a dialog of this package is built. Otherwise cells are not created as the classes
// above, and casts to them give null.
void RegisterRedPacketParts();

}  // namespace social
