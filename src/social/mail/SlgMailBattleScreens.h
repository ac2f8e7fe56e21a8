// The world-map battle report opened from the mailbox with its SlgMailBattleModel: the
// mail's countdown and rewards at once, and, when the detail the screen asks for arrives,
// the two sides with their losses, the result and the rounds. A round opens the attribute
// comparison of two heroes, the fight's statistics or its replay.
//
//   ui::UIHelper::OpenDialog<ui::UIDialog>("SlgMailBattleReportDialog", std::shared_ptr<social::MailModel>(mail)).Forget();
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ObservableBinder.h"
#include "net/messages/mail.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "social/mail/MailChannel.h"
#include "social/mail/MailModel.h"
#include "social/mail/MailTemplateText.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"
#include "widget/PopupWindow.h"

namespace pbproto {
class ISlgSoldierListPlayerInfo;
}
namespace widget {
class TimeFieldCountDown;
}

namespace social {

class MailData2;
class UnitHead;

// What the report screens use of the world-map screens (filled where those live).
struct MailReportScreens {
  // Opens the soldier list of several players (SlgOtherSoldierListDialog) and fills it with
  // them; the players outlive the list's screen. Empty: nothing opens.
  static inline std::function<void(std::vector<const pbproto::ISlgSoldierListPlayerInfo*> players)> openOtherSoldierList;
  // Shows the reward cell i of the items (claimed while `read`).
  static void RenderReward(platform::GObject* cell, const std::vector<pbproto::MailAttachmentInfo>& items, int i, bool read);
  // The default agent's mail node; null without an agent.
  static MailData2* Node();
  // The mail's request through its own channel.
  static void Send(MailData2* data, const MailModel* mail, pbproto::MailRequestType type);
  // Claims the attachments when the hero bag takes them.
  static void Claim(MailData2* data, const MailModel* mail);
  // The world-map mail channel of the node; null without one.
  static SlgMailChannel* Channel(MailData2* data);
};

// A report screen opened with its mail: the model (of kind Model), bound with Refresh as its
// observer, the mail node, and the delete that closes the screen.
template <class Model>
class SlgMailModelDialog : public ui::UIDialog {
 public:
  SlgMailModelDialog() : _mailData(MailReportScreens::Node()) {}
  void OnCreate(const Args& args) override {
    if (const auto* mail = std::any_cast<std::shared_ptr<MailModel>>(&args)) SetMail(*mail);
  }
  void OnClose() override { _binder.Clear(); }
  void OnClickMask() override { Close(); }
  virtual void Refresh() = 0;

  void SetMail(std::shared_ptr<MailModel> mail) {
    if (_mail) _binder.Unbind(_mail.get());
    _mail = std::dynamic_pointer_cast<Model>(mail);
    if (_mail) _binder.Bind(_mail.get(), core::Observer::Bind<&SlgMailModelDialog::OnModelChanged>(this));
  }
  void OnClaim() { MailReportScreens::Claim(_mailData, _mail.get()); }
  void OnDelete() {
    MailReportScreens::Send(_mailData, _mail.get(), pbproto::MailRequestType::MailReqDelete);
    Close();
  }
  // The screen opened again with another mail: as at its first opening.
  void ReOpen(const Args& args) override {
    OnCreate(args);
    this->OnOpen();
  }

  MailData2* _mailData = nullptr;
  std::shared_ptr<Model> _mail;
  core::ObservableBinder _binder;

 protected:
  // Asks the mail's record through `request`; the answer reaches Self::ShowDetail while the
  // screen lives.
  template <class Self, class Info>
  void RequestRecord(void (SlgMailChannel::*request)(const std::string&, std::function<void(const Info&)>,
                                                     std::weak_ptr<const void>)) {
    SlgMailChannel* channel = MailReportScreens::Channel(_mailData);
    if (!_mail || !channel) return;
    std::weak_ptr<ui::UIDialog> self = this->weak_from_this();
    (channel->*request)(
        _mail->RecordUid(),
        [self](const Info& info) {
          if (auto dialog = std::dynamic_pointer_cast<Self>(self.lock())) dialog->ShowDetail(info);
        },
        self);
  }

 private:
  void OnModelChanged() { Refresh(); }
};

// What the world-map reports with rewards share: the mail's expiry countdown, the claim, delete
// and back buttons, and the reward list with the "isReward" (claimed) and "state" pages of the
// screen's widget.
class SlgMailRewardControls {
 public:
  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GButton* _deleteBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::Controller* _isReward = nullptr;
  platform::Controller* _state = nullptr;
  platform::GList* _awardList = nullptr;
  std::vector<pbproto::MailAttachmentInfo> _items;

 protected:
  // "_widget", "_time", "_deleteBtn", "_okBtn", "_backBtn" and "_awardList".
  void DescribeRewardFields(ui::BindFieldList& f);
  // The pages, the countdown's format, the buttons' taps and the reward cells (claimed once
  // `read` says so).
  void InitRewardControls(std::function<void()> back, std::function<void()> claim, std::function<void()> remove,
                          std::function<bool()> read);
  // The mail's countdown and rewards; "state" shows `pageWithoutRewards` when it has none, else the other page.
  void ShowRewards(const MailModel& mail, int pageWithoutRewards);
};

// The mail screens a move of the world map leaves: the mailbox and the screen named.
void CloseMailScreensForMove(std::string_view screen);
// Moves the world map to the tile (not awaited).
void MoveWorldTo(std::int32_t tileIndex);

// One player of a round: the name, the force, the heroes and who won.
class SlgMailBattlePlayerItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Mail/SlgMailBattlePlayerItem";
  static void Register();
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgMailBattlePlayerItem"; }
  const char* TypeName() const override { return "SlgMailBattlePlayerItem"; }

  void Assign(const pbproto::SlgMailCombatLogPlayerInfo* info, const std::string& winner);

  platform::GTextField* _name = nullptr;
  platform::GTextField* _force = nullptr;
  platform::GList* _heroList = nullptr;
  platform::Controller* _results = nullptr;
  std::vector<pbproto::SlgMailCombatLogHeroInfo> _heroes;
};

// One round: its number, both players and the attribute, statistics and replay buttons.
class SlgMailBattleRoundItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Mail/SlgMailBattleRoundItem";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgMailBattleRoundItem"; }
  const char* TypeName() const override { return "SlgMailBattleRoundItem"; }

  void Assign(const pbproto::SlgMailCombatLogRoundInfo* info, bool isAttack);
  void OnReplay();
  void OnStat();
  void OnAttr();

  platform::GTextField* _title = nullptr;
  platform::GButton* _btnAttr = nullptr;
  platform::GButton* _btnStat = nullptr;
  platform::GButton* _btnReplay = nullptr;
  SlgMailBattlePlayerItem* _self = nullptr;
  SlgMailBattlePlayerItem* _oppo = nullptr;
  std::optional<pbproto::SlgMailCombatLogRoundInfo> _info;
  bool _isAttack = false;
  MailTemplateText _titleText;
};

// One side of the fight: head, name, team size, soldiers, position link and six numbers.
class SlgMailBattleItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Mail/SlgMailBattleItem";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgMailBattleItem"; }
  const char* TypeName() const override { return "SlgMailBattleItem"; }

  void Assign(const std::vector<pbproto::SlgMailCombatLogRoundInfo>& roundList, const pbproto::SlgMailCombatRecordInfo* info,
              bool isAttacker, const std::array<std::int32_t, 6>& attrs, std::int32_t tileIndex);
  void SetIsWin(bool isWin);
  void OnClickPos();
  void OnInfo();

  UnitHead* _player = nullptr;
  platform::GTextField* _team = nullptr;
  platform::GTextField* _playerName = nullptr;
  platform::GTextField* _fight = nullptr;
  platform::GRichTextField* _pos = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _btnInfo = nullptr;
  platform::Controller* _win = nullptr;
  platform::Controller* _state = nullptr;
  std::array<std::int32_t, 6> _attrs{};
  std::optional<pbproto::SlgMailCombatRecordInfo> _info;
  std::vector<pbproto::SlgMailCombatLogRoundInfo> _roundList;
  std::vector<pbproto::SlgMailCombatLogPlayerInfo> _players;
  bool _isSelf = false;
  bool _isAttacker = false;
  std::int32_t tileIndex = 0;
  MailTemplateText _teamText;
};

class SlgMailBattleReportDialog : public SlgMailModelDialog<SlgMailBattleModel>, public SlgMailRewardControls {
 public:
  static constexpr const char* DialogName = "SlgMailBattleReportDialog";

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return DialogName; }
  void InitComponent() override;
  void OnOpen() override;

  void Refresh() override;
  void RequestDetail();
  void ShowDetail(const SlgMailBattleReportInfo& info);

  SlgMailBattleItem* _left = nullptr;
  SlgMailBattleItem* _right = nullptr;
  platform::Controller* _results = nullptr;
  platform::GComponent* _rounds = nullptr;
  platform::GList* _roundsList = nullptr;
  float _defaultRoundsHeight = 0;
  float _defaultRoundsListHeight = 0;
  std::optional<SlgMailBattleReportInfo> _info;
};

// Two heroes of a round side by side, attribute by attribute; each side's hero can be switched.
class SlgMailAttributeDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "SlgMailAttributeDialog";

  class HeroItem : public ui::UIObjectWrap<platform::GComponent> {
   public:
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "SlgMailAttributeDialog.HeroItem"; }
    void Show(const pbproto::SlgMailCombatLogPlayerInfo* player, const pbproto::SlgMailCombatLogHeroInfo* hero);

    platform::GTextField* _playerName = nullptr;
    platform::GTextField* _heroName = nullptr;
    platform::GObject* _heroHead = nullptr;
    platform::GButton* btnReplace = nullptr;
  };

  // The heroes of one side to pick from.
  class SwitchPanel : public widget::PopupWindow, public ui::IBindable {
   public:
    static constexpr const char* ComponentUrl = "ui://Mail/SlgMailSwitchPanel";
    static void Register();
    void ConstructFromResource() override;
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "SlgMailAttributeDialog.SwitchPanel"; }
    const char* TypeName() const override { return "SlgMailAttributeDialog.SwitchPanel"; }
    void Show(const pbproto::SlgMailCombatLogPlayerInfo* player);
    void Pick(int index);

    platform::GList* _heroList = nullptr;
    const pbproto::SlgMailCombatLogPlayerInfo* _playerInfo = nullptr;
    std::function<void(const pbproto::SlgMailCombatLogHeroInfo*)> _onSwitch;
  };

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return DialogName; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(const pbproto::SlgMailCombatLogPlayerInfo* selfInfo, const pbproto::SlgMailCombatLogPlayerInfo* oppoInfo);
  void SwitchSelfHero(const pbproto::SlgMailCombatLogHeroInfo* hero);
  void SwitchOppoHero(const pbproto::SlgMailCombatLogHeroInfo* hero);
  void OpenSwitch(bool self);
  void Refresh();
  // The row of attribute `type`: its name and both values.
  void RenderAttr(platform::GObject* cell, std::int32_t type, bool added);

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<HeroItem> _selfHero;
  std::shared_ptr<HeroItem> _oppoHero;
  platform::GComponent* _attrComp = nullptr;
  platform::GComponent* _addAttrComp = nullptr;
  platform::GList* _attrList = nullptr;
  platform::GList* _addAttrList = nullptr;
  platform::Controller* _tip = nullptr;
  SwitchPanel* _switchPanel = nullptr;
  // Copies of the round's two entries, held while the screen is open.
  std::optional<pbproto::SlgMailCombatLogPlayerInfo> _selfInfo;
  std::optional<pbproto::SlgMailCombatLogPlayerInfo> _oppoInfo;
  const pbproto::SlgMailCombatLogHeroInfo* _selfHeroInfo = nullptr;
  const pbproto::SlgMailCombatLogHeroInfo* _oppoHeroInfo = nullptr;
  std::vector<std::int32_t> _attrs;
  std::vector<std::int32_t> _addAttrs;
};

}  // namespace social
