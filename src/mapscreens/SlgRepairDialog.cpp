/*
 * Fills the castle repair screen and its quest rows, and turns row taps into a donation request or
 * a way out of the screen. Assign is the entry: it collects the castle's quest ids, binds the
 * figures to the castle's model, draws once and then asks the server for progress. Later progress
 * reaches the rows through the dirty flag OnUpdate polls, and prosperity reaches the figures
 * through the binding. Dialog and rows keep quest ids instead of row pointers, so drawings and
 * taps look the quest up afresh.
 */
#include "mapscreens/SlgRepairDialog.h"

#include <string>
#include <utility>

#include "camp/buildings/CampScreenControls.h"
#include "config/SlgCastleQuest.h"
#include "config/SlgCastleQuestTable.h"
#include "config/SlgCastleTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "data/params/WorldmapScreens.h"
#include "mapscreens/ListRows.h"
#include "net/messages/slgterritory.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/uitk/Controller.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "widget/MoneyResWidget.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgRepairData.h"
#include "worldmap/world/SlgTableHelper.h"

namespace mapscreens {

namespace detail_SlgRepairDialog {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// A control the package item lacks is null and gets no listener. Listeners add up, so call this
// once per button, as the InitComponent methods do.
void Tapped(platform::GObject* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// The version's castle quest row of that id as its table holds it now; none when gone.
const config::SlgCastleQuest* QuestRow(std::int32_t id) {
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgCastleQuestTable* table = version ? version->SlgCastleQuestTable() : nullptr;
  // The pointer leads into the table and may not survive a reload, so callers use it at once and
  // keep the id.
  return table && table->IsLoaded() ? table->Get(id) : nullptr;
}

void OpenSearch() {
  ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("SlgSearchDialog"), ui::UIDialog::Args{}).Forget();
}

}  // namespace detail_SlgRepairDialog

namespace repairscreen = detail_SlgRepairDialog;

// ---- SlgRepairTaskItem ----

void SlgRepairTaskItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_barNum", _barNum, "GTextField");
  f.Control("_taskTitle", _taskTitle, "GTextField");
  f.Control("_taskAttr", _taskAttr, "GTextField");
  f.Control("_taskReward", _taskReward, "GTextField");
  f.Control("_btnDonate", _btnDonate, "GButton");
  f.Control("_goBtn", _goBtn, "GButton");
  f.Controller("_state", _state);
}

void SlgRepairTaskItem::InitComponent() {
  repairscreen::Tapped(_goBtn, [this] { OnClickGo(); });
  // Both buttons share one handler: the quest's check type decides what happens, not the button
  // that was tapped.
  repairscreen::Tapped(_btnDonate, [this] { OnClickGo(); });
}

void SlgRepairTaskItem::Assign(const config::SlgCastleQuest& data, std::int32_t castleID, std::function<void()> onLeave) {
  _questId = data.ID;
  _castleID = castleID;
  onLeave_ = std::move(onLeave);
  RefreshItem();
}

const config::SlgCastleQuest* SlgRepairTaskItem::Quest() const { return repairscreen::QuestRow(_questId); }

void SlgRepairTaskItem::RefreshItem() {
  const config::SlgCastleQuest* quest = Quest();
  if (!quest) return;
  const pbproto::ProsperityQuestInfo* task = worldmap::SlgRepairUtil::GetTaskInfo(quest->ID);
  const std::int32_t count = task ? task->Count : 0;
  int page = quest->CheckType == pbproto::ProsperityCheckType::ProsperityCheckContribute ? 1 : 0;
  // Tested last so that a finished quest wins over the contribution page: 3 of 3 gives page 2. A
  // MaxCount below 1 means unlimited, so even a count of 50 stays on its page.
  if (quest->MaxCount >= 1 && count >= quest->MaxCount) page = 2;
  platform::uitk::SelectPage(_state, page);
  if (_title) _title->SetText(quest->Title);
  if (_taskTitle) _taskTitle->SetText(quest->Desc);
  if (_taskReward) {
    _taskReward->SetVar("value", std::to_string(quest->Prosperity));
    _taskReward->FlushVars();
  }
  if (_barNum) {
    // Set both ways, because a cell drawn before for a limited quest may now show an unlimited
    // one.
    _barNum->SetVisible(quest->MaxCount >= 1);
    if (quest->MaxCount >= 1) _barNum->SetText(std::to_string(count) + "/" + std::to_string(quest->MaxCount));
  }
}

void SlgRepairTaskItem::OnClickGo() {
  // A quest a reload took away does nothing.
  const config::SlgCastleQuest* quest = Quest();
  if (!quest) return;
  switch (quest->CheckType) {
    case pbproto::ProsperityCheckType::ProsperityCheckAssist:
      if (onLeave_) onLeave_();
      break;
    case pbproto::ProsperityCheckType::ProsperityCheckCollect:
    case pbproto::ProsperityCheckType::ProsperityCheckBeat:
      if (onLeave_) onLeave_();
      repairscreen::OpenSearch();
      break;
    case pbproto::ProsperityCheckType::ProsperityCheckContribute:
      // The screen stays open and the count is not changed here; it comes back with the server's
      // progress push and is drawn from the dialog's OnUpdate.
      worldmap::SlgRepairHelper::RequestDonate(_castleID, quest->ID);
      break;
    default:
      break;
  }
}

// ---- SlgRepairDialog ----

SlgRepairDialog::SlgRepairDialog() {
  if (core::GameAgentBase* agent = repairscreen::Agent()) _slgData = &agent->Get<worldmap::SlgData>();
}

void SlgRepairDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Control("_btnQuestion", _btnQuestion, "GButton");
  f.Control("_btnHelp1", _btnHelp1, "GButton");
  f.Control("_btnHelp2", _btnHelp2, "GButton");
  f.Control("_btnHelp3", _btnHelp3, "GButton");
  f.Wrap("_money", _money);
  f.Control("_value1", _value1, "GTextField");
  f.Control("_value2", _value2, "GTextField");
  f.Control("_value3", _value3, "GTextField");
  f.Control("_valueMain", _valueMain, "GTextField");
  f.Control("_bar", _bar, "GProgressBar");
  UIDialog::DescribeFields(f);
}

void SlgRepairDialog::InitComponent() {
  UIDialog::InitComponent();
  repairscreen::Tapped(_backBtn, [this] { Close(); });
  for (platform::GButton* help : {_btnQuestion, _btnHelp1, _btnHelp2, _btnHelp3}) {
    // The button is captured so that its custom data can pick the help text. A missing one never
    // reaches the dereference, since Tapped adds no listener for it.
    repairscreen::Tapped(help, [this, help] { OnClickHelp(*help); });
  }
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* row) {
      if (!row || i < 0 || static_cast<std::size_t>(i) >= _listTask.size()) return;
      // A row a reload took away since the list was counted leaves its cell as it is.
      const config::SlgCastleQuest* quest = repairscreen::QuestRow(_listTask[static_cast<std::size_t>(i)]);
      if (quest) camp::CellWrapper(rows_, row).Assign(*quest, CastleId(), [this] { Close(); });
    });
  }
}

std::int32_t SlgRepairDialog::CastleId() const { return _castleInfo ? _castleInfo->CastleId : 0; }

void SlgRepairDialog::Assign(const std::shared_ptr<const pbproto::SlgCastleUnitDetailNotify>& castleInfo) {
  _castleInfo = castleInfo;
  if (!castleInfo) return;
  bool found = false;
  _listTask.clear();
  for (const config::SlgCastleQuest* quest : worldmap::SlgRepairUtil::GetQuests(castleInfo->CastleId, &found))
    _listTask.push_back(quest->ID);
  // An empty quest list alone does not stop here. When the castle is not found, or has no model,
  // nothing is bound, drawn or requested.
  if (!found) return;
  _castleModel = _slgData ? _slgData->CastleStore.FindElement(castleInfo->CastleId) : nullptr;
  if (!_castleModel) return;
  // The binder gets a bare pointer; holding _castleModel keeps the model alive while it is bound.
  _binder.Bind(_castleModel.get(), core::Observer::Bind<&SlgRepairDialog::RefreshFigures>(this));
  RefreshView();
  if (_money) {
    _money->SetShowList(data::ClientParameterFields::SlgRepairMoneyList);
    _money->Refresh(true);
  }
  // Asked last, after a first drawing with the counts known so far; the answer redraws the rows
  // through OnUpdate.
  worldmap::SlgRepairHelper::RequestTask({castleInfo->CastleId});
}

void SlgRepairDialog::RefreshView() {
  RefreshList();
  RefreshFigures();
}

void SlgRepairDialog::RefreshList() { ListRows::SetNumItems(_list, rows_, static_cast<int>(_listTask.size())); }

void SlgRepairDialog::RefreshFigures() {
  const std::vector<std::int32_t> figures = worldmap::SlgRepairUtil::GetCastleQuestProgress(CastleId());
  // Four figures are needed, the last being the maximum: 30, 45, 6 and 100 with a prosperity of 40
  // give "40/100". With fewer, the texts stay as they are.
  if (figures.size() < 4) return;
  const std::int64_t current = _castleModel ? _castleModel->ProsperityValue() : 0;
  if (_value1) _value1->SetText(std::to_string(figures[0]));
  if (_value2) _value2->SetText(std::to_string(figures[1]));
  if (_value3) _value3->SetText(std::to_string(figures[2]));
  if (_valueMain) _valueMain->SetText(std::to_string(current) + "/" + std::to_string(figures[3]));
  if (_bar) {
    _bar->SetMax(static_cast<double>(figures[3]));
    _bar->SetValue(static_cast<double>(current));
  }
}

void SlgRepairDialog::OnUpdate() {
  core::GameAgentBase* agent = repairscreen::Agent();
  // Setting the item count again redraws the rows, which is how new counts appear. The figures are
  // left out because the binder refreshes them.
  if (agent && agent->Get<worldmap::SlgRepairData>().IsDirty()) RefreshList();
  if (_money) _money->Update();
}

void SlgRepairDialog::OnClickHelp(const platform::GObject& button) {
  const ui::UITemplateRow* row = ui::UITemplateSource::Find("SlgRepairDialog");
  if (!row) return;
  ui::UIHelper::ShowHelp(row->HelpKey + "_" + button.CustomData());
}

// The observer points at this dialog; if it stayed bound, a later prosperity change would still
// call RefreshFigures on a closed screen.
void SlgRepairDialog::OnClose() { _binder.Clear(); }

}  // namespace mapscreens
