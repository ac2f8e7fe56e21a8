/*
 * Shows what an event of the team adventure brought and lets the player replace an own mark with
 * the current event. The congratulations dialog takes the pending result from BambooSwordData when
 * it opens, picks one of five pages from it and clears it when it closes. The substitution dialog
 * shows two rows, the current event and the player's existing mark, and confirming goes through
 * BambooSwordHelper::SendMark. The functions at the top look up season rows and fill reward lists.
 * A missing row or data node leads to empty texts or an early return.
 */
#include "activity/adventure/team/BambooSwordResultDialogs.h"

#include <cmath>

#include "activity/adventure/team/BambooSwordEventCells.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/BambooSwordViewParts.h"
#include "config/ActivityTeamAdvBoxTable.h"
#include "config/ActivityTeamAdvBuffTable.h"
#include "config/ActivityTeamAdvLayerTable.h"
#include "config/SystemTipID.h"
#include "core/CompositeFormat.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "item/UnitItem.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "widget/IdNumItemLists.h"
#include "widget/TextVar.h"

namespace activity {

// ---- shared table rows and reward cells ----

const config::ActivityTeamAdvLayer* bamboo_sword_parts::LayerRow(std::int32_t seasonId, std::int32_t layer) {
  // The season, its layer table and the row can each be missing, and each case ends in null, so
  // callers have to test the result.
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityTeamAdvLayerTable* table = season ? season->ActivityTeamAdvLayerTable() : nullptr;
  return table ? table->Get(layer) : nullptr;
}

// Null when the season, its buff table or the row is missing. The result dialog then shows an
// empty name and icon.
const config::ActivityTeamAdvBuff* bamboo_sword_parts::BuffRow(std::int32_t seasonId, std::int32_t buffId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityTeamAdvBuffTable* table = season ? season->ActivityTeamAdvBuffTable() : nullptr;
  return table ? table->Get(buffId) : nullptr;
}

void bamboo_sword_parts::ShowRewardTip(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  BambooSwordData* d = Data();
  if (!agent) return;
  // The tribute count comes from the player's adventure record, every other item's from the
  // general item count. Without the data node the tribute counts as 0.
  const std::int64_t count =
      itemId == BambooSwordHelper::kTributeItemId ? (d ? d->Player().Tribute : 0) : item::BuyHelper::GetMoneyNum(*agent, itemId);
  item::ItemHelper::ShowItemTip(*agent, itemId, count).Forget();
}

// Widens the numbers to 64 bits and passes them on, so the rendering exists only once.
void bamboo_sword_parts::ShowRewardCells(platform::GList* list, const std::vector<std::int32_t>& pairs) {
  ShowRewardCells(list, std::vector<std::int64_t>(pairs.begin(), pairs.end()));
}

// The list is flat, an id followed by its count: 601, 2, 2519, 1 makes two cells, and cell 1 reads
// the entries at 2 and 3.
void bamboo_sword_parts::ShowRewardCells(platform::GList* list, const std::vector<std::int64_t>& pairs) {
  if (!list) return;
  // The renderer keeps its own copy of the pairs, because the list may call it again after the
  // caller's vector is gone.
  list->SetItemRenderer([pairs](int j, platform::GObject* cell) {
    auto* unit = dynamic_cast<item::UnitItem*>(cell);
    if (!unit || j < 0 || static_cast<std::size_t>(2 * j + 1) >= pairs.size()) return;
    const auto id = static_cast<std::int32_t>(pairs[static_cast<std::size_t>(2 * j)]);
    unit->SetInfo(id, pairs[static_cast<std::size_t>(2 * j + 1)]);
    unit->SetClickEnable(true, [id](item::UnitItem&) { ShowRewardTip(id); });
  });
  // Halving drops an id left without a count, so five numbers give two cells. The count is set
  // after the renderer because setting it makes the list fill its cells.
  list->SetNumItems(static_cast<int>(pairs.size() / 2));
}

using namespace bamboo_sword_parts;

// ---- BambooSwordCongratulationsDialog ----

void BambooSwordCongratulationsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_txtMsg", _txtMsg, "GTextField");
  f.Control("_txtScore", _txtScore, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_buffName", _buffName, "GTextField");
  f.Control("_buffAdd", _buffAdd, "GTextField");
  f.Control("_btnBuff", _btnBuff, "GButton");
  f.Control("_boxIcon", _boxIcon, "GLoader");
  f.Control("_boxName", _boxName, "GTextField");
  f.Controller("_buff", _buff);
  f.Controller("_state", _state);
  BambooSwordDialogBase::DescribeFields(f);
}

void BambooSwordCongratulationsDialog::InitComponent() {
  _dialogType = BambooSwordDialogType::ExploreOrRest;
  OnTap(_btnBuff, [this] {
    // The buff is read at the tap and not at opening. This works because the result stays in the
    // data until OnClose clears it.
    BambooSwordData* d = Data();
    const std::int32_t buff = d ? d->Result().Buff : 0;
    if (buff <= 0) return;
    platform::GButton* target = _btnBuff;
    // The coroutine gets its values as parameters, which live in its own frame. Captures would
    // belong to the temporary lambda, which is gone once this statement ends, while the dialog may
    // still be opening.
    [](ActParam param, std::int32_t id, platform::GObject* at) -> platform::Task<> {
      auto tips = co_await ui::UIHelper::OpenDialog<BambooSwordBuffTipsDialog>("BambooSwordBuffTipsDialog", std::any(param));
      if (tips) tips->Assign(id, at, 10, 10);
    }(actParam, buff, target)
                                                                      .Forget();
  });
}

// A flat value of 1 or more wins over the percentage. Otherwise the power is a fraction, rounded
// to a thousandth of a percent: 0.125 becomes 12500, then 12.5, and reads 12.5%.
std::string BambooSwordCongratulationsDialog::BuffValueText(float power, std::int64_t buffValue) {
  if (buffValue >= 1) return player::UITextHelper::GetFight(buffValue);
  const float scaled = power * 100000.0f;
  const double percent = static_cast<double>(std::lround(scaled)) * 0.001;
  return core::CompositeFormat::Format("{0}", percent) + "%";
}

void BambooSwordCongratulationsDialog::OnOpen() {
  BambooSwordDialogBase::OnOpen();
  BambooSwordData* d = Data();
  if (!d) return;
  const BambooSwordEventResultWrapInfo r = d->Result();
  const std::string score = "+" + std::to_string(r.Score);
  const std::string damage = player::UITextHelper::GetFight(r.Damege);
  // Both message texts take the enemy's name as their first argument and the formatted damage as
  // the second.
  auto message = [&](config::SystemTipID id) {
    return core::CompositeFormat::Format(player::UITextHelper::GetStr(id), r.EnemyName, damage);
  };
  // A chest goes before everything else: page 4 shows it with the score, and damage and rewards
  // are not looked at.
  if (const std::optional<std::vector<std::int32_t>> box = r.GetBoxAward(SeasonID())) {
    platform::uitk::SelectPage(_state, 4);
    const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(SeasonID());
    const config::ActivityTeamAdvBoxTable* boxes = season ? season->ActivityTeamAdvBoxTable() : nullptr;
    // The first number of the award is the chest's id. An empty award is tested first, since
    // indexing it would be undefined.
    const config::ActivityTeamAdvBox* row = boxes && !box->empty() ? boxes->Get((*box)[0]) : nullptr;
    if (_boxIcon) _boxIcon->SetUrl(row ? row->Icon : std::string());
    SetText(_boxName, row ? row->Name : std::string());
    SetText(_txtScore, score);
  } else {
    _reward = r.GetAward(SeasonID());
    // One reward needs an id and a count, so fewer than two numbers count as no reward.
    const bool pairs = _reward.size() >= 2;
    // The order decides the page: damage with a reward gives 0, damage alone 1, score with a
    // reward 2, and the rest 3. Damage 0 with score 5 and no reward therefore ends on page 3 with
    // an empty list.
    if (r.Damege > 0 && pairs) {
      platform::uitk::SelectPage(_state, 0);
      ShowRewardCells(_list, _reward);
      SetText(_txtScore, score);
      SetText(_txtMsg, message(config::SystemTipID::BambooSwordEventResult1));
    } else if (r.Damege > 0) {
      platform::uitk::SelectPage(_state, 1);
      SetText(_txtScore, score);
      SetText(_txtMsg, message(config::SystemTipID::BambooSwordEventResult2));
    } else if (r.Score > 0 && pairs) {
      platform::uitk::SelectPage(_state, 2);
      ShowRewardCells(_list, _reward);
      SetText(_txtScore, score);
    } else {
      platform::uitk::SelectPage(_state, 3);
      ShowRewardCells(_list, _reward);
    }
  }
  platform::uitk::SelectPage(_buff, r.Buff > 0 ? 1 : 0);
  // Without a buff its texts keep their old content, as the controller has just been set to page
  // 0.
  if (r.Buff <= 0) return;
  const config::ActivityTeamAdvBuff* buff = BuffRow(actParam.seasonID, r.Buff);
  SetText(_buffName, buff ? buff->Name : std::string());
  if (_btnBuff) {
    _btnBuff->SetIcon(buff ? buff->Icon : std::string());
    widget::SetTextVar(dynamic_cast<platform::GTextField*>(_btnBuff->GetChild("txtNum")), "num", "1");
  }
  // Without a buff row the power counts as 0, so the text reads 0% unless the result carries a
  // flat value.
  widget::SetTextVar(_buffAdd, "val", BuffValueText(buff ? buff->Power : 0.0f, r.BuffValue));
}

void BambooSwordCongratulationsDialog::OnClose() {
  BambooSwordDialogBase::OnClose();
  // Clearing here and not in OnOpen keeps the result readable for the buff button while the dialog
  // is open.
  if (BambooSwordData* d = Data()) d->ClearResult();
}

// ---- BambooSwordMarkReplaceItem ----

void BambooSwordMarkReplaceItem::Register(const std::string& url) {
  // The extension has to be registered before the list creates its cells. Cells made earlier would
  // be plain components and fail the cast in the substitution dialog's renderer.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BambooSwordMarkReplaceItem>(); });
}

void BambooSwordMarkReplaceItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void BambooSwordMarkReplaceItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("loaderBg", loaderBg, "GLoader");
  f.Control("txtName", txtName, "GTextField");
  f.Control("loaderIcon", loaderIcon, "GLoader");
  f.Control("gLoader3DPlayer", gLoader3DPlayer, "GLoader3D");
  f.Wrap("list_icon", list_icon);
  f.Control("hpBar", hpBar, "GComponent");
  f.Controller("state", state);
  f.Controller("iconType", iconType);
}

// Fills one row, from the current event or from the player's own mark. If no own mark is found,
// the source stays at its defaults and the row is filled from those.
void BambooSwordMarkReplaceItem::Assign(bool curEvent, std::int32_t seasonID) {
  platform::uitk::SelectPage(state, curEvent ? 0 : 1);
  BambooSwordData* d = Data();
  if (!d) return;
  BambooSwordEnemyView source;
  if (curEvent) {
    source = d->Event();
  } else {
    const std::string& own = BambooSwordHelper::OwnUid();
    for (const pbproto::TeamAdvMarkInfo& m : d->Marks) {
      // An empty own uid must match nothing, or a mark without an owner would pass as the
      // player's.
      if (!own.empty() && m.MarkPid == own) {
        source = BambooSwordMarkWrapInfo(m);
        break;
      }
    }
  }
  const std::string icon = source.GetIcon(seasonID).value_or(std::string());
  if (loaderIcon) loaderIcon->SetUrl(icon);
  SetText(txtName, source.GetName(seasonID).value_or(std::string()));
  _reward = BambooSwordHelper::GetEventRewards(source.EventId, seasonID).value_or(std::vector<std::int32_t>{});
  if (list_icon) list_icon->Update(_reward, true);
  SetHp(source.MaxHp(), source.Hp());
  SetIcon(icon, source.GetSpineRes(seasonID).value_or(std::string()));
}

void BambooSwordMarkReplaceItem::SetHp(std::int64_t maxValue, std::int64_t value) {
  // The bar and its number are looked up by child name, and either may be absent without affecting
  // the other.
  if (!hpBar) return;
  if (auto* bar = dynamic_cast<platform::GProgressBar*>(hpBar->GetChild("bar"))) {
    bar->SetMax(static_cast<double>(maxValue));
    bar->SetValue(static_cast<double>(value));
  }
  SetText(dynamic_cast<platform::GTextField*>(hpBar->GetChild("barNum")),
          player::UITextHelper::GetFight(static_cast<double>(value), "{0:f0}") + "/" +
              player::UITextHelper::GetFight(static_cast<double>(maxValue), "{0:f0}"));
}

// A picture is preferred and shown on page 0. Only without one does the row switch to page 1 and
// load the model, with the controller handed to the loader.
void BambooSwordMarkReplaceItem::SetIcon(const std::string& icon, const std::string& model) {
  if (icon.empty()) {
    platform::uitk::SelectPage(iconType, 1);
    BambooSwordLoadModel(gLoader3DPlayer, model, iconType, false);
  } else {
    if (loaderIcon) loaderIcon->SetUrl(icon);
    platform::uitk::SelectPage(iconType, 0);
  }
}

// ---- BambooSwordSubstitutionMarkDialog ----

void BambooSwordSubstitutionMarkDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_title", _title, "GTextField");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_list", _list, "GList");
  BambooSwordDialogBase::DescribeFields(f);
}

void BambooSwordSubstitutionMarkDialog::InitComponent() {
  _dialogType = BambooSwordDialogType::Explore;
  OnTap(_backBtn, [this] { Close(); });
  // The request closes this dialog (a finished event too, without a request).
  OnTap(_okBtn, [this] { BambooSwordHelper::SendMark(true, SeasonID()); });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      // Row 0 is the current event and row 1 the mark it would replace, which is why OnOpen asks
      // for exactly two rows.
      if (auto* row = dynamic_cast<BambooSwordMarkReplaceItem*>(cell)) row->Assign(i == 0, actParam.seasonID);
    });
  }
}

void BambooSwordSubstitutionMarkDialog::OnOpen() {
  BambooSwordDialogBase::OnOpen();
  // Setting the count on each opening fills both rows again from the data as it is then. The
  // renderer is already in place from InitComponent.
  if (_list) _list->SetNumItems(2);
}

}  // namespace activity
