/*
 * Shows the settled rounds that have not been shown yet. Opening the dialog runs Assign, which
 * filters the rounds held by the data node through permanent per-user marks, copies the new ones
 * into ShowRound and sets the list's row count. The list then calls RenderListItem, which reads
 * only ShowRound, so that vector has to be filled before the count is set.
 */
#include "activity/board/building/ActChoiSanSettlementDialog.h"

#include "activity/board/building/ChoiSanDauData.h"
#include "activity/board/building/ChoiSanDauViewParts.h"
#include "core/LocalStorage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIControlBinding.h"

namespace activity {

namespace dv = detail_ChoiSanDauView;

void ActChoiSanSettlementDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_closeBtn", _closeBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void ActChoiSanSettlementDialog::InitComponent() {
  // Binding comes first because the tap handler and the renderer below use the pointers it fills.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  dv::OnTap(_closeBtn, [this] { Close(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* row) { RenderListItem(index, row); });
}

void ActChoiSanSettlementDialog::Assign() {
  // Leaving here happens before any mark is written, so the rounds stay unseen for a later
  // opening.
  if (!Season()) return;
  ShowRound.clear();
  const std::int32_t seasonId = ChoiSanDauHelper::SeasonOf(_actParam);
  if (const ChoiSanDauData* data = ChoiSanDauHelper::Data()) {
    for (const pbproto::WealthRoundInfo& round : data->GetRoundInfos()) {
      // The key is a value handed to the store, built from decimal numbers only.
      const std::string key = ChoiSanDauHelper::SettlementShownKey(seasonId, round.Day, round.Round);
      if (player::UserLocalStorageHelper::GetInt(key, 0) != 0) continue;
      // The mark is set when a round is collected, not when its row is drawn, so a row that is
      // never scrolled into view still counts as shown.
      player::UserLocalStorageHelper::SetInt(key, 1, core::DataValidityType::Permanent);
      // ShowRound holds copies, so a round push that changes the node while the dialog is open
      // does not disturb the rows.
      ShowRound.push_back(round);
    }
  }
  if (ShowRound.empty()) {
    Close();
    return;
  }
  if (_list) _list->SetNumItems(static_cast<int>(ShowRound.size()));
}

void ActChoiSanSettlementDialog::RenderListItem(int index, platform::GObject* row) {
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one.
  if (index < 0 || static_cast<std::size_t>(index) >= ShowRound.size()) return;
  const pbproto::WealthRoundInfo& round = ShowRound[static_cast<std::size_t>(index)];
  dv::SetText(dv::ChildText(row, "title"), player::UITextHelper::GetStr("ChoiSanDauTitle", round.Day, round.Round));
  dv::SetText(dv::ChildText(row, "score1"), std::to_string(round.DayRank));
  dv::SetText(dv::ChildText(row, "score2"), std::to_string(round.TotalRank));
  dv::SetText(dv::ChildText(row, "score3"), std::to_string(round.Score));
  dv::SetText(dv::ChildText(row, "score4"), std::to_string(round.TotalScore));
}

}  // namespace activity
