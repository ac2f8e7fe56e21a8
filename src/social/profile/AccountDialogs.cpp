/*
 * Runs a set of small account dialogs, from code entry and announcements to reporting a player,
 * and lists their types for the registry. In each dialog DescribeFields names the controls,
 * InitComponent hooks handlers to them, and the handlers act on what was typed or picked. Messages
 * built here leave through SendOnMain, while a player report goes through FriendsHelper. No reply
 * is awaited: the activity code is requested on opening and picked up from PlayerData in OnUpdate.
 * The list dialogs fill a vector before they set the item count, because their renderers index
 * into it.
 */
#include "social/profile/AccountDialogs.h"

#include <any>

#include "config/AnnouncementTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/SocialProfile.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/player.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "social/friends/FriendsHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace social {

namespace detail_AccountDialogs {

// Without a default agent the message is dropped silently, and the void return leaves callers
// unable to tell.
void SendOnMain(const pbproto::Message& msg) {
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, msg);
  }
}

// Strips only ASCII whitespace at both ends and keeps inner blanks: "  a b " has size 6, begin
// stops at 2 and end at 5, giving "a b". A text of blanks alone moves begin up to end and comes
// back empty.
std::string TrimmedCopy(const std::string& text) {
  const auto isSpace = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && isSpace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && isSpace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

// The length the counter shows: code points of the text.
int CodePoints(const std::string& text) {
  int n = 0;
  // In UTF-8 every byte after the first of a character has the form 10xxxxxx, so those are
  // skipped. The two bytes C3 A9 of "é" count as 1.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// The SystemTip row's text as a short tip (the key itself without a row).
void ShowTipOf(std::string_view key) { ui::UIHelper::ShowTip(player::UITextHelper::GetStr(key)).Forget(); }

// A null button is skipped, so a control missing from the layout just has no tap action. The
// action is moved into the handler, and callers that capture this rely on the dialog outliving its
// button's handlers.
void OnTap(platform::GButton* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

}  // namespace detail_AccountDialogs

using namespace detail_AccountDialogs;

void PlayerHelper::RequestActCode() { SendOnMain(pbproto::PlayerActivityCodeRequest()); }

// ---- CodeDialog ----

void CodeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_input", _input, "GTextInput");
  f.Controller("_numItem", _numItem);
  f.Control("_cost1", _cost1, "GComponent");
  f.Control("_cost2", _cost2, "GComponent");
  f.Control("_okBtn", _okBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void CodeDialog::InitComponent() {
  // The fields the framework did not find at the top level live in the content component.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  // Must follow BindFields: a button that is still null here would be passed over by OnTap and
  // never react.
  OnTap(_backBtn, [this] { Close(); });
  OnTap(_okBtn, [this] { OnOkBtnClicked(); });
}

void CodeDialog::OnOkBtnClicked() {
  // A missing input control counts as empty text and ends in the same tip.
  const std::string code = _input ? _input->Text() : std::string();
  if (code.empty()) {
    ShowTipOf("CodeMustNoEmpty");
    return;
  }
  pbproto::ActivationCodeRequest req;
  req.code = code;
  SendOnMain(req);
  Close();
}

// ---- ActivityCodeDialog ----

void ActivityCodeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_input", _input, "GTextInput");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void ActivityCodeDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  OnTap(_okBtn, [this] { OnClickBtn(); });
}

// Only asks for the code; OnUpdate shows it once PlayerData flags ActCode as changed.
void ActivityCodeDialog::OnOpen() { PlayerHelper::RequestActCode(); }

void ActivityCodeDialog::OnUpdate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent || !_input) return;
  const auto& player = agent->Get<player::PlayerData>();
  // Writing only while the flag is raised avoids resetting the text on each update.
  if (player.IsDirty(player::PlayerData::DirFlag::ActCode)) _input->SetText(player.ActCode);
}

void ActivityCodeDialog::OnClickBtn() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const std::string code = agent ? agent->Get<player::PlayerData>().ActCode : std::string();
  // Until a code is known a tap does nothing, so the clipboard is not overwritten with an empty
  // text.
  if (code.empty()) return;
  ui::ClipboardHelper::SetBuffer(code);
  ShowTipOf("CopiedToClipboard");
}

// ---- AnceDialog ----

void AnceDialog::Item::Register() {
  // Has to run before the list creates its rows, since OnRenderItem fills only objects that really
  // are an Item.
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<Item>(); });
}

void AnceDialog::Item::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_subTitle", _subTitle, "GTextField");
  f.Control("_time", _time, "GTextField");
  f.Control("_text", _text, "GTextField");
}

void AnceDialog::Item::Assign(const config::Announcement& cfg) {
  if (_title) _title->SetText(cfg.sTitle);
  if (_subTitle) _subTitle->SetText(cfg.sSubTitle);
  if (_text) _text->SetText(cfg.sContent);
  if (_time) _time->SetText(cfg.sShowParam1);
}

void AnceDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> AnceDialog::WaitReady() {
  // Refresh reads the table through Instance() without loading it, so the load is awaited here
  // first.
  co_await data::TableHelper::LoadTable<config::AnnouncementTable>();
  co_return true;
}

void AnceDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  OnTap(_backBtn, [this] { Close(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderItem(index, item); });
}

void AnceDialog::Refresh() {
  // Clearing first keeps a second Refresh from listing the rows twice.
  _ids.clear();
  for (const auto& row : config::AnnouncementTable::Instance().RawData()) _ids.push_back(row.ID);
  if (_list) _list->SetNumItems(static_cast<int>(_ids.size()));
}

void AnceDialog::OnRenderItem(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<Item*>(item);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _ids.size()) return;
  if (const config::Announcement* row = config::AnnouncementTable::Instance().Get(_ids[static_cast<std::size_t>(index)])) {
    cell->Assign(*row);
  }
}

// ---- ReportPlayerDialog ----

void ReportPlayerDialog::Assign(std::string targetUid, std::string targetName) {
  // Until a target is set the uid is empty and OnClickConfirm returns at once.
  _targetUid = std::move(targetUid);
  _targetName = std::move(targetName);
}

void ReportPlayerDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_btnClose", _btnClose, "GButton");
  f.Control("_btnService", _btnService, "GButton");
  f.Control("_btnConfirm", _btnConfirm, "GButton");
  f.Control("_listType", _listType, "GList");
  f.Control("_input", _input, "GTextInput");
  f.Control("_txtNum", _txtNum, "GTextField");
  UIDialog::DescribeFields(f);
}

void ReportPlayerDialog::InitComponent() {
  if (_listType) {
    _listType->SetItemRenderer([this](int index, platform::GObject* row) { OnItemRenderer(index, row); });
    _listType->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast yields null when the event carries something other than an
      // int, so such a tap leaves the choice unchanged instead of throwing.
      if (const int* index = std::any_cast<int>(&ctx.data)) {
        _selectedIndex = *index;
        if (_listType) _listType->SetSelectedIndex(*index);
      }
    });
  }
  if (_input) {
    _input->OnChanged().Add([this](platform::EventContext&) { OnInputChanged(); });
    _input->SetMaxLength(config::ClientParameterTable::ReportPlayerMaxLength);
  }
  OnTap(_btnClose, [this] { Close(); });
  OnTap(_btnConfirm, [this] { OnClickConfirm(); });
  OnTap(_btnService, [this] { OnClickService(); });
}

void ReportPlayerDialog::InitTypes() {
  _types.clear();
  const std::string text = player::UITextHelper::GetStr("ReportPlayerTypes");
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    // For "a|b" the first pass finds the bar at 1, stores "a" and sets start to 2; the second
    // finds none, stores "b" and ends. Empty parts are kept, so an empty text still gives one
    // blank reason.
    _types.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  if (_listType) {
    _listType->SetNumItems(static_cast<int>(_types.size()));
    _listType->SetSelectedIndex(0);
  }
  // Set directly, so the reset does not depend on the list raising a click event for a selection
  // made in code.
  _selectedIndex = 0;
}

void ReportPlayerDialog::OnItemRenderer(int index, platform::GObject* row) {
  auto* com = row ? row->AsCom() : nullptr;
  auto* text = com ? dynamic_cast<platform::GTextField*>(com->GetChild("text")) : nullptr;
  if (text && index >= 0 && static_cast<std::size_t>(index) < _types.size())
    text->SetText(_types[static_cast<std::size_t>(index)]);
}

void ReportPlayerDialog::OnInputChanged() {
  if (!_txtNum) return;
  // Counts the trimmed text, the same form OnClickConfirm sends, so "  hi " shows 2.
  const int length = CodePoints(TrimmedCopy(_input ? _input->Text() : std::string()));
  _txtNum->SetText(core::CompositeFormat::Format("{0}/{1}", length, config::ClientParameterTable::ReportPlayerMaxLength));
}

void ReportPlayerDialog::OnClickConfirm() {
  if (_targetUid.empty()) return;
  const std::string message = TrimmedCopy(_input ? _input->Text() : std::string());
  if (message.empty()) {
    ShowTipOf("ReportPlayerContentEmpty");
    return;
  }
  // An index outside the list, as when no reasons are loaded yet, gives an empty reason rather
  // than an invalid access.
  const std::string reason = _selectedIndex >= 0 && static_cast<std::size_t>(_selectedIndex) < _types.size()
                                 ? _types[static_cast<std::size_t>(_selectedIndex)]
                                 : std::string();
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    FriendsHelper::ReportPlayer(*agent, _targetUid, _targetName, reason, message);
  }
  Close();
}

// ---- FakeReportDialog, FakeReportSucDialog ----

void FakeReportDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_closeBtn", _closeBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void FakeReportDialog::InitComponent() {
  OnTap(_closeBtn, [this] { Close(); });
  OnTap(_okBtn, [this] { GoNext(); });
}

void FakeReportDialog::GoNext() {
  // The opening is not awaited, so this dialog closes without waiting for the confirmation to
  // appear.
  ui::UIHelper::OpenDialog<FakeReportSucDialog>("FakeReportSucDialog").Forget();
  Close();
}

void FakeReportSucDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_closeBtn", _closeBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void FakeReportSucDialog::InitComponent() {
  OnTap(_closeBtn, [this] { Close(); });
}

// ---- PowerDialog ----

void PowerDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBgBtn", _backBgBtn, "GButton");
  f.Control("_num", _num, "GTextField");
  f.Control("_buyNum", _buyNum, "GTextField");
  f.Control("_okBtn", _okBtn, "GComponent");
  UIDialog::DescribeFields(f);
}

void PowerDialog::InitComponent() {
  OnTap(_backBgBtn, [this] { ClickClose(); });
  // Hooked by hand because _okBtn is a GComponent and OnTap takes a GButton.
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { BuyPower(); });
}

void PowerDialog::ClickClose() { ui::UIHelper::CloseDialog("PowerDialog"); }

// These names are also used as literals in FakeReportDialog::GoNext and PowerDialog::ClickClose,
// so a rename must change both places.
std::vector<ui::DialogType> AccountDialogTypes() {
  return {ui::MakeDialogType<CodeDialog>("CodeDialog"),
          ui::MakeDialogType<ActivityCodeDialog>("ActivityCodeDialog"),
          ui::MakeDialogType<AnceDialog>("AnceDialog"),
          ui::MakeDialogType<ReportPlayerDialog>("ReportPlayerDialog"),
          ui::MakeDialogType<FakeReportDialog>("FakeReportDialog"),
          ui::MakeDialogType<FakeReportSucDialog>("FakeReportSucDialog"),
          ui::MakeDialogType<PowerDialog>("PowerDialog")};
}

}  // namespace social
