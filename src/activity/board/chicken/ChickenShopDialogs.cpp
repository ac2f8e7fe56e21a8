/*
 * Builds the chicken farm's shop, overview and breeding screens from the tables nested in the
 * season that ActivityTemplateData::ActivitySeasonId names. The shop and the overview await those
 * tables, keep a list of kind ids, and look each record up by id when its row is drawn. In the
 * shop, Assgin decides what a row's tap will do and Click runs it: an affordable row leads to a
 * confirmation that sends the buy request and closes the shop. ChickenPlayHelper::Data() is the
 * shared state: its dirty flag redraws the shop and starts a waiting breeding animation, which
 * raises the flag again when it ends.
 */
#include "activity/board/chicken/ChickenShopDialogs.h"

#include "config/activity_params/Boards.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <exception>
#include <span>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/board/chicken/ChickenPlayData.h"
#include "config/ActivityChickenTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace activity {

namespace detail_ChickenShopDialogs {

const config::ActivitySeason* Season() { return ActivityTemplateHelper::GetSeasonConfig(ActivityTemplateData::ActivitySeasonId); }

// Null when the season id has no row or the season has no chicken table, so callers test the
// result. The id is read at each call, so a changed season takes effect at the next lookup.
const config::ActivityChickenTable* Kinds() {
  const config::ActivitySeason* season = Season();
  return season ? season->ActivityChickenTable() : nullptr;
}

void OnTap(platform::GObject* o, std::function<void()> f) {
  if (o) o->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
}

// The text formatter with no arguments: a doubled brace becomes one.
std::string Plain(const std::string& text) { return core::CompositeFormat::Format(text, std::span<const core::FormatArg>{}); }

}  // namespace detail_ChickenShopDialogs

// ---- ChickenBuyItem ----

void ChickenBuyItem::Register(const std::string& url) {
  // Must run before a cell is created from this url: RenderItem's dynamic_cast finds a
  // ChickenBuyItem only if this factory built the cell.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ChickenBuyItem>(); });
}

void ChickenBuyItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void ChickenBuyItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_chicken", _chicken, "GLoader");
  f.Control("_title", _title, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Controller("_num", _num);
}

// The old tap action is dropped before the lookup, so an id with no record leaves a row whose tap
// does nothing.
void ChickenBuyItem::Assgin(std::int32_t Id) {
  _id = Id;
  _onTap = nullptr;
  const config::ActivityChickenTable* kinds = detail_ChickenShopDialogs::Kinds();
  _cfg = kinds ? kinds->Get(Id) : nullptr;
  if (!_cfg) return;
  core::GameAgent* agent = core::GameAgent::Default();
  item::ItemHelper::NeedItems needItems;
  // Cost is a flat list of item id and count pairs, and repeated items add up: 1001,50,1001,30
  // needs 80 of 1001, so 79 held is too few and 80 is enough. Without an agent the row counts as
  // unaffordable.
  _canPay = agent && item::ItemHelper::CalCanUp(*agent, std::span<const std::int32_t>(_cfg->Cost), &needItems);
  platform::uitk::SelectPage(_num, _canPay ? 0 : 1);
  if (_chicken) _chicken->SetUrl(_cfg->Icon);
  // Only the first pair reaches the price label and the confirmation, so 1001,50,1001,30 shows 50.
  // A missing id or count becomes 0.
  const std::int32_t costId = _cfg->Cost.empty() ? 0 : _cfg->Cost[0];
  const std::int32_t costNum = _cfg->Cost.size() > 1 ? _cfg->Cost[1] : 0;
  if (_icon) _icon->SetUrl(item::ItemHelper::GetIcon(costId).value_or(""));
  if (_title) _title->SetText(player::UITextHelper::GetMoney(static_cast<std::int64_t>(costNum)));
  if (_name) _name->SetText(_cfg->Name);
  // One handler per row: it runs what the latest Assgin decided.
  if (!_tapBound) {
    // Assgin runs again at each redraw; adding a handler every time would run the action several
    // times for one tap.
    _tapBound = true;
    OnClick().Add([this](platform::EventContext&) { Click(); });
  }
  const std::string icon = _cfg->Icon;
  if (_canPay) {
    _onTap = [costId, costNum, icon, kind = Id] {
      // The values are passed as parameters, not captured: parameters are copied into the
      // coroutine's frame, while this temporary lambda and its captures are gone before the
      // awaited dialog opens.
      [](std::int32_t costId, std::int32_t costNum, std::string icon, std::int32_t kind) -> platform::Task<> {
        std::shared_ptr<ChickenBuyCommonDialog> dialog =
            co_await ui::UIHelper::OpenDialog<ChickenBuyCommonDialog>("ChickenBuyCommonDialog");
        if (!dialog) co_return;
        dialog->Assign(costId, costNum, icon, [kind] {
          // Runs on confirmation, with the kind's id as the request's first parameter. The shop
          // closes without waiting for the server's answer.
          ChickenPlayHelper::ChickenReq(pbproto::ChickenReqType::ChickenReqBuy, kind, 0);
          ui::UIHelper::CloseDialog("ChickenShopDialog");
        });
      }(costId, costNum, icon, kind)
                                                                                                .Forget();
    };
  } else {
    // The first item, in the order of Cost, that the player holds too few of.
    std::int32_t shortId = 0;
    // The bound k + 1 skips a trailing id that has no count. The amount held is compared with
    // needItems, not with the pair's own count: with 79 of 1001 against 1001,50,1001,30 the first
    // pair alone would look covered.
    for (std::size_t k = 0; k + 1 < _cfg->Cost.size(); k += 2) {
      const std::int32_t id = _cfg->Cost[k];
      auto need = std::find_if(needItems.begin(), needItems.end(), [id](const auto& p) { return p.first == id; });
      if (agent && need != needItems.end() && item::ItemHelper::GetMoneyNum(*agent, id) < need->second) {
        shortId = id;
        break;
      }
    }
    _onTap = [shortId] {
      if (core::GameAgent* a = core::GameAgent::Default()) item::SystemJumpHelper::OpenItemSourceDialog(*a, shortId, 0).Forget();
    };
  }
}

void ChickenBuyItem::Click() {
  if (_onTap) _onTap();
}

// ---- ChickenShopDialog ----

void ChickenShopDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  ListDialogShell::DescribeFields(f);
}

platform::Task<bool> ChickenShopDialog::WaitReady() {
  // Show returns without filling the list when the season's parameter table is missing, so the
  // load is awaited first.
  platform::Task<bool> ready = ChickenViewHelper::LoadSeasonTables();
  co_return co_await std::move(ready);
}

void ChickenShopDialog::RenderItem(int index, platform::GObject* cell) {
  auto* row = dynamic_cast<ChickenBuyItem*>(cell);
  if (row && index >= 0 && static_cast<std::size_t>(index) < _MainChickenId.size()) row->Assgin(_MainChickenId[index]);
}

void ChickenShopDialog::OnOpen() { Show(); }

bool ChickenShopDialog::ListDataChanged() const {
  const ChickenPlayData* data = ChickenPlayHelper::Data();
  // Only reads the flag. ChickenBreedDialog::OnUpdate polls the same one, and clearing it here
  // could hide a push from that screen.
  return data && data->IsDirty();
}

void ChickenShopDialog::OnUpdate() {
  ListDialogShell::OnUpdate();
  if (_money) _money->Update();
}

void ChickenShopDialog::Show() {
  const config::ActivitySeason* season = detail_ChickenShopDialogs::Season();
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  if (!params) return;
  // Assigned before RefreshList, because RenderItem indexes this vector while the rows are drawn.
  _MainChickenId = params->Boards().MainChickenId;
  RefreshList(static_cast<int>(_MainChickenId.size()));
  // Show runs again on each push, and without this check every redraw would append the same ids.
  // Each kind adds the first item of its Cost, duplicates included.
  if (cost.empty()) {
    const config::ActivityChickenTable* kinds = season->ActivityChickenTable();
    for (std::int32_t id : _MainChickenId) {
      const config::ActivityChicken* kind = kinds ? kinds->Get(id) : nullptr;
      if (kind && !kind->Cost.empty()) cost.push_back(kind->Cost[0]);
    }
    if (_money) _money->SetShowList(cost);
  }
  if (_money) _money->Refresh(true);
}

// ---- ChickenBuyCommonDialog ----

void ChickenBuyCommonDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_itemicon", _itemicon, "GLoader");
  BuyCommonDialog::DescribeFields(f);
}

void ChickenBuyCommonDialog::Assign(std::int32_t costId, std::int32_t costNum, const std::string& iconUrl,
                                    std::function<void()> onClick) {
  if (_itemicon) _itemicon->SetUrl(iconUrl);
  BuyCommonDialog::Assign(costId, costNum, 0, 0, std::move(onClick));
}

// ---- ChickOverviewItem ----

void ChickOverviewItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ChickOverviewItem>(); });
}

void ChickOverviewItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void ChickOverviewItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_name", _name, "GTextField");
  f.Control("_text", _text, "GTextField");
  f.Control("_soldIcon", _soldIcon, "GLoader");
  f.Control("_price", _price, "GTextField");
}

void ChickOverviewItem::Assign(const config::ActivityChicken* chick) {
  _chick = chick;
  if (!chick) return;
  if (_icon) _icon->SetUrl(detail_ChickenShopDialogs::Plain(chick->Icon));
  if (_name) _name->SetText(detail_ChickenShopDialogs::Plain(chick->Name));
  // SoldPrice holds an item id and a count: 1002,7 shows the icon of 1002 and the text 7.
  if (chick->SoldPrice.size() >= 2) {
    if (_soldIcon) _soldIcon->SetUrl(item::ItemHelper::GetIcon(chick->SoldPrice[0]).value_or(""));
    if (_price) _price->SetText(std::to_string(chick->SoldPrice[1]));
  }
  // A kind with a Showrate lists its breeding results after a space: 3,60,4,40 reads " Duck
  // 60%,Goose 40%" when kinds 3 and 4 have those names.
  if (_text) _text->SetText(chick->Showrate.empty() ? chick->Desc : " " + ChickenViewHelper::GetDes(chick->ID));
}

// ---- ChickenOverviewDialog ----

void ChickenOverviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_widget", _widget, "GComponent");
  f.Control("_moneyRes", _moneyRes, "MoneyResItem");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> ChickenOverviewDialog::WaitReady() {
  // The kinds live only in the season rows' nested tables: the season table, then its nests.
  platform::Task<bool> ready = ChickenViewHelper::LoadSeasonTables();
  co_return co_await std::move(ready);
}

void ChickenOverviewDialog::InitComponent() {
  // Binds again with _widget as the component searched. This comes before _list, _backBtn and
  // _moneyRes are used below.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  _chicks.clear();
  if (const config::ActivityChickenTable* kinds = detail_ChickenShopDialogs::Kinds()) {
    for (std::int32_t k = 0; k < kinds->Count(); ++k) _chicks.push_back(kinds->GetRecordAt(k).ID);
  }
  _moneyId = 0;
  const config::ActivitySeason* season = detail_ChickenShopDialogs::Season();
  if (const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr) {
    try {
      // A bad MoneyList must not stop the screen from opening: an exception is swallowed and the
      // currency id falls back to 0.
      _moneyId = params->GetInt("MoneyList");
    } catch (const std::exception&) {
      _moneyId = 0;
    }
  }
  if (_list) {
    // Set before OnOpen gives the list its item count, since that is when rows start to be drawn.
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* row = dynamic_cast<ChickOverviewItem*>(cell);
      if (!row || index < 0 || static_cast<std::size_t>(index) >= _chicks.size()) return;
      // A kind a reload took away since the list was counted leaves its row as it is.
      const config::ActivityChickenTable* kinds = detail_ChickenShopDialogs::Kinds();
      const config::ActivityChicken* chick =
          kinds && kinds->IsLoaded() ? kinds->Get(_chicks[static_cast<std::size_t>(index)]) : nullptr;
      if (chick) row->Assign(chick);
    });
  }
  detail_ChickenShopDialogs::OnTap(_backBtn, [this] { Close(); });
  if (_moneyRes) {
    _moneyRes->SetClick();
    _moneyRes->SetData(_moneyId);
    platform::uitk::SelectPage(_moneyRes->GetController("state"), 0);
  }
}

void ChickenOverviewDialog::OnOpen() {
  if (_list) _list->SetNumItems(static_cast<int>(_chicks.size()));
}

// ---- ChickenBreedDialog ----

void ChickenBreedDialog::DescribeFields(ui::BindFieldList& f) {
  f.Transition("_t0", _t0);
  f.Control("_icon1", _icon1, "GLoader");
  f.Control("_icon2", _icon2, "GLoader");
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void ChickenBreedDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
}

void ChickenBreedDialog::SetIcon(const std::string& icon) {
  if (_icon1) _icon1->SetUrl(icon);
  if (_icon2) _icon2->SetUrl(icon);
}

void ChickenBreedDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // The pointer form of any_cast gives null unless the argument is exactly a std::string. A screen
  // opened without an icon therefore never waits, and plays when its caller calls Show.
  if (const auto* icon = std::any_cast<std::string>(&args)) {
    _answerIcon = *icon;
    _awaitingAnswer = true;
    _awaitSince = platform::Time::RealtimeSinceStartupAsDouble();
  }
}

void ChickenBreedDialog::OnOpen() {
  UIDialog::OnOpen();
  // The icon shows while the answer is still awaited; only the transition is held back.
  if (_awaitingAnswer) SetIcon(_answerIcon);
}

void ChickenBreedDialog::OnUpdate() {
  if (!_awaitingAnswer) return;
  const ChickenPlayData* data = ChickenPlayHelper::Data();
  // The answer is tested before the timeout, so a push seen in the same frame as the deadline
  // still plays. Dropping _awaitingAnswer first keeps data that stays dirty from starting a second
  // play.
  if (data && data->IsDirty()) {
    _awaitingAnswer = false;
    Show();
  } else if (platform::Time::RealtimeSinceStartupAsDouble() - _awaitSince > kAnswerWaitSeconds) {
    _awaitingAnswer = false;
    ui::UIHelper::CloseDialog("ChickenBreedDialog");
  }
}

void ChickenBreedDialog::Show() {
  if (_t0) _t0->Play();
  ++_plays;
  // The coroutine captures nothing and closes the screen by name, so it does not touch this dialog
  // after the 3000 / 1000.0 = 3 second wait, even if the dialog is gone by then.
  []() -> platform::Task<> {
    platform::Task<> wait = platform::Delay(static_cast<double>(kShowMs) / 1000.0);
    co_await std::move(wait);
    ui::UIHelper::CloseDialog("ChickenBreedDialog");
    // Raised after the close, because the farm page holds back its redraw while the animation is
    // up.
    if (ChickenPlayData* data = ChickenPlayHelper::Data()) data->SetDirty();
  }()
              .Forget();
}

// ---- registration ----

std::vector<ui::DialogType> ChickenShopTypes() {
  // These names are the keys that the OpenDialog and CloseDialog calls above use, so both sides
  // must change together.
  return {ui::MakeDialogType<ChickenShopDialog>("ChickenShopDialog"),
          ui::MakeDialogType<ChickenOverviewDialog>("ChickenOverviewDialog"),
          ui::MakeDialogType<ChickenBuyCommonDialog>("ChickenBuyCommonDialog"),
          ui::MakeDialogType<ChickenBreedDialog>("ChickenBreedDialog"), ui::MakeDialogType<ChickenAdDialog>("ChickenAdDialog")};
}

void RegisterChickenShopComponents() {
  ChickenBuyItem::Register(ChickenBuyItem::kUrl);
  ChickOverviewItem::Register(ChickOverviewItem::kUrl);
  widget::MoneyResItem::Register("ui://Activity1006_ChickenShop/Unit_Money");
}

}  // namespace activity
