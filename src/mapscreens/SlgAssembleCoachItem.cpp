/*
 * Fills one march team's cell from either of two sources. Both forms of Assign end with the same
 * kind of record in _memberDetailInfo, and Show draws from it, so isAssistant matters only for the
 * button and its requests. While the team is under way, Update refreshes the countdown and calls
 * Show again once the arrival time is reached, which also chooses the button anew. InitComponent
 * has to run before the rally form of Assign, because it fetches the SlgAssembleData that form
 * reads.
 */
#include "mapscreens/SlgAssembleCoachItem.h"

#include "camp/buildings/CampServices.h"
#include "core/GameAgentBase.h"
#include "data/params/FormatTimeMinuteSecond.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "mapscreens/SlgSoldierListDialog.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/RichText.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgAssembleData.h"
#include "worldmap/model/SlgData.h"

namespace mapscreens {

namespace detail_SlgAssembleCoachItem {

// Gives an empty string without an agent. Callers must not take that for a match, since an unset
// role or captain id is empty too.
std::string SelfUid() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<worldmap::SlgData>().GetSelfPlayerUid() : std::string();
}

}  // namespace detail_SlgAssembleCoachItem

namespace membercell = detail_SlgAssembleCoachItem;

void SlgAssembleCoachItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_txtInfo", _txtInfo, "GTextField");
  f.Control("_head", _head);
  f.Wrap("_txtCd", _txtCd);
  f.Control("_listHero", _listHero, "GList");
  f.Control("_btn", _btn, "GButton");
  f.Control("_btnInfo", _btnInfo, "GButton");
  f.Control("_txtGrade", _txtGrade, "GTextField");
  f.Controller("_c1", _c1);
  f.Controller("_c2", _c2);
}

void SlgAssembleCoachItem::InitComponent() {
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) _assembleData = &agent->Get<worldmap::SlgAssembleData>();
  if (_txtCd) _txtCd->SetFormat(data::ClientParameterFields::FormatTimeMinuteSecond, "");
  if (_btn) _btn->OnClick().Add([this](platform::EventContext&) { OnClickBtn(); });
  if (_btnInfo) _btnInfo->OnClick().Add([this](platform::EventContext&) { OnClickInfo(); });
  if (_listHero) {
    _listHero->SetItemRenderer([this](int i, platform::GObject* cell) {
      // The list draws from the held record, so a cell is skipped when the record is gone or has
      // fewer heroes than the index.
      if (!_memberDetailInfo || i < 0 || static_cast<std::size_t>(i) >= _memberDetailInfo->Heroes.size()) return;
      if (auto* role = dynamic_cast<hero::IUnitRole*>(cell)) {
        role->SetInfo(hero::HeroWrapInfo(_memberDetailInfo->Heroes[static_cast<std::size_t>(i)]));
      }
    });
  }
}

// Resets the reinforcement fields first, because the same cell may have shown a reinforcing team
// before. When the node has no detail for the member, Show sets only the button.
void SlgAssembleCoachItem::Assign(const std::string& teamID, const std::string& roleID, const std::string& captainID) {
  _teamID = teamID;
  _roleId = roleID;
  _captainID = captainID;
  isAssistant = false;
  tileIndex = 0;
  coachIndex = 0;
  _memberDetailInfo.reset();
  if (_assembleData) {
    // The detail is copied, so the cell does not depend on the node keeping its record.
    if (const auto* detail = _assembleData->GetRoleInfoById(teamID, roleID)) _memberDetailInfo = *detail;
  }
  Show();
}

// Copies the member info into the rally's record type so that Show serves both forms. A
// reinforcement has no rally id; its requests name the team by tile and coach index instead.
void SlgAssembleCoachItem::Assign(const pbproto::SlgAssistanceMemberInfo& memberInfo, const std::string& captainID,
                                  std::int32_t tile) {
  pbproto::SlgMobilizeMemberDetailNotify detail;
  detail.ArriveTime = memberInfo.ArriveTime;
  detail.PlayerId = memberInfo.PlayerId;
  detail.Name = memberInfo.Name;
  detail.Decoration = memberInfo.Decoration;
  detail.Heroes = memberInfo.Heroes;
  detail.SetPower(memberInfo.Power());
  _memberDetailInfo = std::move(detail);
  isAssistant = true;
  tileIndex = tile;
  coachIndex = memberInfo.CoachIndex;
  _roleId = memberInfo.PlayerId;
  _captainID = captainID;
  _teamID.clear();
  Show();
}

// The arrival time itself counts as arrived: with ArriveTime 1000 the answer is false at 999 and
// true at 1000. Without a detail it is false.
bool SlgAssembleCoachItem::Arrived() const {
  return _memberDetailInfo && widget::TimeFieldClock::Now() >= static_cast<std::int64_t>(_memberDetailInfo->ArriveTime);
}

void SlgAssembleCoachItem::Show() {
  // The button depends on the ids as well as the detail, so it is set even when there is no detail
  // to draw.
  ShowButton();
  if (!_memberDetailInfo) return;
  const pbproto::SlgMobilizeMemberDetailNotify& detail = *_memberDetailInfo;
  if (const auto& head = camp::CampServices::Get().assignDecorationHead) head(_head, detail.Decoration);
  _soldierAmount = worldmap::SlgAssembleUtil::GetSoldierAmount(&detail);
  if (_txtInfo) {
    // The name is the player's own text: a field that renders markup gets it escaped.
    const bool markup = dynamic_cast<platform::GRichTextField*>(_txtInfo) != nullptr;
    _txtInfo->SetVar("name", markup ? platform::EscapeRichText(detail.Name) : detail.Name);
    _txtInfo->SetVar("soldier", player::UITextHelper::GetFight(_soldierAmount));
    _txtInfo->FlushVars();
  }
  if (_txtGrade) {
    _txtGrade->SetVar("grade", player::UITextHelper::GetFight(detail.Power()));
    _txtGrade->FlushVars();
  }
  if (_listHero) _listHero->SetNumItems(static_cast<int>(detail.Heroes.size()));
  // Page 1 of _c2 is an arrived team and stops the ticking in Update. Page 0 is a team on the
  // march, whose countdown is redrawn at once and then followed by Update.
  if (Arrived()) {
    _updateTime = false;
    platform::uitk::SelectPage(_c2, 1);
  } else {
    _updateTime = true;
    platform::uitk::SelectPage(_c2, 0);
    if (_txtCd) {
      _txtCd->SetEndTime(detail.ArriveTime, {});
      _txtCd->Refresh(true);
    }
  }
}

// Page 1 is kick-out and page 2 is quit; on page 0 a tap does nothing. With captain A, viewer A
// gets page 1 on B's team, while viewer B gets page 2 on the own team and page 0 on C's. An empty
// viewer uid gives page 0 everywhere.
void SlgAssembleCoachItem::ShowButton() {
  const std::string self = membercell::SelfUid();
  const bool own = !self.empty() && _roleId == self;
  int page = 0;
  const char* key = nullptr;
  if (!self.empty() && _captainID == self) {
    if (own) {
      // The leader cannot leave the own rally; a team on the own camp may go home once it arrived.
      if (isAssistant && Arrived()) page = 2;
    } else {
      page = 1;
    }
  } else if (own) {
    page = 2;
  }
  if (page == 1) key = "KickOut";
  if (page == 2) key = "Quit";
  platform::uitk::SelectPage(_c1, page);
  if (_btn && key) _btn->SetTitle(player::UITextHelper::GetStr(key));
}

void SlgAssembleCoachItem::Update() {
  if (!_updateTime) return;
  if (_txtCd) _txtCd->Refresh(false);
  if (Arrived()) Show();
}

// Acts on the page ShowButton selected. The ids are copied into locals and captured by value,
// because the player answers the box later, when this cell may show another team.
void SlgAssembleCoachItem::OnClickBtn() {
  const int page = _c1 ? _c1->SelectedIndex() : 0;
  const bool assist = isAssistant;
  const std::string teamID = _teamID, roleId = _roleId;
  const std::int32_t tile = tileIndex, coach = coachIndex;
  if (page == 1) {
    ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("SlgKickOutTip"), [=] {
      if (assist) {
        worldmap::SlgAssitantHelper::RequestSlgAssistanceDetailo(tile, roleId, coach);
      } else {
        worldmap::SlgAssembleHelper::RequestKickOut(teamID, roleId);
      }
      ui::UIHelper::CloseDialog("SlgAssembleTeamDetailDialog");
    }).Forget();
  } else if (page == 2) {
    ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("SlgQuitTip"), [=] {
      if (assist) {
        worldmap::SlgAssitantHelper::RequestSlgAssistanceQuit(tile, coach);
      } else {
        worldmap::SlgAssembleHelper::RequestBack(teamID);
      }
      ui::UIHelper::CloseDialog("SlgAssembleTeamDetailDialog");
    }).Forget();
  }
}

void SlgAssembleCoachItem::OnClickInfo() {
  if (!_memberDetailInfo) return;
  auto heroes = std::make_shared<std::vector<pbproto::SlgPlanHeroInfo>>(_memberDetailInfo->Heroes);
  const std::int64_t total = _soldierAmount;
  // The coroutine takes its values as parameters, which live in its frame. Captures would belong
  // to the temporary closure, which is destroyed before the coroutine resumes from the wait.
  [](std::shared_ptr<std::vector<pbproto::SlgPlanHeroInfo>> list, std::int64_t amount) -> platform::Task<void> {
    auto dialog = co_await ui::UIHelper::OpenDialog<SlgSoldierListDialog>("SlgSoldierListDialog");
    if (dialog) dialog->Assign(list.get(), amount);
  }(std::move(heroes), total)
                                                                                              .Forget();
}

}  // namespace mapscreens
