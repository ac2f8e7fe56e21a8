/*
 * Fills one reward row with its place range, its item list and a badge page. Register has to run
 * before rows are built from the url, so that they are created as this class.
 */
#include "clan/ClanRankAward.h"

#include <memory>

#include "config/RankAward.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "widget/IdNumItemLists.h"

namespace clan {

void ClanRankAward::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ClanRankAward>(); });
}

void ClanRankAward::DescribeFields(ui::BindFieldList& f) {
  f.Control("_rank", _rank, "GTextField");
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
}

std::string ClanRankAward::PlaceText(std::int32_t rankMin, std::int32_t rankMax) {
  // A maximum equal to or below the minimum is shown as a single place: 3 and 3 give "3", while 4
  // and 10 give "4-10".
  if (rankMax <= rankMin) return std::to_string(rankMin);
  return std::to_string(rankMin) + "-" + std::to_string(rankMax);
}

void ClanRankAward::Assign(const config::RankAward& rankAward) {
  if (_rank) _rank->SetText(PlaceText(rankAward.RankMin, rankAward.RankMax));
  if (_list) widget::IdNumItemList::Show(*_list, rankAward.Award, true);
}

void ClanRankAward::SetState(std::int32_t n) { platform::uitk::SelectPage(_state, n); }

}  // namespace clan
