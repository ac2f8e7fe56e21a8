/*
 * Turns a battle mail and its combat record into screen contents, and wires the taps that lead on
 * from them. The report dialog shows the mail's rewards first, then asks for the record;
 * ShowDetail stores a copy and hands it down to the two side items and, through the list renderer,
 * to the round items. Each level keeps its own copy, because renderers and button taps read it
 * after Assign has returned. Fields must be bound before templates, taps or renderers are set up,
 * and the data a renderer reads must be stored before its list gets its item count.
 */
#include "social/mail/SlgMailBattleScreens.h"

#include <algorithm>
#include <set>

#include "config/AttributeTextTable.h"
#include "config/HeroTable.h"
#include "core/GameAgentBase.h"
#include "item/ItemHelper.h"
#include "item/UnitRewardItem.h"
#include "net/messages/DataExtensions.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "replay/CombatData.h"
#include "replay/CombatProviders.h"
#include "replay/ui/CombatStatDialog.h"
#include "social/mail/MailControls.h"
#include "social/mail/MailData2.h"
#include "social/mail/MailScreens.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"
#include "worldmap/world/SlgWorldHelper.h"

namespace social {

namespace detail_SlgMailBattleScreens {

constexpr const char* kLinkColor = "#2CB43C";

// Without an agent the uid is empty, and callers compare it like any other id.
std::string PlayerUid() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<player::PlayerData>().GetPlayerUID() : std::string();
}

// Both entries are taken by value because the coroutine may suspend while the dialog opens;
// references could outlive the caller's data. Passing pointers to these parameters is enough,
// since the dialog's Assign makes copies.
platform::Task<void> OpenAttributes(pbproto::SlgMailCombatLogPlayerInfo self, pbproto::SlgMailCombatLogPlayerInfo oppo) {
  auto dialog = co_await ui::UIHelper::OpenDialog<SlgMailAttributeDialog>(SlgMailAttributeDialog::DialogName);
  if (dialog) dialog->Assign(&self, &oppo);
}

// By value for the same reason as OpenAttributes. The dialog is opened by name as a plain
// UIDialog, so the cast decides whether there is a statistics screen to fill.
platform::Task<void> OpenStat(pbproto::CombatFrameInfo info, pbproto::CombatRecordInfo record) {
  auto dialog = co_await ui::UIHelper::OpenDialog<ui::UIDialog>("PvpCombatStatDialog");
  if (auto* stat = dynamic_cast<replay::PvpCombatStatDialog*>(dialog.get())) stat->Assign(info, record);
}

const config::AttributeText* AttrRow(std::int32_t type) { return config::AttributeTextTable::Instance().GetByType(type); }

// Empty both for a missing hero and for a hero without this attribute, which leaves the choice of
// a default to the caller.
std::optional<double> AttrOf(const pbproto::SlgMailCombatLogHeroInfo* hero, std::int32_t type, bool added) {
  if (!hero) return std::nullopt;
  const pbproto::AttributeInfo* a = pbproto::DataExtensions::GetAttrByType(added ? hero->AddAttributes : hero->Attributes, type);
  return a ? std::optional<double>(a->Value) : std::nullopt;
}

// The union of both heroes' attribute types, ascending and without duplicates, so that one row
// serves both sides. Types {3, 1} on one hero and {3, 7} on the other give 1, 3, 7. A null hero
// adds nothing; two null heroes give an empty list.
std::vector<std::int32_t> AttrTypes(const pbproto::SlgMailCombatLogHeroInfo* a, const pbproto::SlgMailCombatLogHeroInfo* b,
                                    bool added) {
  std::set<std::int32_t> types;
  for (const auto* hero : {a, b}) {
    if (!hero) continue;
    for (const pbproto::AttributeInfo& attr : added ? hero->AddAttributes : hero->Attributes) types.insert(attr.Type);
  }
  return {types.begin(), types.end()};
}

}  // namespace detail_SlgMailBattleScreens

using namespace detail_SlgMailBattleScreens;

void MailReportScreens::RenderReward(platform::GObject* cell, const std::vector<pbproto::MailAttachmentInfo>& items, int i,
                                     bool read) {
  // An index outside the items leaves the cell as it was.
  if (i >= 0 && i < static_cast<int>(items.size())) item::UnitRewardItem::Fill(cell, items[i].ItemID, items[i].Num, read);
}

MailData2* MailReportScreens::Node() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<MailData2>() : nullptr;
}

void MailReportScreens::Send(MailData2* data, const MailModel* mail, pbproto::MailRequestType type) {
  // The mail names its channel by key, so one call serves mails of different channels. With no
  // data, mail or channel, the request is silently dropped.
  IMailChannel* channel = data && mail ? data->GetChannel(mail->GetChannelKey()) : nullptr;
  if (channel) channel->Request(type, mail->MailUid());
}

void MailReportScreens::Claim(MailData2* data, const MailModel* mail) {
  // The bag check comes first, so no take request goes out when it refuses the attachments.
  if (mail && item::ItemHelper::CheckMailItemBoxHeroMax(mail->GetAttachments()))
    Send(data, mail, pbproto::MailRequestType::MailReqTake);
}

SlgMailChannel* MailReportScreens::Channel(MailData2* data) { return data ? data->GetChannel<SlgMailChannel>() : nullptr; }

// ---- SlgMailRewardControls ----

void SlgMailRewardControls::DescribeRewardFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_time", _time);
  f.Control("_deleteBtn", _deleteBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_awardList", _awardList, "GList");
}

void SlgMailRewardControls::InitRewardControls(std::function<void()> back, std::function<void()> claim,
                                               std::function<void()> remove, std::function<bool()> read) {
  // The controllers come from the bound widget, so this has to run after the fields are bound;
  // without a widget both stay null.
  if (_widget) {
    _isReward = _widget->GetController("isReward");
    _state = _widget->GetController("state");
  }
  if (_time) _time->SetBaseFormat("");
  mail_controls::Tap(_backBtn, std::move(back));
  mail_controls::Tap(_okBtn, std::move(claim));
  mail_controls::Tap(_deleteBtn, std::move(remove));
  if (_awardList) {
    // `read` is called each time a cell is drawn rather than once here, so a mail that becomes
    // read shows its rewards as claimed at the next redraw. The lambda holds `this` and reads
    // _items, which ShowRewards fills.
    _awardList->SetItemRenderer([this, read = std::move(read)](int i, platform::GObject* cell) {
      MailReportScreens::RenderReward(cell, _items, i, read && read());
    });
  }
}

void SlgMailRewardControls::ShowRewards(const MailModel& mail, int pageWithoutRewards) {
  if (_time) _time->SetEndTime(mail.ExpiredTime(), {});
  mail_controls::Page(_isReward, mail.IsRead() ? 1 : 0);
  // Stored before the item count is set, because the reward renderer looks its cells up in _items.
  _items = mail.GetAttachments();
  // The subtraction picks the other of two pages, so pageWithoutRewards must be 0 or 1. With 0, a
  // mail without attachments shows page 0 and one with attachments 1 - 0 = 1; with 1 the pages
  // swap.
  mail_controls::Page(_state, _items.empty() ? pageWithoutRewards : 1 - pageWithoutRewards);
  if (_awardList) _awardList->SetNumItems(static_cast<int>(_items.size()));
}

void CloseMailScreensForMove(std::string_view screen) {
  ui::UIHelper::CloseDialog(MailListDialog::DialogName);
  ui::UIHelper::CloseDialog(screen);
}

void MoveWorldTo(std::int32_t tileIndex) { worldmap::SlgWorldHelper::MoveTo(tileIndex).Forget(); }

// ---- SlgMailBattlePlayerItem ----

void SlgMailBattlePlayerItem::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<SlgMailBattlePlayerItem>(); });
}

void SlgMailBattlePlayerItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_force", _force, "GTextField");
  f.Control("_heroList", _heroList, "GList");
  f.Controller("_results", _results);
}

// Null info is a valid input: it empties the name, the force and the hero list and selects the
// page of a player who did not win.
void SlgMailBattlePlayerItem::Assign(const pbproto::SlgMailCombatLogPlayerInfo* info, const std::string& winner) {
  // Copied because the renderer below indexes _heroes whenever a cell is drawn, which may be after
  // the caller's info is gone.
  _heroes = info ? info->Heroes : std::vector<pbproto::SlgMailCombatLogHeroInfo>{};
  // Page 0 marks the winner, found by comparing ids; page 1 is everyone else.
  mail_controls::Page(_results, info && info->Pid == winner ? 0 : 1);
  mail_controls::Text(_name, info ? info->PlayerName : std::string());
  mail_controls::Text(_force, info ? player::UITextHelper::GetFight(info->Force) : std::string());
  if (!_heroList) return;
  _heroList->SetItemRenderer([this](int i, platform::GObject* cell) {
    if (i >= 0 && i < static_cast<int>(_heroes.size())) mail_controls::Hero(cell, mail_controls::Borrowed(_heroes[i]));
  });
  _heroList->SetNumItems(static_cast<int>(_heroes.size()));
}

// ---- SlgMailBattleRoundItem ----

void SlgMailBattleRoundItem::Register() {
  // The report's round list creates its cells from this URL and casts them to
  // SlgMailBattleRoundItem. Without the registration that cast would fail and the rounds would not
  // be filled.
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<SlgMailBattleRoundItem>(); });
}

void SlgMailBattleRoundItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_btnAttr", _btnAttr, "GButton");
  f.Control("_btnStat", _btnStat, "GButton");
  f.Control("_btnReplay", _btnReplay, "GButton");
  f.Control("_self", _self, "SlgMailBattlePlayerItem");
  f.Control("_oppo", _oppo, "SlgMailBattlePlayerItem");
}

void SlgMailBattleRoundItem::ConstructFromResource() {
  // Must come first: the template and the taps below use the fields that this call fills.
  ui::UIControlBinding::BindFields(this, this);
  // Reads the authored pattern while the field still holds it. After the first Rebuild the field
  // contains finished text, and binding then would lose the placeholder.
  _titleText.Bind(_title);
  mail_controls::Tap(_btnReplay, [this] { OnReplay(); });
  mail_controls::Tap(_btnStat, [this] { OnStat(); });
  mail_controls::Tap(_btnAttr, [this] { OnAttr(); });
}

void SlgMailBattleRoundItem::Assign(const pbproto::SlgMailCombatLogRoundInfo* info, bool isAttack) {
  _isAttack = isAttack;
  if (!info) {
    // Dropping the info also disables the three buttons, whose handlers return when it is empty.
    // The text and players already on show are left alone.
    _info.reset();
    return;
  }
  // Kept for the buttons, which need the combat's type and uid and both players long after this
  // call.
  _info = *info;
  // Fills {num} in the authored title: a pattern "R{num}" would read "R2" for round 2.
  _titleText.Set("num", std::to_string(info->Round));
  _titleText.Rebuild();
  // isAttack tells the lookup which of the round's two entries belongs to the player's side, so
  // the same round reads correctly for attacker and defender.
  if (_self) _self->Assign(pbproto::DataExtensions::GetSelfPlayerInfo(*_info, isAttack), info->Winner);
  if (_oppo) _oppo->Assign(pbproto::DataExtensions::GetOpponentPlayerInfo(*_info, isAttack), info->Winner);
}

void SlgMailBattleRoundItem::OnReplay() {
  if (!_info) return;
  // The callback captures nothing from this item, so the answer can still be used if the cell is
  // gone by the time it arrives.
  replay::CombatHelper::RequestReplay(_info->CombatType, _info->CombatUid,
                                      [](const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) {
                                        std::make_shared<replay::SlgCombatProvider>(info, record)->Enter().Forget();
                                      });
}

void SlgMailBattleRoundItem::OnStat() {
  if (!_info) return;
  // The same request as OnReplay, but the answer goes to the statistics dialog instead of being
  // played. It captures nothing from the item either.
  replay::CombatHelper::RequestReplay(
      _info->CombatType, _info->CombatUid,
      [](const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) { OpenStat(info, record).Forget(); });
}

void SlgMailBattleRoundItem::OnAttr() {
  if (!_info) return;
  const auto* self = pbproto::DataExtensions::GetSelfPlayerInfo(*_info, _isAttack);
  const auto* oppo = pbproto::DataExtensions::GetOpponentPlayerInfo(*_info, _isAttack);
  // A comparison needs both sides, so a missing entry opens nothing. The entries are passed by
  // value, which frees the dialog from this item's _info.
  if (self && oppo) OpenAttributes(*self, *oppo).Forget();
}

// ---- SlgMailBattleItem ----

void SlgMailBattleItem::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<SlgMailBattleItem>(); });
}

void SlgMailBattleItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_player", _player, "UnitHead");
  f.Control("_team", _team, "GTextField");
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_fight", _fight, "GTextField");
  f.Control("_pos", _pos, "GRichTextField");
  f.Control("_list", _list, "GList");
  f.Control("_btnInfo", _btnInfo, "GButton");
  f.Controller("_win", _win);
  f.Controller("_state", _state);
}

void SlgMailBattleItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Like the round's title, the pattern has to be read after the binding and before the first
  // Assign overwrites the field.
  _teamText.Bind(_team);
  if (_pos) _pos->OnClickLink().Add([this](platform::EventContext&) { OnClickPos(); });
  mail_controls::Tap(_btnInfo, [this] { OnInfo(); });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* comp = dynamic_cast<platform::GComponent*>(cell);
      // Cells of another type and indexes outside the six numbers are skipped.
      if (!comp || i < 0 || i >= static_cast<int>(_attrs.size())) return;
      if (auto* num = dynamic_cast<platform::GTextField*>(comp->GetChild("attrNum")))
        num->SetText(player::UITextHelper::GetFight(static_cast<std::int64_t>(_attrs[i])));
      // The page follows _isSelf, so Assign has to settle that flag before it sets the list's item
      // count.
      mail_controls::Page(comp->GetController("state"), _isSelf ? 0 : 1);
    });
  }
}

// Fills one side of the report. Rounds, numbers and role are stored even when info is null; in
// that case the visible fields stay as they are, and OnInfo does nothing.
void SlgMailBattleItem::Assign(const std::vector<pbproto::SlgMailCombatLogRoundInfo>& roundList,
                               const pbproto::SlgMailCombatRecordInfo* info, bool isAttacker,
                               const std::array<std::int32_t, 6>& attrs, std::int32_t tileIndex_) {
  _roundList = roundList;
  _attrs = attrs;
  _isAttacker = isAttacker;
  if (!info) {
    _info.reset();
    return;
  }
  _info = *info;
  const std::string me = PlayerUid();
  // The side counts as the player's own when the player's uid is anywhere in its PidList, not just
  // when it equals info->Pid. A member of a team led by someone else therefore still sees that
  // side as their own.
  _isSelf = std::find(info->PidList.begin(), info->PidList.end(), me) != info->PidList.end();
  // The team size is the number of ids in the list.
  _teamText.Set("num", std::to_string(info->PidList.size()));
  _teamText.Rebuild();
  if (_player) {
    _player->AssignMonsterOrPlayer(info->Decoration, true);
    _player->SetDefaultClick(info->Pid, info->RegionID);
  }
  mail_controls::Text(_playerName, info->Name);
  mail_controls::Text(_fight, player::UITextHelper::GetFight(static_cast<std::int64_t>(info->Soldier())));
  mail_controls::Page(_state, _isSelf ? 0 : 1);
  tileIndex = tileIndex_;
  // formatPos is a hook that may be unset; the link text is then built from an empty position.
  const std::string pos = MailWorldFacts::formatPos ? MailWorldFacts::formatPos(tileIndex) : std::string();
  if (_pos) _pos->SetText(player::UITextHelper::GetRichTextClickString(pos, kLinkColor));
  if (_list) _list->SetNumItems(static_cast<int>(_attrs.size()));
  // The soldier list shows the player's own entry of every round on the player's side, the
  // opponent's entry on the other.
  _players.clear();
  // Entries are copied one per round and not merged, so a player who fought in three rounds
  // appears three times. A round without an entry for this side is skipped.
  for (const auto& round : _roundList) {
    const auto* entry = _isSelf ? pbproto::DataExtensions::GetSelfPlayerInfo(round, _isAttacker)
                                : pbproto::DataExtensions::GetOpponentPlayerInfo(round, _isAttacker);
    if (entry) _players.push_back(*entry);
  }
}

void SlgMailBattleItem::SetIsWin(bool isWin) { mail_controls::Page(_win, isWin ? 0 : 1); }

void SlgMailBattleItem::OnClickPos() {
  // Tile indexes below 1, including the initial 0, count as no position, so the click neither
  // closes the mail screens nor moves the map.
  if (tileIndex < 1) return;
  CloseMailScreensForMove(SlgMailBattleReportDialog::DialogName);
  MoveWorldTo(tileIndex);
}

void SlgMailBattleItem::OnInfo() {
  if (!_info || !MailReportScreens::openOtherSoldierList) return;
  std::vector<const pbproto::ISlgSoldierListPlayerInfo*> players;
  // These pointers refer to the elements of _players. They hold only while this item lives and
  // until the next Assign with info refills the vector.
  for (const auto& p : _players) players.push_back(&p);
  MailReportScreens::openOtherSoldierList(std::move(players));
}

// ---- SlgMailBattleReportDialog ----

void SlgMailBattleReportDialog::DescribeFields(ui::BindFieldList& f) {
  DescribeRewardFields(f);
  f.Control("_left", _left, "SlgMailBattleItem");
  f.Control("_right", _right, "SlgMailBattleItem");
  f.Control("_rounds", _rounds, "GComponent");
  f.Control("_roundsList", _roundsList, "GList");
}

void SlgMailBattleReportDialog::InitComponent() {
  // The base dialog supplies the claim and delete actions, the reward controls the buttons. The
  // last function reads _mail when called, so it follows a later SetMail.
  InitRewardControls([this] { Close(); }, [this] { OnClaim(); }, [this] { OnDelete(); },
                     [this] { return _mail && _mail->IsRead(); });
  if (_widget) _results = _widget->GetController("results");
  // The authored heights are recorded once, before ShowDetail resizes anything. Its scaling starts
  // from them each time and so cannot add up over several reports.
  if (_rounds) _defaultRoundsHeight = _rounds->Height();
  if (_roundsList) _defaultRoundsListHeight = _roundsList->Height();
  if (_roundsList) {
    _roundsList->SetDefaultItem(SlgMailBattleRoundItem::ComponentUrl);
    _roundsList->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* round = dynamic_cast<SlgMailBattleRoundItem*>(cell);
      if (!round || !_info) return;
      const bool inRange = i >= 0 && i < static_cast<int>(_info->RoundList.size());
      // The cell points into _info only during the call, as the round item makes its own copy. An
      // index outside the rounds passes null, which clears the cell's info.
      round->Assign(inRange ? &_info->RoundList[i] : nullptr, _info->IsAttacker);
    });
  }
}

void SlgMailBattleReportDialog::OnOpen() {
  // The rewards come from the mail itself and can be shown at once; the sides and rounds wait for
  // the answer to RequestDetail. ReOpen runs this again for another mail.
  Refresh();
  RequestDetail();
}

void SlgMailBattleReportDialog::Refresh() {
  // Also runs whenever the bound mail changes, for instance its read state. It redraws the
  // countdown and rewards only, with "state" page 0 for none and page 1 for some.
  if (_mail) ShowRewards(*_mail, 0);
}

void SlgMailBattleReportDialog::RequestDetail() {
  // Self must be named because it appears only inside RequestRecord; the type of the answer is
  // deduced from the channel method.
  RequestRecord<SlgMailBattleReportDialog>(&SlgMailChannel::RequestBattleReport);
}

void SlgMailBattleReportDialog::ShowDetail(const SlgMailBattleReportInfo& info) {
  // An answer can arrive after the screen was closed but while something still holds it alive; the
  // weak pointer alone would let that through.
  if (state == ui::State::Close) return;
  // Stored before the lists are filled, because the round renderer reads _info and does nothing
  // without it.
  _info = info;
  const SlgMailBattleReportInfo& r = *_info;
  if (_left) _left->Assign(r.RoundList, &r.SelfInfo, r.IsAttacker, r.SelfNum, r.StartTileIndex);
  if (_right) _right->Assign(r.RoundList, &r.OpponentInfo, r.IsAttacker, r.OpponentNum, r.TileIndex);
  // Any winner id other than the player's side counts as a loss, so exactly one of the two sides
  // is marked as winner.
  const bool won = r.WinPid == r.SelfInfo.Pid;
  if (_left) _left->SetIsWin(won);
  if (_right) _right->SetIsWin(!won);
  // Packs two facts into one page: 0 is an attack won, 1 an attack lost, 2 a defence won, 3 a
  // defence lost.
  mail_controls::Page(_results, (won ? 0 : 1) + (r.IsAttacker ? 0 : 2));
  // Two or more rounds get a quarter more height. An authored height of 200 becomes 250, and a
  // later report with one round brings it back to 200.
  const float scale = r.RoundList.size() >= 2 ? 1.25f : 1.0f;
  if (_rounds) _rounds->SetSize(_rounds->Width(), _defaultRoundsHeight * scale);
  if (_roundsList) _roundsList->SetSize(_roundsList->Width(), _defaultRoundsListHeight * scale);
  if (_roundsList) _roundsList->SetNumItems(static_cast<int>(r.RoundList.size()));
}

// ---- SlgMailAttributeDialog ----

void SlgMailAttributeDialog::HeroItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_heroName", _heroName, "GTextField");
  f.Control("_heroHead", _heroHead);
  f.Control("btnReplace", btnReplace, "GButton");
}

void SlgMailAttributeDialog::HeroItem::Show(const pbproto::SlgMailCombatLogPlayerInfo* player,
                                            const pbproto::SlgMailCombatLogHeroInfo* hero) {
  mail_controls::Text(_playerName, player ? player->PlayerName : std::string());
  const config::Hero* row = hero ? config::HeroTable::Instance().Get(hero->HeroID) : nullptr;
  // A hero id without a row in HeroTable gets an empty name; the head is still drawn from the
  // mail's data.
  mail_controls::Text(_heroName, row ? row->Name : std::string());
  if (hero) mail_controls::Hero(_heroHead, mail_controls::Borrowed(*hero));
}

void SlgMailAttributeDialog::SwitchPanel::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<SwitchPanel>(); });
}

void SlgMailAttributeDialog::SwitchPanel::DescribeFields(ui::BindFieldList& f) { f.Control("_heroList", _heroList, "GList"); }

void SlgMailAttributeDialog::SwitchPanel::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_heroList) {
    _heroList->SetItemRenderer([this](int i, platform::GObject* cell) {
      // The cell's "unitRole" child shows the hero.
      auto* comp = dynamic_cast<platform::GComponent*>(cell);
      if (comp && _playerInfo && i >= 0 && i < static_cast<int>(_playerInfo->Heroes.size()))
        mail_controls::Hero(comp->GetChild("unitRole"), mail_controls::Borrowed(_playerInfo->Heroes[i]));
    });
    _heroList->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null when the event carries something other than an
      // int, so such a click is ignored instead of throwing.
      if (const int* index = std::any_cast<int>(&ctx.data)) Pick(*index);
    });
  }
}

void SlgMailAttributeDialog::SwitchPanel::Show(const pbproto::SlgMailCombatLogPlayerInfo* player) {
  // Only the pointer is kept, so the player must outlive the panel's use of it. The dialog passes
  // its own copies. It is set before the item count because the renderer reads it.
  _playerInfo = player;
  if (_heroList) _heroList->SetNumItems(player ? static_cast<int>(player->Heroes.size()) : 0);
  SetVisible(true);
}

void SlgMailAttributeDialog::SwitchPanel::Pick(int index) {
  if (!_playerInfo || index < 0 || index >= static_cast<int>(_playerInfo->Heroes.size())) return;
  // The hero handed over is an element of the player's own list, not a copy. The callback runs
  // before the panel closes.
  if (_onSwitch) _onSwitch(&_playerInfo->Heroes[index]);
  Close();
}

void SlgMailAttributeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_selfHero", _selfHero);
  f.Wrap("_oppoHero", _oppoHero);
  f.Control("_attrComp", _attrComp, "GComponent");
  f.Control("_addAttrComp", _addAttrComp, "GComponent");
  f.Control("_switchPanel", _switchPanel, "SlgMailAttributeDialog.SwitchPanel");
}

void SlgMailAttributeDialog::InitComponent() {
  if (_widget) _tip = _widget->GetController("Tip");
  // Both replace buttons open the same panel; the flag tells OpenSwitch whose hero the pick will
  // change.
  if (_selfHero) mail_controls::Tap(_selfHero->btnReplace, [this] { OpenSwitch(true); });
  if (_oppoHero) mail_controls::Tap(_oppoHero->btnReplace, [this] { OpenSwitch(false); });
  if (_attrComp) _attrList = dynamic_cast<platform::GList*>(_attrComp->GetChild("list"));
  if (_addAttrComp) _addAttrList = dynamic_cast<platform::GList*>(_addAttrComp->GetChild("list"));
  if (_switchPanel) _switchPanel->SetVisible(false);
  if (_attrList) {
    _attrList->SetItemRenderer([this](int i, platform::GObject* cell) {
      // Both lists share RenderAttr. The last argument selects which values a row reads: false for
      // Attributes, true for AddAttributes.
      if (i >= 0 && i < static_cast<int>(_attrs.size())) RenderAttr(cell, _attrs[i], false);
    });
  }
  if (_addAttrList) {
    _addAttrList->SetItemRenderer([this](int i, platform::GObject* cell) {
      if (i >= 0 && i < static_cast<int>(_addAttrs.size())) RenderAttr(cell, _addAttrs[i], true);
    });
  }
}

void SlgMailAttributeDialog::Assign(const pbproto::SlgMailCombatLogPlayerInfo* selfInfo,
                                    const pbproto::SlgMailCombatLogPlayerInfo* oppoInfo) {
  // Resetting the copies invalidates the hero pointers into them, so both pointers are set anew
  // below before anything reads them.
  _selfInfo.reset();
  _oppoInfo.reset();
  if (selfInfo) _selfInfo = *selfInfo;
  if (oppoInfo) _oppoInfo = *oppoInfo;
  // Each side starts with its first hero, or null if it has none. Both pointers must be set before
  // either Switch call, since the first call already runs Refresh, which reads both sides.
  _selfHeroInfo = _selfInfo && !_selfInfo->Heroes.empty() ? &_selfInfo->Heroes.front() : nullptr;
  _oppoHeroInfo = _oppoInfo && !_oppoInfo->Heroes.empty() ? &_oppoInfo->Heroes.front() : nullptr;
  SwitchSelfHero(_selfHeroInfo);
  SwitchOppoHero(_oppoHeroInfo);
}

void SlgMailAttributeDialog::SwitchSelfHero(const pbproto::SlgMailCombatLogHeroInfo* hero) {
  // The pointer is stored as it is, so hero must be null or an element of _selfInfo's heroes.
  _selfHeroInfo = hero;
  if (_selfHero) _selfHero->Show(_selfInfo ? &*_selfInfo : nullptr, hero);
  // Changing one hero can add or remove rows for both sides, so the two lists are rebuilt in full.
  Refresh();
}

void SlgMailAttributeDialog::SwitchOppoHero(const pbproto::SlgMailCombatLogHeroInfo* hero) {
  _oppoHeroInfo = hero;
  if (_oppoHero) _oppoHero->Show(_oppoInfo ? &*_oppoInfo : nullptr, hero);
  Refresh();
}

void SlgMailAttributeDialog::Refresh() {
  // The types are collected before the item counts are set, because the renderers look up their
  // rows in these vectors.
  _attrs = AttrTypes(_selfHeroInfo, _oppoHeroInfo, false);
  _addAttrs = AttrTypes(_selfHeroInfo, _oppoHeroInfo, true);
  if (_attrList) {
    _attrList->SetNumItems(static_cast<int>(_attrs.size()));
    // Fits the list to its rows, so it has to follow the new item count.
    _attrList->ResizeToFit();
  }
  if (_addAttrList) {
    _addAttrList->SetNumItems(static_cast<int>(_addAttrs.size()));
    _addAttrList->ResizeToFit();
  }
}

void SlgMailAttributeDialog::RenderAttr(platform::GObject* cell, std::int32_t type, bool added) {
  auto* comp = dynamic_cast<platform::GComponent*>(cell);
  if (!comp) return;
  const config::AttributeText* row = AttrRow(type);
  // A cell without the named text child skips that value and still shows the others.
  auto text = [&](const char* child, std::string value) {
    if (auto* t = dynamic_cast<platform::GTextField*>(comp->GetChild(child))) t->SetText(std::move(value));
  };
  text("attrName", row ? row->Name : std::string());
  // An attribute that one hero lacks is shown as 0 in that type's format. If only the opponent has
  // type 7, the row still appears, with 0 on the player's side.
  text("selfValue", player::UITextHelper::GetAttrValue(type, AttrOf(_selfHeroInfo, type, added).value_or(0.0)));
  text("oppoValue", player::UITextHelper::GetAttrValue(type, AttrOf(_oppoHeroInfo, type, added).value_or(0.0)));
}

void SlgMailAttributeDialog::OpenSwitch(bool self) {
  if (_tip) {
    // Page 0 stands for the player's side and page 1 for the opponent's. The count check avoids
    // selecting a page the controller does not have.
    if (self && _tip->PageCount() > 0) _tip->SetSelectedIndex(0);
    if (!self && _tip->PageCount() > 1) _tip->SetSelectedIndex(1);
  }
  if (!_switchPanel) return;
  // One panel serves both sides, so its callback is replaced at each opening, before the panel is
  // shown. `self` is captured by value because the pick comes after this method has returned.
  _switchPanel->_onSwitch = [this, self](const pbproto::SlgMailCombatLogHeroInfo* hero) {
    if (self)
      SwitchSelfHero(hero);
    else
      SwitchOppoHero(hero);
  };
  // The panel gets a pointer to the dialog's own copy, which keeps the picked hero valid for the
  // Switch methods. A missing side shows an empty panel.
  _switchPanel->Show(self ? (_selfInfo ? &*_selfInfo : nullptr) : (_oppoInfo ? &*_oppoInfo : nullptr));
}

}  // namespace social
