/*
 * Shows whether the skin award of the player's model is still open and lets the player claim it
 * from a page of quests. The model id in PlayerValueData keys both steps: the item dialog uses it
 * to look up the taken mark, the quest dialog to find the award row. The item dialog's button
 * opens the quest dialog, which turns the row's quest list into _infos and picks its page from
 * their states. A claim leaves only as a request, and both dialogs redraw when the player or quest
 * data they read is dirty.
 */
#include "minigame/framework/SkinDialogs.h"

#include "config/MiniGameModelAwardTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/minigame.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"
#include "quest/ui/QuestList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace minigame {

// ---- SkinItemDialog ----

void SkinItemDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnGet", _btnGet, "GButton");
  UIDialog::DescribeFields(f);
}

void SkinItemDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_btnGet) _btnGet->OnClick().Add([this](platform::EventContext&) { OnGet(); });
}

void SkinItemDialog::OnOpen() { Refresh(); }

void SkinItemDialog::OnUpdate() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && agent->Get<player::PlayerValueData>().IsDirty()) Refresh();
}

void SkinItemDialog::Refresh() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_btnGet) return;
  const player::PlayerValueData& values = agent->Get<player::PlayerValueData>();
  const std::int32_t model = values.GetIntValue(pbproto::PlayerValueType::PlayerValuePlayerModel, 0);
  // The model id serves as the sub-key of the award value, so each model has its own mark: with
  // model 13 and a value of 1 under 13 the button hides, and a switch to 14 with nothing stored
  // there shows it again.
  _btnGet->SetVisible(values.GetIntValue(pbproto::PlayerValueType::PlayerValuePlayerModelAward, model) < 1);
}

void SkinItemDialog::OnGet() { ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("SkinQuestDialog")).Forget(); }

// ---- SkinQuestDialog ----

std::int32_t SkinQuestDialog::PlayerModel() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValuePlayerModel, 0) : 0;
}

const config::MiniGameModelAward* SkinQuestDialog::ModelRow() {
  const auto& table = config::MiniGameModelAwardTable::Instance();
  return table.IsLoaded() ? table.Get(PlayerModel()) : nullptr;
}

platform::Task<bool> SkinQuestDialog::WaitReady() {
  // ModelRow gives null until this table is loaded, which would leave the page and quest list
  // unset. A table already in memory is not loaded again.
  if (!config::MiniGameModelAwardTable::Instance().IsLoaded())
    co_await data::TableHelper::LoadTable<config::MiniGameModelAwardTable>();
  co_return true;
}

void SkinQuestDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_model", _model, "GLoader");
  f.Wrap("_list", _list);
  f.Control("_btnGet", _btnGet, "GButton");
  f.Control("_btnGo", _btnGo, "GButton");
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

void SkinQuestDialog::InitComponent() {
  UIDialog::InitComponent();
  // Binds the fields a second time with _widget as the root, for controls nested inside it. This
  // has to come before the click handlers, which are attached only to buttons already found.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_btnGet) _btnGet->OnClick().Add([this](platform::EventContext&) { OnGet(); });
  if (_btnGo) _btnGo->OnClick().Add([this](platform::EventContext&) { OnGo(); });
}

void SkinQuestDialog::OnOpen() {
  // Fills _infos first, because the list below is assigned from it.
  RefreshState();
  if (_list) {
    _list->Assign(_infos);
    if (_list->Content()) _list->Content()->ResizeToFit();
  }
}

void SkinQuestDialog::OnUpdate() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && (agent->Get<quest::QuestData>().IsDirty() || agent->Get<player::PlayerData>().IsDirty())) RefreshState();
}

bool SkinQuestDialog::IsClaimable() const {
  // Without this test an empty list would pass the loop and count as claimable.
  if (_infos.empty()) return false;
  for (const pbproto::QuestInfo& info : _infos) {
    if (info.State != pbproto::QuestStateType::QuestStateComplete && info.State != pbproto::QuestStateType::QuestStateAward)
      return false;
  }
  return true;
}

void SkinQuestDialog::RefreshState() {
  const config::MiniGameModelAward* row = ModelRow();
  if (!row) return;
  _infos = quest::QuestHelper::GetQuestListByIds(&row->QuestList);
  // Reads the _infos just assigned, so the order matters. One quest of three still running gives
  // page 0, all three complete or awarded give page 1.
  const int page = IsClaimable() ? 1 : 0;
  if (_state && page < _state->PageCount()) _state->SetSelectedIndex(page);
}

void SkinQuestDialog::OnGet() {
  const config::MiniGameModelAward* row = ModelRow();
  // Without a row the dialog stays open; with one it closes right after sending, without waiting
  // for an answer.
  if (!row) return;
  // The claim is the server's to refuse: the page state is not tested here.
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent) {
    pbproto::MiniGameSpecAwardRequest req;
    req.ID = row->ID;
    net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
  }
  Close();
}

}  // namespace minigame
