// The other world-map report screens the mailbox opens with the tapped model: the scout
// report (SlgMailScoutDialog) and the first-occupation rankings (SlgMailFirstOccupyDialog),
// both fetched from the server on opening, and the lists of every collection mail
// (SlgMailCollectListDialog) and every castle-combat mail (SlgMailAttackListDialog), newest
// first. A position shown moves the world map to its tile and closes the mail screens.
//
//   ui::UIHelper::OpenDialog<ui::UIDialog>("SlgMailScoutDialog", std::shared_ptr<social::MailModel>(mail)).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ObservableBinder.h"
#include "net/messages/mail.pb.h"
#include "net/messages/slgscout.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "social/mail/MailModel.h"
#include "social/mail/MailTemplateText.h"
#include "social/mail/SlgMailBattleScreens.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace widget {
// Declarations are enough for this class and the ones below, because the header holds them only
// through pointers. Code that calls their methods has to include their own headers.
class TimeFieldCountDown;
}
namespace worldmap {
class SlgCastleModel;
}

namespace social {

class MailData2;
class UnitHead;

// Registers the component classes of every report screen's cells.
void RegisterMailReportParts();

// Has two phases: OnOpen works from the mail alone, and ShowDetail fills the rest when the record
// arrives. Code that runs between the two has to expect an empty _info.
class SlgMailScoutDialog : public SlgMailModelDialog<SlgMailScoutModel> {
 public:
  static constexpr const char* DialogName = "SlgMailScoutDialog";

  // One resource the target can lose: the item's name and icon, and the amount.
  class RobLimitItem : public platform::GComponent, public ui::IBindable {
   public:
    // The address Register ties to this class; the dialog sets the same constant as the list's
    // default item, which is how its rows come to be of this type.
    static constexpr const char* ComponentUrl = "ui://Mail/SlgMailRobLimitItem";
    static void Register();
    void ConstructFromResource() override;
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "SlgMailScoutDialog.RobLimitItem"; }
    const char* TypeName() const override { return "SlgMailScoutDialog.RobLimitItem"; }
    void Assign(const pbproto::SlgRobLimitInfo& info);

    platform::GTextField* _name = nullptr;
    platform::GTextField* _value = nullptr;
    platform::GLoader* _itemIcon = nullptr;
    // Fills the name into the wording that _name carries, instead of replacing the whole text.
    MailTemplateText _nameText;
  };

  // One defending team: its player, soldiers, power and heroes.
  class MemberItem : public platform::GComponent, public ui::IBindable {
   public:
    static constexpr const char* ComponentUrl = "ui://Mail/SlgMailScoutMemberItem";
    static void Register();
    void ConstructFromResource() override;
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "SlgMailScoutDialog.MemberItem"; }
    const char* TypeName() const override { return "SlgMailScoutDialog.MemberItem"; }
    void Assign(const pbproto::SLGScoutMember& info);

    platform::GTextField* _playerName = nullptr;
    platform::GTextField* _soliderNum = nullptr;
    platform::GTextField* _power = nullptr;
    platform::GList* _heroList = nullptr;
    platform::GButton* _btnInfo = nullptr;
    // The cell's own copy of the member, empty until the first Assign. The info button and the
    // hero rows read it long after the call has returned.
    std::optional<pbproto::SLGScoutMember> _info;
    MailTemplateText _soliderNumText;
  };

  // Makes sure the item table is loaded, which the loot cells rely on.
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return DialogName; }
  void InitComponent() override;
  void OnOpen() override;

  void Refresh() override;
  // Receives the fetched record. It ignores the call when the dialog is already closed, and may
  // otherwise run again, replacing what is shown.
  void ShowDetail(const pbproto::SlgMailScoutNotify& info);
  void OnClickPos();

  platform::GComponent* _widget = nullptr;
  // Counts down to the mail's expiry time, set by Refresh.
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  // Filled only when the target is a player; a castle target uses _castleLoader instead.
  UnitHead* _playerHead = nullptr;
  platform::GTextField* _playerName = nullptr;
  platform::GRichTextField* _pos = nullptr;
  platform::GList* _robLimitList = nullptr;
  platform::GList* _membersList = nullptr;
  platform::GLoader3D* _castleLoader = nullptr;
  // Page 0 shows a castle target and page 1 a player.
  platform::Controller* _state = nullptr;
  // Page 1 when the record lists no members, page 0 otherwise; _robLimitState does the same for
  // the loot limits.
  platform::Controller* _membersState = nullptr;
  platform::Controller* _robLimitState = nullptr;
  platform::GButton* _btnDelete = nullptr;
  platform::GButton* _backBtn = nullptr;
  // Empty until ShowDetail accepts a record. The list renderers and the position tap test it
  // before use.
  std::optional<pbproto::SlgMailScoutNotify> _info;
};

// One collection mail: the resource, its amount, where and when.
class SlgMailCollectItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Mail/SlgMailCollectItem";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgMailCollectItem"; }
  const char* TypeName() const override { return "SlgMailCollectItem"; }
  // Overwrites every shown value and the stored tile, so a cell can be given another mail at any
  // time.
  void Assign(const SlgMailCollectModel& mail);
  void OnClickPos();

  platform::GTextField* _name = nullptr;
  platform::GTextField* _resNum = nullptr;
  platform::GRichTextField* _pos = nullptr;
  platform::GTextField* _day = nullptr;
  platform::GTextField* _time = nullptr;
  platform::GLoader* _resIcon = nullptr;
  // Target of the position link. Values below 1, such as the initial 0, mean there is nowhere to
  // go and make the link inert.
  std::int32_t tileIndex = 0;
};

// One castle-combat mail: the team, its damage, the camp, where and when.
class SlgMailAttackListItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Mail/SlgMailAttackListItem";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgMailAttackListItem"; }
  const char* TypeName() const override { return "SlgMailAttackListItem"; }
  void Assign(const SlgMailCastleCombatModel& mail);
  void OnClickPos();

  platform::GTextField* _name = nullptr;
  platform::GTextField* _value = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _day = nullptr;
  platform::GTextField* _time = nullptr;
  platform::GRichTextField* _pos = nullptr;
  // Same rule as in the collection cell: below 1 the link does nothing.
  std::int32_t tileIndex = 0;
};

// Every mail of one kind of the store, newest first, refreshed in the frame the store changed.
template <class Model, class Item>
class SlgMailKindListDialog : public ui::UIDialog {
 public:
  // Looks up the mail node; the dialog copes with getting none.
  SlgMailKindListDialog();
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override { RefreshList(); }
  // Polls the store's dirty flag instead of subscribing to it, so there is nothing to unsubscribe
  // on closing.
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  // Reads the store afresh each time and does not patch single rows, so added, removed and changed
  // mails take the same path.
  void RefreshList();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  // Not owned, and may be null.
  MailData2* _mailData = nullptr;
  // The mails in display order, row i being element i. Shared ownership keeps a mail alive for its
  // row after the store has dropped it, until the next rebuild.
  std::vector<std::shared_ptr<Model>> _mails;
};

// Adds only its name to the shared list behaviour. The name has to be its own, since the cells
// pass it on to have the right screen closed before a move.
class SlgMailCollectListDialog : public SlgMailKindListDialog<SlgMailCollectModel, SlgMailCollectItem> {
 public:
  static constexpr const char* DialogName = "SlgMailCollectListDialog";
  std::string BindClassName() const override { return DialogName; }
};

// The castle-combat counterpart, differing only in model, cell and name.
class SlgMailAttackListDialog : public SlgMailKindListDialog<SlgMailCastleCombatModel, SlgMailAttackListItem> {
 public:
  static constexpr const char* DialogName = "SlgMailAttackListDialog";
  std::string BindClassName() const override { return DialogName; }
};

// Joins two bases: one ties the dialog to its mail model, the other brings the reward list with
// its claim and delete buttons. The rewards come from the mail and show at once, the rankings only
// after the server has answered.
class SlgMailFirstOccupyDialog : public SlgMailModelDialog<SlgMailFirstOccupyModel>, public SlgMailRewardControls {
 public:
  static constexpr const char* DialogName = "SlgMailFirstOccupyDialog";

  // One ranking: rank, name and value per entry, by value (equal values: the earlier first).
  class UnitRankList : public platform::GComponent, public ui::IBindable {
   public:
    static constexpr const char* ComponentUrl = "ui://Mail/SlgMailUnitRankList";
    static void Register();
    void ConstructFromResource() override;
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "SlgMailFirstOccupyDialog.UnitRankList"; }
    const char* TypeName() const override { return "SlgMailFirstOccupyDialog.UnitRankList"; }
    // Sorts the list it is given in place and shows it.
    void Assign(std::vector<pbproto::SlgMailFirstOccupyRankUnitInfo>& infos);

    platform::GList* _list = nullptr;
    // Sorted copy that the rows are drawn from; the shown rank is the index plus one.
    std::vector<pbproto::SlgMailFirstOccupyRankUnitInfo> _infos;
  };

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return DialogName; }
  void InitComponent() override;
  // Can run more than once on the same dialog: the page of _c1 is chosen on the first run only,
  // while rewards and request are repeated each time.
  void OnOpen() override;

  void Refresh() override;
  // Asks the server for the rankings; the answer ends in ShowDetail.
  void RequestDetail();
  void ShowDetail(const pbproto::SlgMailFirstOccupyRankNotify& info);
  void OnClickPos();

  platform::GRichTextField* _pos = nullptr;
  // Page 1 when the player has no rank, page 0 when there is one; _myDefenseRankState follows the
  // same rule.
  platform::Controller* _mySoldierRankState = nullptr;
  platform::Controller* _myDefenseRankState = nullptr;
  platform::Controller* _c1 = nullptr;
  UnitRankList* _soldierRankList = nullptr;
  UnitRankList* _defenseRankList = nullptr;
  platform::GTextField* _mySoldierRank = nullptr;
  platform::GTextField* _myDefenseRank = nullptr;
  platform::GTextField* _castleName = nullptr;
  MailTemplateText _mySoldierRankText;
  MailTemplateText _myDefenseRankText;
  // Holds the rankings already sorted, because UnitRankList::Assign reorders the vectors it is
  // handed.
  std::optional<pbproto::SlgMailFirstOccupyRankNotify> _info;
  // Null until a record names a castle that the client's map data contains. While it is null the
  // position tap does nothing.
  std::shared_ptr<worldmap::SlgCastleModel> _castleModel;
  bool _opened = false;
};

}  // namespace social
