/*
 * Draws one reward row: a rank range or a placing as text, and a flat list of numbers shown as
 * item cells. Each field is used only if it is set, so a package without one of them simply shows
 * less. AssignOn is the entry for callers that hold a plain component: it hands a row of this
 * class to Assign and looks up the children of another row by name.
 */
#include "contest/champ/RankAwardItemTemplate.h"

#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "widget/IdNumItemLists.h"

namespace contest {

void RankAwardItemTemplate::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<RankAwardItemTemplate>(); });
}

void RankAwardItemTemplate::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void RankAwardItemTemplate::DescribeFields(ui::BindFieldList& f) {
  f.Control("_rankNum", _rankNum);
  f.Wrap("_list1", _list1);
  f.Controller("_state", _state);
  f.Controller("_style", _style);
}

std::string RankAwardItemTemplate::RankText(std::int32_t rankMin, std::int32_t rankMax) {
  // The "999+" form needs both bounds at 999; 999 to 1200 still reads "999-1200".
  if (rankMin != rankMax) return std::to_string(rankMin) + "-" + std::to_string(rankMax);
  if (rankMin == 999) return "999+";
  return std::to_string(rankMin);
}

void RankAwardItemTemplate::Assign(std::int32_t rankMin, std::int32_t rankMax, const std::vector<std::int32_t>& award) {
  if (_rankNum) _rankNum->SetText(RankText(rankMin, rankMax));
  if (_list1) _list1->Update(award, true);
}

void RankAwardItemTemplate::AssignWithRound(std::int32_t index, const std::vector<std::int32_t>& award) {
  // The 64-bit shift keeps large indexes exact: index 3 gives 8, index 40 a number past 32 bits.
  // An index below 0 or above 61 gives 0.
  const std::int64_t placing = index >= 0 && index < 62 ? (std::int64_t{1} << index) : 0;
  if (_rankNum) _rankNum->SetText(player::UITextHelper::GetStr("RoundNum", std::to_string(placing)));
  if (_list1) _list1->Update(award, true);
}

void RankAwardItemTemplate::SetState(std::int32_t index) { platform::uitk::SelectPage(_state, index); }

void RankAwardItemTemplate::AssignOn(platform::GComponent* row, std::int32_t rankMin, std::int32_t rankMax,
                                     const std::vector<std::int32_t>& award) {
  if (!row) return;
  if (auto* self = dynamic_cast<RankAwardItemTemplate*>(row)) {
    self->Assign(rankMin, rankMax, award);
    return;
  }
  // These child names have no leading underscore, unlike the bound fields; a child of another type
  // is skipped.
  if (auto* text = dynamic_cast<platform::GTextField*>(row->GetChild("rankNum"))) text->SetText(RankText(rankMin, rankMax));
  if (auto* list = dynamic_cast<platform::GList*>(row->GetChild("list1"))) widget::IdNumItemList::Show(*list, award, true);
}

}  // namespace contest
