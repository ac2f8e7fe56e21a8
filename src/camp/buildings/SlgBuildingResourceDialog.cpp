/*
 * Turns factory state into two building screens. Config tables give names, limits and prices,
 * while SlgBuildingHelper and the addition values give the player's side, read afresh on each
 * refresh instead of being kept. A dialog's WaitReady loads its factory tables, InitComponent
 * wires the handlers once, and OnShow pushes the camp id down to the parts through their Assign
 * methods. OnUpdate polls dirty flags and runs OnShow again, so OnShow doubles as the refresh and
 * has to stay repeatable. The main screen lends its child id vector to the list, which keeps a
 * pointer to it.
 */
#include "camp/buildings/SlgBuildingResourceDialog.h"

#include <any>
#include <cmath>
#include <optional>

#include "camp/base/SLBDialog.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgBuildingHeroList.h"
#include "camp/buildings/SlgBuildingMainItem.h"
#include "camp/buildings/SlgBuildingViewHelper.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "config/CampAcademySkillTable.h"
#include "config/CampFactoryChildLevelTable.h"
#include "config/CampFactoryChildTable.h"
#include "config/CampFactoryLevelTable.h"
#include "config/CampFactorySlotTable.h"
#include "config/CampTable.h"
#include "config/CampWorkerTable.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/CampBuildings.h"
#include "item/BuyHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/campfactory.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/LongPressGesture.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/ButtonWithRedDot.h"

namespace camp {

namespace detail_SlgBuildingResource {

using player::UITextHelper;
using ResAT = pbproto::AdditionType;

// Looked up at each use and may be null, so the callers here test it before dereferencing.
core::GameAgentBase* ResAgent() { return core::GameAgentBase::Default(); }

// Without an agent the bonus is 0, which leaves the sums and the (bag + 1) factor of StorageTotal
// unchanged.
double ResAddition(ResAT type, std::int32_t id) {
  core::GameAgentBase* agent = ResAgent();
  return agent ? player::AdditionHelper::GetAdditionValue(*agent, type, id) : 0.0;
}

// Without an agent the player counts as owning nothing, so a positive price reads as too high.
std::int64_t ResOwned(std::int32_t itemId) {
  core::GameAgentBase* agent = ResAgent();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

std::string ResItemIcon(std::int32_t itemId) {
  const config::Item* row = config::ItemTable::Instance().Get(itemId);
  return row ? row->Icon : std::string();
}

// Returns a reference into the table, or to a static empty vector when the main id has no list.
// Callers can loop without a null check, but must not hold the reference past an unload of the
// table; the dialog copies it for that longer use.
const std::vector<std::int32_t>& ResChildren(std::int32_t mainId) {
  static const std::vector<std::int32_t> none;
  const std::vector<std::int32_t>* list = config::CampFactoryChildTable::Instance().GetMainIdList(mainId);
  return list ? *list : none;
}

// The key of a camp kind's text: the kind's name, a suffix and the camp id.
std::string ResKindKey(pbproto::CampType kind, std::string_view suffix, std::int32_t id) {
  // CampFactory, "Produce" and 301 give "CampFactoryProduce301". The parts are joined without
  // separators, so the text table's keys must have exactly this form.
  std::string key(pbproto::EnumName(kind));
  key += suffix;
  key += std::to_string(id);
  return key;
}

// Takes a fraction, not a percentage: the P1 format multiplies by 100 and keeps one decimal, so
// 0.25 shows as 25.0 percent.
std::string ResPercent1(double value) { return core::CompositeFormat::Format("{0:P1}", value); }

// The item a child factory produces; for a main factory, its first child's.
std::string ResOutputIcon(std::int32_t id) {
  // An id with no child row is taken for a main factory. One without children, or whose first
  // child has no row, yields an empty icon address.
  const config::CampFactoryChild* child = config::CampFactoryChildTable::Instance().Get(id);
  if (!child) {
    const std::vector<std::int32_t>& children = ResChildren(id);
    if (children.empty()) return {};
    child = config::CampFactoryChildTable::Instance().Get(children.front());
  }
  return child ? ResItemIcon(child->OutputItemID) : std::string();
}

}  // namespace detail_SlgBuildingResource

using namespace detail_SlgBuildingResource;

// ---- SlgBuildingWorkComp ----

SlgBuildingWorkComp::SlgBuildingWorkComp() = default;
// Defined here and not in the header because the unique_ptr member needs the complete
// LongPressGesture type to delete it, and the header only forward-declares that type.
SlgBuildingWorkComp::~SlgBuildingWorkComp() = default;

// The names are matched against the screen's nodes and controllers. _redDot is not in this list:
// it belongs to the hire button and is fetched in InitComponent, once _getBtn is bound.
void SlgBuildingWorkComp::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_enough", _enough);
  f.Controller("_number", _number);
  f.Control("_costIcon", _costIcon, "GLoader");
  f.Control("_costNum", _costNum, "GTextField");
  f.Wrap("_getBtn", _getBtn);
  f.Control("_curNum", _curNum, "GTextField");
  f.Control("_totalNum", _totalNum, "GTextField");
  f.Control("_btnFive", _btnFive, "GButton");
}

// A tap and each repeat of a hold run the same OnGet, so every repeat checks the price again
// before it sends anything. The handlers capture this, which ties them to the component's
// lifetime.
void SlgBuildingWorkComp::InitComponent() {
  if (_getBtn && _getBtn->Content()) {
    platform::GButton* button = _getBtn->Content();
    _redDot = button->GetController("redDot");
    button->OnClick().Add([this](platform::EventContext&) { OnGet(); });
    _holder = std::make_unique<platform::LongPressGesture>(button);
    _holder->interval = HoldInterval;
    _holder->OnAction().Add([this](platform::EventContext&) { OnGet(); });
  }
  if (_btnFive) _btnFive->OnClick().Add([this](platform::EventContext&) { OnFive(); });
}

// Read from the button at each call and not stored, so the price shown and the number requested
// follow the same selection. A missing button means one worker.
std::int32_t SlgBuildingWorkComp::HireCount() const { return _btnFive && _btnFive->Selected() ? 5 : 1; }

// The id is stored before anything else because RefreshCost and later taps find the factory
// through it. When the camp, its factory data or the row for its level is absent, the texts and
// pages keep their former state.
void SlgBuildingWorkComp::Assign(std::int32_t slgBuildingId) {
  _slgBuildingId = slgBuildingId;
  core::GameAgentBase* agent = ResAgent();
  const pbproto::CampInfo* camp = agent ? SlgBuildingHelper::GetCampInfo(*agent, slgBuildingId) : nullptr;
  const pbproto::CampFactoryInfo* factory = SlgBuildingHelper::GetCampFactoryInfo(slgBuildingId);
  if (!camp || !factory) return;
  const config::CampFactoryLevel* level = config::CampFactoryLevelTable::Instance().Get(slgBuildingId, camp->Level);
  if (!level) return;
  if (_curNum) _curNum->SetText(std::to_string(factory->Worker));
  if (_totalNum) _totalNum->SetText("/" + std::to_string(level->MaxWorker));
  // Page 1 marks a full factory: with a limit of 5, three workers select page 0 and five select
  // page 1.
  platform::uitk::SelectPage(_number, factory->Worker >= level->MaxWorker ? 1 : 0);
  platform::uitk::SelectPage(_redDot, SlgBuildingHelper::ResourceRedDot(slgBuildingId) ? 1 : 0);
  RefreshCost();
}

// Worker rows are keyed by the count reached after hiring, so a factory with 3 workers reads row
// 4. The result holds an item id and then an amount; the size test here is what lets RefreshCost
// and OnGet index both without checking again.
const std::vector<std::int32_t>* SlgBuildingWorkComp::NextWorkerCost() const {
  const pbproto::CampFactoryInfo* factory = SlgBuildingHelper::GetCampFactoryInfo(_slgBuildingId);
  if (!factory) return nullptr;
  // The server's worker count is any int64: a next count no int32 holds has no cost row.
  const std::optional<std::int32_t> next =
      core::ServerNumber::To<std::int32_t>(core::ServerNumber::HeldSum(factory->Worker, std::int64_t{1}), "next worker");
  if (!next) return nullptr;
  const std::vector<std::int32_t>* cost = SlgBuildingHelper::GetWorkerCost(*next);
  return cost && cost->size() >= 2 ? cost : nullptr;
}

// Returns early when there is no cost, leaving the icon, the number and the _enough page
// untouched.
void SlgBuildingWorkComp::RefreshCost() {
  const std::vector<std::int32_t>* cost = NextWorkerCost();
  if (!cost) return;
  const std::int32_t itemId = (*cost)[0];
  // Five workers cost five times the next one, not the sum of five successive prices.
  const std::int64_t amount = static_cast<std::int64_t>((*cost)[1]) * HireCount();
  if (_costIcon) _costIcon->SetUrl(ResItemIcon(itemId));
  if (_costNum) _costNum->SetText(std::to_string(amount));
  // Page 1 means the player is short. At 200 each, five workers cost 1000, so 900 owned selects
  // page 1, while a single worker selects page 0.
  platform::uitk::SelectPage(_enough, ResOwned(itemId) < amount ? 1 : 0);
}

// Works the price out again instead of reading the label, because the count or the owned amount
// can change between two repeats of a hold.
void SlgBuildingWorkComp::OnGet() {
  // The same price the cell shows: a count past what a worker row can name hires nothing.
  const std::vector<std::int32_t>* cost = NextWorkerCost();
  if (!cost) return;
  core::GameAgentBase* agent = ResAgent();
  if (!agent) return;
  const std::int32_t n = HireCount();
  const std::int32_t itemId = (*cost)[0];
  // The exact opposite of the test in RefreshCost: owning just the price is enough. Keep the two
  // in step, or the cell would show an affordable price that opens the source dialog.
  if (ResOwned(itemId) >= static_cast<std::int64_t>((*cost)[1]) * n) {
    // Only sends the request. The shown count changes later, when the factory data is updated and
    // the dialog's OnUpdate assigns this component again.
    SlgBuildingHelper::RequestWorker(*agent, _slgBuildingId, n);
  } else {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
  }
}

// ---- SlgBuildingSubItem and SlgBuildingSubList ----

void SlgBuildingSubItem::Register(const std::string& url) {
  // Makes cells created from this address SlgBuildingSubItem objects, which the list's renderer
  // depends on when it casts them.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgBuildingSubItem>(); });
}

// The cell is its own component and its own bind target, hence this twice. It is created by the
// toolkit's factory, not through a Wrap entry, so it has to bind its fields itself.
void SlgBuildingSubItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SlgBuildingSubItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader3D");
  f.Control("_title", _title, "GTextField");
  f.Controller("_level", _level);
  f.Controller("_lock", _lock);
}

// A camp id without a row changes only the stored id; the cell's model, name and pages stay as
// they were.
void SlgBuildingSubItem::Assign(std::int32_t slgBuildingId) {
  _slgBuildingId = slgBuildingId;
  const config::Camp* row = config::CampTable::Instance().Get(slgBuildingId);
  if (!row) return;
  if (_icon) ui::UIHelper::LoadModelObject(_icon, row->IconStatic);
  if (_title) _title->SetText(row->Name);
  core::GameAgentBase* agent = ResAgent();
  // The two pages run in opposite directions: _level uses 1 for a possible level-up, while _lock
  // uses 1 for locked. Without an agent the cell shows as locked and without the level-up mark.
  platform::uitk::SelectPage(_level, agent && SlgBuildingHelper::CanLevelUp(*agent, slgBuildingId) ? 1 : 0);
  platform::uitk::SelectPage(_lock, agent && SlgBuildingHelper::IsUnlock(*agent, slgBuildingId) ? 0 : 1);
}

// The cell class is registered before the first SetNumItems call can create cells. Cells made
// earlier would be of another class and the renderer would skip them.
void SlgBuildingSubList::InitComponent() {
  platform::GList* list = Content();
  if (!list) return;
  // The list's own item is the child factory cell.
  if (!list->DefaultItem().empty()) SlgBuildingSubItem::Register(list->DefaultItem());
  // Reads _subList at the time of drawing, so the lent vector must still be alive then. The range
  // test covers a draw that comes after the vector was cleared or shortened.
  list->SetItemRenderer([this](int index, platform::GObject* cell) {
    auto* item = dynamic_cast<SlgBuildingSubItem*>(cell);
    if (!item || !_subList || index < 0 || static_cast<std::size_t>(index) >= _subList->size()) return;
    item->Assign((*_subList)[static_cast<std::size_t>(index)]);
  });
}

// The pointer is replaced before the item count is set, because setting the count can run the
// renderer. Null is accepted and empties the list.
void SlgBuildingSubList::Assign(const std::vector<std::int32_t>* subList) {
  _subList = subList;
  // The refresh follows even when the count is unchanged, so that the cells pick up new ids or a
  // changed lock and level state.
  if (platform::GList* list = Content()) {
    list->SetNumItems(_subList ? static_cast<int>(_subList->size()) : 0);
    list->RefreshVirtualList();
  }
}

// ---- SlgResourceBuildTip ----

void SlgResourceBuildTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_tipIcon", _tipIcon, "GLoader3D");
  f.Control("_tipName", _tipName, "GTextField");
  f.Control("_tipLevel", _tipLevel, "GTextField");
  f.Wrap("_tipAttrList", _tipAttrList);
  f.Wrap("_tipHeroAttrList", _tipHeroAttrList);
  f.Control("_tipUpBtn", _tipUpBtn, "GButton");
}

void SlgResourceBuildTip::InitComponent() {
  if (_tipUpBtn) _tipUpBtn->OnClick().Add([this](platform::EventContext&) { ClickUp(); });
}

// One level is read up front and handed to both attribute lists and the level text, so the popup
// describes a single level throughout. A missing Camp row affects just the name and the model.
void SlgResourceBuildTip::Assign(std::int32_t slgBuildingId) {
  _slgBuildingId = slgBuildingId;
  const std::int32_t level = SlgBuildingHelper::GetCampLevel(slgBuildingId);
  if (_tipAttrList) _tipAttrList->Assign(slgBuildingId, level, false, true, true);
  if (_tipHeroAttrList) _tipHeroAttrList->Assign(slgBuildingId, level);
  if (_tipLevel) _tipLevel->SetText(UITextHelper::GetStr("LevelText1", level));
  if (const config::Camp* row = config::CampTable::Instance().Get(slgBuildingId)) {
    if (_tipName) _tipName->SetText(row->Name);
    if (_tipIcon) ui::UIHelper::LoadModelObject(_tipIcon, row->IconStatic);
  }
}

// Leaves the factory screen and, if the base screen is there and visible, points it at this child.
// In other states the tap just closes the screen.
void SlgResourceBuildTip::ClickUp() {
  // Copied first, because closing the dialog may release this popup and its members with it.
  const std::int32_t id = _slgBuildingId;
  ui::UIHelper::CloseDialog("SlgBuildingResourceDialog");
  auto base = std::dynamic_pointer_cast<SLBDialog>(ui::UIDialogManager::Instance().GetDialog("SLBDialog"));
  if (base && base->state == ui::State::Visible) base->PointToID(id);
}

// ---- SlgResourceResTip ----

void SlgResourceResTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_resTitle", _resTitle, "GTextField");
  f.Control("_resNum", _resNum, "GTextField");
  f.Control("_resAddList", _resAddList, "GList");
  f.Control("_resIcon", _resIcon, "GLoader");
}

// Rows are drawn from the two member lists, so both Assign methods fill those before they set the
// number of items.
void SlgResourceResTip::InitComponent() {
  if (_resAddList) _resAddList->SetItemRenderer([this](int i, platform::GObject* item) { RenderAddItem(i, item); });
}

// Names and values are parallel lists that may differ in length. The row count follows the names,
// and a position without a value gets an empty text, which also clears what a reused row showed
// before.
void SlgResourceResTip::RenderAddItem(int index, platform::GObject* item) {
  auto* com = dynamic_cast<platform::GComponent*>(item);
  if (!com || index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  if (auto* t = dynamic_cast<platform::GTextField*>(com->GetChild("title"))) {
    t->SetText(i < _additionNameList.size() ? _additionNameList[i] : std::string());
  }
  if (auto* t = dynamic_cast<platform::GTextField*>(com->GetChild("num"))) {
    t->SetText(i < _additionValList.size() ? _additionValList[i] : std::string());
  }
}

// Computes (1 + bag) x (main limit + children's outputs + item limit), then adds each child's own
// bonus on its own output. With a main limit of 2000, one child of 300, an item limit of 100, a
// bag bonus of 0.5 and a child bonus of 0.2, this is 1.5 x 2400 + 60 = 3660.
std::int64_t SlgResourceResTip::StorageTotal(std::int32_t mainId) {
  const config::CampFactoryLevel* main =
      config::CampFactoryLevelTable::Instance().Get(mainId, SlgBuildingHelper::GetCampLevel(mainId));
  double capacity = main ? static_cast<double>(main->OutputLimit) : 0.0;
  double childBonus = 0;
  for (std::int32_t child : ResChildren(mainId)) {
    const config::CampFactoryChildLevel* row =
        config::CampFactoryChildLevelTable::Instance().Get(child, SlgBuildingHelper::GetCampLevel(child));
    // A child with no row at its current level, such as one not built yet, adds neither capacity
    // nor bonus.
    if (!row) continue;
    capacity += row->MaxOutput;
    // Kept apart from capacity so that the main factory's bag bonus does not multiply it as well.
    childBonus += ResAddition(ResAT::AdditionCampFactoryBagCountMax, child) * row->MaxOutput;
  }
  // The fraction is dropped before the bag factor applies: a limit of 200.9 counts as 200 in the
  // product.
  const double itemLimit = std::trunc(ResAddition(ResAT::AdditionCampFactoryItemCountLimit, mainId));
  // The entry under id 0 applies to every main factory and is added to this one's own, not
  // multiplied with it: 0.2 and 0.05 give 0.25.
  const double bag =
      ResAddition(ResAT::AdditionCampFactoryBagCountMax, mainId) + ResAddition(ResAT::AdditionCampFactoryBagCountMax, 0);
  // The doubles are converted one by one, each with 0 as its fallback, so a value that does not
  // fit in one part leaves the other part in the total.
  return core::ServerNumber::HeldSum(
      core::ServerNumber::Or<std::int64_t>((bag + 1) * (capacity + itemLimit), 0, "factory storage"),
      core::ServerNumber::Or<std::int64_t>(childBonus, 0, "factory child storage"));
}

// Stores copies of both lists, since the caller passes temporaries and the rows are drawn from the
// members afterwards.
void SlgResourceResTip::AssignMain(std::int32_t slgBuildingId, const std::vector<std::string>& attrValueList,
                                   const std::vector<std::string>& attrNameList) {
  _slgBuildingId = slgBuildingId;
  _additionNameList = attrNameList;
  _additionValList = attrValueList;
  if (_resTitle)
    _resTitle->SetText(UITextHelper::GetStr(ResKindKey(pbproto::CampType::CampFactory, "OutputLimitTotal", slgBuildingId)));
  const std::int64_t total = StorageTotal(slgBuildingId);
  if (_resIcon) {
    const std::vector<std::int32_t>& children = ResChildren(slgBuildingId);
    const config::CampFactoryChild* first =
        children.empty() ? nullptr : config::CampFactoryChildTable::Instance().Get(children.front());
    _resIcon->SetUrl(first ? ResItemIcon(first->OutputItemID) : std::string());
  }
  const config::Camp* camp = config::CampTable::Instance().Get(slgBuildingId);
  // Without a Camp row the amount's key falls back to the CampFactory kind, the same kind the
  // title above uses in every case.
  const pbproto::CampType kind = camp ? camp->Type : pbproto::CampType::CampFactory;
  if (_resNum) _resNum->SetText(UITextHelper::GetStr(ResKindKey(kind, "Produce", slgBuildingId), UITextHelper::GetMoney(total)));
  if (_resAddList) _resAddList->SetNumItems(static_cast<int>(_additionNameList.size()));
}

// The first id is the main factory, which selects the texts; the second is the factory whose
// output is shown. The row names come from the client parameters and the values from the server's
// list, matched by position alone.
void SlgResourceResTip::Assign(std::int32_t slgBuildingId, std::int32_t curSlgBuildingId) {
  _slgBuildingId = slgBuildingId;
  const pbproto::CampFactoryChildInfo* info = SlgBuildingHelper::GetCampFactoryChildInfoInfo(curSlgBuildingId);
  if (!info) return;
  _additionNameList = data::ClientParameterFields::SlgResourceAttrList;
  // Cleared first because the popup is assigned again on each refresh and the loop appends.
  _additionValList.clear();
  for (double v : info->AdditionValList) _additionValList.push_back(ResPercent1(v));
  if (_resTitle) _resTitle->SetText(UITextHelper::GetStr("SlgResourceResTip" + std::to_string(slgBuildingId)));
  const config::Camp* main = config::CampTable::Instance().Get(slgBuildingId);
  const config::Camp* child = config::CampTable::Instance().Get(curSlgBuildingId);
  if (!main || !child) return;
  // For a child factory this is its own rate per minute. When the second id is itself a main
  // factory, the rates of its children are added to it.
  std::int64_t rate = SlgBuildingHelper::GetProducePerMinute(curSlgBuildingId);
  if (child->Type == pbproto::CampType::CampFactory) {
    for (std::int32_t id : ResChildren(curSlgBuildingId)) rate += SlgBuildingHelper::GetProducePerMinute(id);
  }
  if (_resIcon) _resIcon->SetUrl(ResOutputIcon(curSlgBuildingId));
  if (_resNum)
    _resNum->SetText(UITextHelper::GetStr(ResKindKey(main->Type, "Produce", slgBuildingId), UITextHelper::GetMoney(rate)));
  if (_resAddList) _resAddList->SetNumItems(static_cast<int>(_additionNameList.size()));
}

// ---- SlgBuildingResourceDialog ----

void SlgBuildingResourceDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_workComp", _workComp);
  f.Wrap("_subList", _subList);
  f.Wrap("_heroList", _heroList);
  f.Wrap("_buildTip", _buildTip);
  f.Wrap("_resTip", _resTip);
  f.Wrap("_btnUpgrade", _btnUpgrade);
  f.Control("_btnList", _btnList, "GList");
  f.Control("_btnResTip", _btnResTip, "GButton");
  f.Control("_btnInfo", _btnInfo, "GButton");
  f.Control("_vfx", _vfx, "GLoader3D");
  SlgUpgradeDialog2::DescribeFields(f);
}

// The tables are awaited before the screen is shown because the lookups in OnShow are synchronous:
// a table not yet loaded has no rows to give them.
platform::Task<bool> SlgBuildingResourceDialog::WaitReady() {
  co_await SlgUpgradeDialog2::WaitReady();
  co_await data::TableHelper::LoadTable<config::CampFactoryLevelTable, config::CampFactoryChildLevelTable,
                                        config::CampWorkerTable, config::CampFactoryChildTable>();
  co_await data::TableHelper::LoadTable<config::CampFactorySlotTable, config::CampAcademySkillTable>();
  co_return true;
}

// Handlers are added here and not in OnShow, which runs again on every refresh and would add them
// a second time. The effect and both popups start hidden: a count change reveals the effect, and
// taps reveal the popups.
void SlgBuildingResourceDialog::InitComponent() {
  SlgUpgradeDialog2::InitComponent();
  if (_vfx) _vfx->SetVisible(false);
  if (_buildTip) _buildTip->SetVisible(false);
  if (_resTip) _resTip->SetVisible(false);
  if (_subList && _subList->Content()) {
    _subList->Content()->OnClickItem().Add([this](platform::EventContext& context) { OnSubListClick(context); });
  }
  if (_btnResTip) _btnResTip->OnClick().Add([this](platform::EventContext&) { ShowResTip(); });
  if (_btnInfo) _btnRedDot = _btnInfo->GetController("redDot");
}

// Does not touch the popups' visibility, so a refresh coming from OnUpdate updates an open storage
// tip in place.
void SlgBuildingResourceDialog::OnShow() {
  SlgUpgradeDialog2::OnShow();
  // Copied into a member because the list receives its address below and the click handler indexes
  // the same vector. Cell position and child id agree as long as both use this one.
  _subListData = ResChildren(SlgBuildingId);
  if (_workComp) _workComp->Assign(SlgBuildingId);
  if (_subList) _subList->Assign(&_subListData);
  if (_heroList) _heroList->Assign(SlgBuildingId);
  platform::uitk::SelectPage(_btnRedDot, SlgBuildingHelper::ResourceRedDot(SlgBuildingId) ? 1 : 0);
  RefreshResTip();
  ShowNum();
  RefreshRedDot();
}

// Changed resource data redraws the whole screen, while a changed camp alone needs just the
// upgrade button's mark.
void SlgBuildingResourceDialog::OnUpdate() {
  SlgUpgradeDialog2::OnUpdate();
  core::GameAgentBase* agent = ResAgent();
  if (!agent) return;
  if (SlgBuildingHelper::IsResourceDirty(*agent, SlgBuildingId)) OnShow();
  if (SlgBuildingHelper::IsCampDirty(*agent, SlgBuildingId)) RefreshRedDot();
}

// Needs no data of its own: OnShow has already filled the tip through RefreshResTip.
void SlgBuildingResourceDialog::ShowResTip() {
  if (_resTip) _resTip->SetVisible(true);
}

void SlgBuildingResourceDialog::OnSubListClick(platform::EventContext& context) {
  // The pointer form of any_cast gives null for a payload that is not an int, where the reference
  // form would throw.
  const auto* index = std::any_cast<int>(&context.data);
  if (!index || *index < 0 || static_cast<std::size_t>(*index) >= _subListData.size()) return;
  const std::int32_t id = _subListData[static_cast<std::size_t>(*index)];
  core::GameAgentBase* agent = ResAgent();
  // Only an unlocked child has a popup. A locked one, or a tap without an agent, shows a short
  // hint and leaves the popup as it was.
  if (agent && SlgBuildingHelper::IsUnlock(*agent, id)) {
    if (_buildTip) {
      _buildTip->SetVisible(true);
      _buildTip->Assign(id);
    }
  } else {
    ui::UIHelper::ShowTipWithKey("BuildingUnlockTip");
  }
}

// The mark is set while the camp's OpenCampAttr is below 1. Without camp data it is cleared.
void SlgBuildingResourceDialog::RefreshRedDot() {
  if (!_btnUpgrade) return;
  core::GameAgentBase* agent = ResAgent();
  const pbproto::CampInfo* camp = agent ? SlgBuildingHelper::GetCampInfo(*agent, SlgBuildingId) : nullptr;
  _btnUpgrade->SetMode(camp && camp->OpenCampAttr < 1 ? widget::ButtonWithRedDot::RedDotType::Notice
                                                      : widget::ButtonWithRedDot::RedDotType::None);
}

void SlgBuildingResourceDialog::RefreshResTip() {
  if (_resTip) _resTip->AssignMain(SlgBuildingId, GetAttrList(), GetAttrNameList());
}

// Plays the effect when the worker count differs from the last one seen, whether it rose or fell.
// OnShow calls this on each refresh, so the comparison is what keeps other changes from replaying
// it.
void SlgBuildingResourceDialog::ShowNum() {
  const pbproto::CampFactoryInfo* info = SlgBuildingHelper::GetCampFactoryInfo(SlgBuildingId);
  if (!info) return;
  // The initial -1 means that no count has been seen yet. The first call just records it: opening
  // with 3 workers plays nothing, and a later 4 does.
  if (_oldNum < 0) {
    _oldNum = info->Worker;
    return;
  }
  if (info->Worker == _oldNum) return;
  _oldNum = info->Worker;
  // The effect plays again from its start.
  ui::PlayVFXOneShot(_vfx, 0);
}

// The rows have fixed positions that must match GetAttrList, since the tip pairs the two lists by
// index. A missing child or name leaves an empty string and does not shift the later rows.
std::vector<std::string> SlgBuildingResourceDialog::GetAttrNameList() const {
  std::vector<std::string> names(AttrRows);
  if (const config::Camp* row = config::CampTable::Instance().Get(SlgBuildingId)) names[0] = row->Name;
  const std::vector<std::int32_t>& children = ResChildren(SlgBuildingId);
  // Stops at three children so that they fill rows 1 to 3; a fourth would overwrite the item
  // limit's row.
  for (std::size_t k = 0; k < 3 && k < children.size(); ++k) {
    if (const config::Camp* row = config::CampTable::Instance().Get(children[k])) names[k + 1] = row->Name;
  }
  // The parameter list may be shorter than the two rows it names.
  const std::vector<std::string>& fixed = data::ClientParameterFields::SlgMainResourceAttrList;
  if (fixed.size() > 0) names[4] = fixed[0];
  if (fixed.size() > 1) names[5] = fixed[1];
  return names;
}

// Fills the same positions as GetAttrNameList. With two children, rows 1 and 2 hold their storage,
// row 3 stays empty and the bonuses remain in rows 4 and 5.
std::vector<std::string> SlgBuildingResourceDialog::GetAttrList() const {
  std::vector<std::string> values(AttrRows);
  values[0] = UITextHelper::GetMoney(SlgBuildingViewHelper::GetBuildingCurSaveMaxValue(SlgBuildingId), false);
  const std::vector<std::int32_t>& children = ResChildren(SlgBuildingId);
  for (std::size_t k = 0; k < 3 && k < children.size(); ++k) {
    values[k + 1] = UITextHelper::GetMoney(SlgBuildingViewHelper::GetBuildingCurSaveMaxValue(children[k]), false);
  }
  values[4] = UITextHelper::GetMoney(core::ServerNumber::Or<std::int64_t>(
      ResAddition(ResAT::AdditionCampFactoryItemCountLimit, SlgBuildingId), 0, "factory item limit addition"));
  // The same sum as the bag factor in StorageTotal, so the percentage listed is the one used in
  // the total above it.
  values[5] = ResPercent1(ResAddition(ResAT::AdditionCampFactoryBagCountMax, SlgBuildingId) +
                          ResAddition(ResAT::AdditionCampFactoryBagCountMax, 0));
  return values;
}

// ---- SlgBuildingSubResourceDialog ----

void SlgBuildingSubResourceDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_resTip", _resTip);
  SlgUpgradeDialog2::DescribeFields(f);
}

// OnShow finds the main factory through the child table, so that table has to be loaded before the
// screen appears.
platform::Task<bool> SlgBuildingSubResourceDialog::WaitReady() {
  co_await SlgUpgradeDialog2::WaitReady();
  co_await data::TableHelper::LoadTable<config::CampFactoryChildLevelTable, config::CampFactoryChildTable>();
  co_return true;
}

void SlgBuildingSubResourceDialog::InitComponent() {
  SlgUpgradeDialog2::InitComponent();
  if (_resTip) _resTip->SetVisible(false);
  // This screen opens its tip from the main item's info action, where the main factory's screen
  // uses a button of its own.
  if (_mainItem) _mainItem->SetInfoAction([this] { ShowResTip(); });
}

// The child row supplies the main factory's id, which selects the tip's texts, while the screen's
// own id selects the figures. Without a child row the tip keeps its content.
void SlgBuildingSubResourceDialog::OnShow() {
  SlgUpgradeDialog2::OnShow();
  if (const config::CampFactoryChild* row = config::CampFactoryChildTable::Instance().Get(SlgBuildingId)) {
    if (_resTip) _resTip->Assign(row->MainCampId, SlgBuildingId);
  }
}

// Watches the child's own dirty flag, not the one for the main factory's screen. The rerun of
// OnShow refills the tip without hiding it.
void SlgBuildingSubResourceDialog::OnUpdate() {
  SlgUpgradeDialog2::OnUpdate();
  core::GameAgentBase* agent = ResAgent();
  if (agent && SlgBuildingHelper::IsResourceSubDirty(*agent, SlgBuildingId)) OnShow();
}

void SlgBuildingSubResourceDialog::ShowResTip() {
  if (_resTip) _resTip->SetVisible(true);
}

}  // namespace camp
