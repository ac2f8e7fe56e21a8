/*
 * Carries an activity pop-up from its table row to the open dialog. CanPop resolves the row's
 * activity to a season, OnOpenDialog loads that season's tables and makes it current, and the
 * dialog then resolves its own ActivityId from the open argument. Both halves share
 * ActivityTemplateData::ActivitySeasonId: the entry and the dialog's OnOpen each write it, and the
 * celebration list reads it. The last two functions tie dialog classes to names and entry classes
 * to unlock ids.
 */
#include "activity/ads/AdPopups.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "activity/ActivityData.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/Activity.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivityShop.h"
#include "config/ActivityShopTable.h"
#include "config/ActivityTable.h"
#include "config/ItemTable.h"
#include "config/SystemPopup.h"
#include "config/SystemPopupTable.h"
#include "config/SystemUnlockID.h"
#include "config/activity_params/Seasons.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/ActivityAds.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialogManager.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "widget/IdNumItemLists.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_AdPopups {

using H = ActivityTemplateHelper;

// A float id truncated to an int; 0 for a value outside the int range.
std::int32_t IdOf(float value) {
  // Casting a float outside the int range is undefined, so the range is tested first. The upper
  // test is >= because 2147483647 rounds to 2147483648 as a float, which no longer fits.
  if (!std::isfinite(value) || value < static_cast<float>(std::numeric_limits<std::int32_t>::min()) ||
      value >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
    return 0;
  return static_cast<std::int32_t>(value);
}

// The parts of `text` between the separators (an empty text gives none).
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  std::size_t from = 0;
  // Empty parts are kept, so positions stay meaningful: "501;;502" split at ';' gives "501", ""
  // and "502", and a separator at the end adds one empty part.
  while (true) {
    const std::size_t at = text.find(separator, from);
    out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return out;
    from = at + 1;
  }
}

}  // namespace detail_AdPopups

namespace dap = detail_AdPopups;

// ---- the pop-up entries ----

bool BaseAdSysFunc::CanPop(const config::SystemPopup& cfg) {
  const std::int32_t season = dap::H::FindSeasonId(dap::IdOf(cfg.CValue1));
  // A season id below 1 counts as no season. A refusal leaves _seasonId as it was, so OnOpenDialog
  // relies on a CanPop that has returned true for the row being opened.
  if (season < 1 || dap::H::IsOutCloseTime(season)) return false;
  _seasonId = season;
  return true;
}

void BaseAdSysFunc::OnOpenDialog(ui::UIDialog::Args args) {
  // The task is not awaited, so this returns while the load may still run. The shared pointer
  // passed by value lives in the coroutine's frame and keeps the entry alive across the wait.
  OpenAfterLoad(std::static_pointer_cast<BaseAdSysFunc>(shared_from_this()), std::move(args)).Forget();
}

platform::Task<> BaseAdSysFunc::OpenAfterLoad(std::shared_ptr<BaseAdSysFunc> self, ui::UIDialog::Args args) {
  const config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
  // The table hands out const rows, while the loader needs one it can fill with nested tables,
  // hence the cast.
  auto* row = const_cast<config::ActivitySeason*>(seasons.IsLoaded() ? seasons.Get(self->_seasonId) : nullptr);
  // The season's nested tables load at the first open; a later open finds them loaded (as the
  // season entry does, by the table it reads).
  const bool nested = row && row->ActivityParameterTable() && row->ActivityParameterTable()->IsLoaded();
  if (row && !nested) co_await data::TableHelper::LoadNests(row, false);
  // The parameter table is asked for after the load, which may be what makes it available. Without
  // a row or table only the replacements are skipped; the dialog still opens.
  if (const config::ActivityParameterTable* params = row ? row->ActivityParameterTable() : nullptr) {
    dap::H::ReplacePkg(&params->Seasons().PkgReplace);
  }
  // Written after the wait, so a season that other code made current during the load is not the
  // one this opening starts with.
  ActivityTemplateData::ActivitySeasonId = self->_seasonId;
  self->DefaultSysFunc::OnOpenDialog(std::move(args));
}

// ---- the open argument ----

std::optional<ADBaseData> ADBaseData::Parse(const std::string& text) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value that
  // the next test catches.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    core::Log::Error("[ActivityAdBaseDialog] the open argument is no JSON object: " + text);
    return std::nullopt;
  }
  // A field that is absent or of another type keeps its default: {"UnlockId": "SevenRankAd"} gives
  // ActivityId 0, and so does an ActivityId written as the string "100".
  ADBaseData data;
  if (auto it = j.find("UnlockId"); it != j.end() && it->is_string()) data.UnlockId = it->get<std::string>();
  if (auto it = j.find("ActivityId"); it != j.end() && it->is_number_integer()) {
    const auto id = it->get<std::int64_t>();
    // A JSON integer can be wider than 32 bits, so the range is tested on the 64-bit value before
    // narrowing; an id outside it leaves 0.
    if (id >= std::numeric_limits<std::int32_t>::min() && id <= std::numeric_limits<std::int32_t>::max())
      data.ActivityId = static_cast<std::int32_t>(id);
  }
  return data;
}

// ---- the activity pop-up dialog ----

void ActivityAdBaseDialog::OnCreate(const Args& args) {
  // The pointer form of any_cast gives null for an empty argument or another type instead of
  // throwing. The match is exact: a const char* is not taken for a std::string.
  const std::string* text = std::any_cast<std::string>(&args);
  if (!text || text->empty()) return;
  if (std::optional<ADBaseData> data = ADBaseData::Parse(*text)) {
    UnlockId = data->UnlockId;
    ActivityId = data->ActivityId;
  }
}

void ActivityAdBaseDialog::OnOpen() {
  UIDialog::OnOpen();
  // The lookup uses the dialog's own ActivityId, not the entry's _seasonId, so the open argument
  // has to name the same activity as the row.
  const std::int32_t season = dap::H::FindSeasonId(ActivityId);
  ActivityTemplateData::ActivitySeasonId = season;
  _seaconID = season;
  if (_time) _time->SetEndTime(dap::H::GetCurrentTime(season), [this] { GoClose(); });
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(dap::H::IsOutTime() ? 1 : 0);
}

void ActivityAdBaseDialog::Go() {
  // The close is tested at the tap because the season can close while the dialog is open. An id of
  // 0, as when the argument was unreadable, makes no jump.
  if (_seaconID > 0 && !dap::H::IsOutCloseTime(_seaconID)) dap::H::ClickJump(_seaconID);
}

// ---- the celebration pop-up ----

void CelebrationAdDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_list", _list);
  ActivityAdBaseDialog::DescribeFields(f);
}

std::vector<std::int32_t> CelebrationAdDialog::AdShopRewards(std::int32_t seasonId) {
  std::vector<std::int32_t> out;
  const config::ActivitySeason* row = dap::H::GetSeasonConfig(seasonId);
  const config::ActivityShopTable* shop = row ? row->ActivityShopTable() : nullptr;
  // A season without a row, without a shop table or with one not yet loaded gives an empty list.
  if (!shop || !shop->IsLoaded()) return out;
  for (const config::ActivityShop& goods : shop->RawData()) {
    // Award is a flat list of pairs and is appended whole: rows "501,2" and "503,4,504,5" give
    // 501, 2, 503, 4, 504, 5. An item that occurs twice is not merged.
    if (goods.AdShow == 1) out.insert(out.end(), goods.Award.begin(), goods.Award.end());
  }
  return out;
}

void CelebrationAdDialog::OnOpen() {
  // The base goes first because it sets the current season, from which the list below is built.
  ActivityAdBaseDialog::OnOpen();
  if (_list) _list->Update(AdShopRewards(ActivityTemplateData::ActivitySeasonId), true);
}

// ---- the seven-day rank pop-up ----

void Day7RankAdDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_page", _page);
  f.Control("_sTitle", _sTitle, "GTextField");
  ActivityAdBaseDialog::DescribeFields(f);
}

void Day7RankAdDialog::InitComponent() {
  ActivityAdBaseDialog::InitComponent();
  if (!_widget) return;
  // The names run from icon1 to icon5 and the slots from 0 to 4. A child that is no button leaves
  // its slot null, and OnOpen skips such a slot.
  for (int i = 1; i <= 5; ++i) _icons[i - 1] = dynamic_cast<platform::GButton*>(_widget->GetChild("icon" + std::to_string(i)));
}

void Day7RankAdDialog::OnOpen() {
  ActivityAdBaseDialog::OnOpen();
  const config::SystemPopupTable& popups = config::SystemPopupTable::Instance();
  const config::SystemPopup* popup = popups.IsLoaded() ? popups.Get(UnlockId) : nullptr;
  // CValue1 is read here as an activity group, whereas CanPop reads it as an activity id.
  const std::int32_t group = popup ? dap::IdOf(popup->CValue1) : 0;
  core::GameAgent* agent = core::GameAgent::Default();
  const config::ActivityTable& events = config::ActivityTable::Instance();
  const pbproto::ActivityInfo* last = nullptr;
  topSeason = 0;
  if (agent && events.IsLoaded()) {
    for (const pbproto::ActivityInfo& info : agent->Get<ActivityData>().Infos) {
      const config::Activity* row = events.Get(info.ID);
      if (!row || row->GroupId != group) continue;
      // The top season and the latest close are tracked apart and can come from different events
      // of the group; on equal closes the later entry of the list wins.
      topSeason = std::max(topSeason, row->Season);
      if (!last || info.ClosedTime >= last->ClosedTime) last = &info;
    }
  }
  if (last && _time) {
    // The format changes when less than 86400 remains: a close of 90000 seen at 100 leaves 89900
    // and keeps the format, one of 60000 leaves 59900 and changes it. A close already past gives a
    // negative number and changes it too.
    if (static_cast<std::int64_t>(last->ClosedTime) - net::ServerTimeHelper::unixTime() < 86400)
      _time->SetFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
    // Replaces the end time the base took from the season, and passes no callback where the base
    // passes one that calls GoClose.
    _time->SetEndTime(last->ClosedTime, nullptr);
  }
  if (_page) {
    const int page = topSeason < 2 ? 0 : (topSeason < config::ClientParameterTable::SevenRankAdOtherSeason ? 1 : 2);
    if (page < _page->PageCount()) _page->SetSelectedIndex(page);
  }
  if (_sTitle) _sTitle->SetText("s" + std::to_string(topSeason));
  const std::vector<std::string> groups = dap::Split(config::ClientParameterTable::SevenRankAdItems, '|');
  // With no groups the upper bound of the clamp below would be -1, under its lower bound, which
  // std::clamp does not allow.
  if (groups.empty()) return;
  // Groups count from season 1. With "501;502|601", season 1 gives index 0, season 5 gives 4
  // clamped to 1, and season 0 gives -1 clamped to 0.
  const std::size_t index =
      static_cast<std::size_t>(std::clamp<std::int64_t>(topSeason - 1, 0, static_cast<std::int64_t>(groups.size()) - 1));
  const std::vector<std::string> ids = dap::Split(groups[index], ';');
  const config::ItemTable& items = config::ItemTable::Instance();
  for (std::size_t i = 0; i < 5 && i < ids.size(); ++i) {
    if (!_icons[i]) continue;
    std::int32_t id = 0;
    // from_chars reports an error instead of throwing, so an empty or non-numeric part ends as an
    // empty icon. Text after the leading digits is ignored: "601x" reads as 601.
    const auto [ptr, ec] = std::from_chars(ids[i].data(), ids[i].data() + ids[i].size(), id);
    const config::Item* item = ec == std::errc() && items.IsLoaded() ? items.Get(id) : nullptr;
    _icons[i]->SetIcon(item ? item->Icon : std::string());
  }
}

void Day7RankAdDialog::ClickGo() {
  // The check box is handed over before Close. Go is not called here, since this pop-up jumps by a
  // fixed id and not into a season.
  widget::PopupDailyRecord::OnLeave(DailyRecordName(), _selectBtn);
  Close();
  if (core::GameAgent* agent = core::GameAgent::Default()) item::SystemJumpHelper::Jump(*agent, 26).Forget();
}

std::vector<ui::DialogType> ActivityAdDialogTypes() {
  // Nothing collects the dialog classes by itself, so a class added in the header also needs its
  // entry here.
  return {ui::MakeDialogType<Activity7ADDialog>("Activity7ADDialog"),
          ui::MakeDialogType<ActivityNewYearADDialog>("ActivityNewYearADDialog"),
          ui::MakeDialogType<ActivitySpringADDialog>("ActivitySpringADDialog"),
          ui::MakeDialogType<FlipCardADDialog>("FlipCardADDialog"),
          ui::MakeDialogType<ActivityDouble11ADDialog>("ActivityDouble11ADDialog"),
          ui::MakeDialogType<DigTreasureTipDialog>("DigTreasureTipDialog"),
          ui::MakeDialogType<MillionaireADDialog>("MillionaireADDialog"),
          ui::MakeDialogType<NINIAdDialog>("NINIAdDialog"),
          ui::MakeDialogType<CelebrationAdDialog>("CelebrationAdDialog"),
          ui::MakeDialogType<Day7RankAdDialog>("Day7RankAdDialog")};
}

void RegisterAdPopups() {
  using Id = config::SystemUnlockID;
  using unlock::SysFuncImplAttribute;
  SysFuncImplAttribute::Register<DigTreasureAdSysFunc>({Id::DigTreasureAd});
  SysFuncImplAttribute::Register<CelebrationAdSysFunc>({Id::CelebrationAd});
  SysFuncImplAttribute::Register<NINIAdSysFunc>({Id::NINIAd});
  SysFuncImplAttribute::Register<MillionaireADSysFunc>({Id::MillionaireAD});
  SysFuncImplAttribute::Register<ChickenADSysFunc>({Id::ChickenAD});
  // Ten unlock ids share one entry class. The entry classes add nothing to BaseAdSysFunc; what
  // sets one pop-up apart is its row, whose CValue1 names the activity.
  SysFuncImplAttribute::Register<Activity7ADSysFunc>(
      {Id::Activity7AD, Id::ActivityNewYearAD, Id::ActivityXDJAD, Id::ActivitySpringAD, Id::ActFlipCardAD, Id::ActKitchenAD,
       Id::ActivityABO1AD, Id::ActivityABO2AD, Id::ActivityABO3AD, Id::ActivityDouble11Ad});
  SysFuncImplAttribute::Register<Activity8ADSysFunc>({Id::Activity8AD});
  SysFuncImplAttribute::Register<Activity9ADSysFunc>({Id::Activity9AD});
  SysFuncImplAttribute::Register<TemplateMultiPassADSysFunc>({Id::TemplateMultiPassAD});
  SysFuncImplAttribute::Register<TemplateCollectionGiftADSysFunc>({Id::TemplateCollectionGiftAD});
}

}  // namespace activity
