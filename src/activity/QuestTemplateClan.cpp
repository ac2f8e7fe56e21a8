/*
 * Runs a season page in one of two modes, chosen by clan membership when the page opens. The open
 * step settles the season id first, because the membership check, the colour choice and the clan
 * request look up their data by it. The check then leaves behind the description and the payment
 * threshold that the later drawing steps read. After that the page follows its data: a dirty quest
 * node redraws the whole page, a dirty clan node only the names line, and the scroll advances with
 * frame time.
 */
#include "activity/QuestTemplateClan.h"

#include <algorithm>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "clan/ClanData.h"
#include "clan/ClanHelper.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/activity_params/Seasons.h"
#include "core/GameAgent.h"
#include "data/params/Activity.h"
#include "home/DialogByName.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/RichText.h"
#include "quest/model/QuestData.h"
#include "widget/IdNumItemLists.h"

namespace activity {

namespace {
// Null when either the season row or its parameter table is missing; CheckHaveClan then falls back
// to empty text, a zero threshold and no awards.
const config::ActivityParameterTable* ClanSeasonParams(std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  return season ? season->ActivityParameterTable() : nullptr;
}
}  // namespace

// The timer starts full, so an overflowing names line rests for one whole interval before its
// first step.
QuestTemplateClan::QuestTemplateClan() : QuestPageBase(3), _timeScroll(config::ClientParameterTable::ClanNameScrollTime) {}

void QuestTemplateClan::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_listAward", _listAward, "GList");
  f.Controller("_haveClan", _haveClan);
  f.Controller("_fontColor", _fontColor);
  f.Control("_contentName", _contentName, "GTextField");
  f.Control("_nameScroll", _nameScroll, "GComponent");
  f.Control("_btnClan", _btnClan, "GButton");
  f.Control("_desc", _desc, "GTextField");
  TemplateDialog::DescribeFields(f);
}

void QuestTemplateClan::InitComponent() {
  QuestPageBase::InitComponent();
  if (_btnClan) _btnClan->OnClick().Add([this](platform::EventContext&) { GotoClanClicked(); });
}

// Calls TemplateDialog's OnOpen directly, so the open step of QuestPageBase does not run and the
// season id is filled here. CheckHaveClan must come before the other two: ChangeFontColor writes
// clanDesc to the label, and Show filters the names by clanChargeCount.
void QuestTemplateClan::OnOpen() {
  TemplateDialog::OnOpen();
  if (_seasonId < 0) _seasonId = ActivityTemplateData::ActivitySeasonId;
  CheckHaveClan();
  ChangeFontColor();
  Show();
}

void QuestTemplateClan::Show() {
  SetList();
  ShowList();
  SetContentName();
}

void QuestTemplateClan::CheckHaveClan() {
  const config::ActivityParameterTable* params = ClanSeasonParams(_seasonId);
  if (clan::ClanHelper::HadClan()) {
    platform::uitk::SelectPage(_haveClan, 0);
    clanDesc = params ? params->Seasons().ClanShowDesc : std::string();
    clanChargeCount = params ? params->Seasons().ClanShowChargeCount : 0;
    DoClanChargeMemberNameRequest();
    return;
  }
  platform::uitk::SelectPage(_haveClan, 1);
  awardArray = params ? params->Seasons().ClanShowAward : std::vector<std::int32_t>{};
  // One item cell per (id, count) pair, its tap the item tip.
  if (_listAward) widget::IdNumItemList::Show(*_listAward, awardArray, true);
}

// The activity id and turn together name the round asked about, so nothing is sent without loop
// info. No result is handled here; OnUpdate redraws the names once ClanData is dirty.
void QuestTemplateClan::DoClanChargeMemberNameRequest() {
  const pbproto::ActivityLoopInfo* loop = ActivityTemplateHelper::GetLoopInfo(_seasonId);
  core::GameAgent* agent = core::GameAgent::Default();
  if (!loop || !agent) return;
  clan::ClanHelper::ClanReqClanReqClanChargeMemberName(*agent, {loop->ActivityID, loop->Turn});
}

// An activity other than these two keeps the colour page already selected. The description is set
// even when there is no loop info.
void QuestTemplateClan::ChangeFontColor() {
  if (const pbproto::ActivityLoopInfo* loop = ActivityTemplateHelper::GetLoopInfo(_seasonId)) {
    if (loop->ActivityID == 1005) platform::uitk::SelectPage(_fontColor, 0);
    if (loop->ActivityID == 1001) platform::uitk::SelectPage(_fontColor, 1);
  }
  if (_desc) _desc->SetText(clanDesc);
}

// The threshold is inclusive: with 100, payers A 150, B 99 and C 100 give "A,C".
std::string QuestTemplateClan::NamesLine(const std::vector<pbproto::ClanPayInfo>& list, std::int64_t threshold) {
  std::string line;
  for (const pbproto::ClanPayInfo& info : list) {
    if (info.PayTotal < threshold) continue;
    if (!line.empty()) line += ",";
    // Other players' names are their own text: escaped so that no markup of theirs is drawn.
    line += platform::EscapeRichText(info.PlayerName);
  }
  return line;
}

void QuestTemplateClan::SetContentName() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  listSet_ = true;
  if (_contentName) _contentName->SetText(NamesLine(agent->Get<clan::ClanData>().ClanPayList, clanChargeCount));
}

// With a pane 100 high, text 250 high and a step of half a pane, the offset runs 0, 50, 100, 150
// and back to 0. An offset within 2 units of the limit counts as the end, so a tiny overflow stays
// at the top.
void QuestTemplateClan::UpdateNameList(float deltaTime) {
  if (!listSet_ || !_contentName || !_nameScroll || _contentName->Height() <= _nameScroll->Height()) return;
  if (_timeScroll > 0) {
    _timeScroll -= deltaTime;
    return;
  }
  _timeScroll = config::ClientParameterTable::ClanNameScrollTime;
  const float limit = _contentName->Height() - _nameScroll->Height();
  if (scrollY_ + 2 >= limit) {
    scrollY_ = 0;
  } else {
    scrollY_ = std::min(limit, scrollY_ + config::ClientParameterTable::ClanNameScrollY * _nameScroll->Height());
  }
  _contentName->SetXY(_contentName->X(), -scrollY_);
}

void QuestTemplateClan::OnUpdate() {
  TemplateDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && agent->Get<quest::QuestData>().IsDirty()) Show();
  if (agent && agent->Get<clan::ClanData>().IsDirty()) SetContentName();
  UpdateNameList(platform::Time::DeltaTime());
}

void QuestTemplateClan::GotoClanClicked() {
  home::DialogByName::Open("ClanListDialog").Forget();
  Close();
}

}  // namespace activity
