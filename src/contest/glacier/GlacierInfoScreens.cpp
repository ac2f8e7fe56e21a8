/*
 * Fills the glacier dialogs and their list rows from the expedition's data, the config tables and
 * the month card. Each dialog loads its tables in WaitReady, because the fill code reads them
 * synchronously afterwards. Lists follow one pattern: the owner stores its data in a vector, then
 * sets the item count, and the renderer reads the vector by index, so the vector must be updated
 * first. The info dialog passes the shared BattleInfo down to its health bar and panels, and
 * refills them all when that data is dirty. The sweep and card dialogs take their rules from
 * GlacierHelper.
 */
#include "contest/glacier/GlacierInfoScreens.h"

#include <utility>

#include "commerce/MonthCardData.h"
#include "commerce/MonthCardItem.h"
#include "commerce/PayNode.h"
#include "config/BuffTable.h"
#include "config/GlacierEventBattleTable.h"
#include "config/HeroTable.h"
#include "config/PayStoreTable.h"
#include "config/SkillShowTable.h"
#include "config/SkillTable.h"
#include "config/SkinTable.h"
#include "contest/glacier/GlacierEventDialogs.h"
#include "contest/glacier/GlacierHelper.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/StringHelper.h"
#include "data/TableHelper.h"
#include "data/params/Commerce2.h"
#include "data/params/ContestGlacier.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace contest {

namespace detail_GlacierInfoScreens {

// Ties a package resource to the class that is built for it. It has to run before such a resource
// is created, since the code below finds these controls by dynamic_cast and a plain component
// would fail the cast.
template <class T>
void GlacierInfoRegister(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}

void GlacierInfoText(platform::GTextField* field, const std::string& text) {
  if (field) field->SetText(text);
}

// Clears the old click handlers before adding the new one. List renderers run again on the same
// objects, and without the clear one tap would run the action once per render.
void GlacierInfoTap(platform::GObject* control, std::function<void()> action) {
  if (!control) return;
  control->OnClick().Clear();
  control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// An object may be a cell itself or a plain component for which ItemCells supplies the cell. The
// caller must be ready for null.
item::IItemCell* GlacierInfoCell(platform::GObject* object) {
  if (auto* cell = dynamic_cast<item::IItemCell*>(object)) return cell;
  return item::ItemCells::Get().CellOf(dynamic_cast<platform::GComponent*>(object));
}

// The page when the controller has it; otherwise the controller is left as it is.
}  // namespace detail_GlacierInfoScreens

// ---- GlacierHealthBar ----

void GlacierHealthBar::Register(const std::string& url) { detail_GlacierInfoScreens::GlacierInfoRegister<GlacierHealthBar>(url); }

// The bar runs from 0 to 1 and shows a fraction, while the text carries the absolute numbers: 300
// of 1200 reads "300/1200" and fills the bar to 0.25.
void GlacierHealthBar::Assign(const GlacierBattleInfo& info) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const std::int64_t total = agent ? info.GetMaxHealthValue(*agent) : 0;
  auto* num = dynamic_cast<platform::GTextField*>(GetChild("num"));
  SetMax(1);
  // Without an agent, or with a maximum below 1, the health is unknown: the text becomes a
  // question mark and the bar is empty. Returning here also keeps the division below away from
  // zero.
  if (total < 1) {
    detail_GlacierInfoScreens::GlacierInfoText(num, "?");
    SetValue(0);
    return;
  }
  const std::int64_t value = info.GetHealthValue(total);
  detail_GlacierInfoScreens::GlacierInfoText(
      num, core::StringHelper::Format("{0}/{1}", std::vector<std::string>{std::to_string(value), std::to_string(total)}));
  // Both sides are converted to double first, as an integer division would give 0 for anything
  // below full health.
  SetValue(static_cast<double>(value) / static_cast<double>(total));
}

// ---- GlacierInfoBuffItem ----

void GlacierInfoBuffItem::Register(const std::string& url) {
  detail_GlacierInfoScreens::GlacierInfoRegister<GlacierInfoBuffItem>(url);
}

void GlacierInfoBuffItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GlacierSkillIcon");
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
}

void GlacierInfoBuffItem::ConstructFromResource() {
  GComponent::ConstructFromResource();
  ui::UIControlBinding::BindFields(this, this);
}

// An unknown buff blanks all three controls instead of skipping them, so a reused row does not
// keep the previous buff's icon or text.
void GlacierInfoBuffItem::Assign(std::int32_t buffId) {
  const config::Buff* buff = config::BuffTable::Instance().Get(buffId);
  if (_icon) _icon->SetIcon(buff ? buff->Icon : std::string());
  detail_GlacierInfoScreens::GlacierInfoText(_name, buff ? buff->Name : std::string());
  detail_GlacierInfoScreens::GlacierInfoText(_desc, buff ? buff->Desc : std::string());
}

// ---- GlacierInfoBuffPanel ----

void GlacierInfoBuffPanel::Register(const std::string& url) {
  detail_GlacierInfoScreens::GlacierInfoRegister<GlacierInfoBuffPanel>(url);
}

void GlacierInfoBuffPanel::DescribeFields(ui::BindFieldList& f) {
  f.Control("_count", _count, "GTextField");
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
}

void GlacierInfoBuffPanel::ConstructFromResource() {
  GComponent::ConstructFromResource();
  ui::UIControlBinding::BindFields(this, this);
  if (!_list) return;
  // The renderer reads buffIds when it runs, not when it is set, so it can be installed here while
  // the list is still empty. The index check covers a render that asks for more rows than the
  // vector holds.
  _list->SetItemRenderer([this](int i, platform::GObject* object) {
    auto* item = dynamic_cast<GlacierInfoBuffItem*>(object);
    if (item && i >= 0 && static_cast<std::size_t>(i) < buffIds.size()) item->Assign(buffIds[static_cast<std::size_t>(i)]);
  });
}

void GlacierInfoBuffPanel::Assign(const GlacierBattleInfo& info) {
  // Must come before SetNumItems, whose rendering reads this copy. Page 1 of the state controller
  // stands for no buffs, page 0 for at least one.
  buffIds = info.BuffList();
  platform::uitk::SelectPage(_state, buffIds.empty() ? 1 : 0);
  if (_list) _list->SetNumItems(static_cast<int>(buffIds.size()));
  detail_GlacierInfoScreens::GlacierInfoText(_count, std::to_string(info.SkillBuildCount));
}

// ---- GlacierInfoSkillItem ----

void GlacierInfoSkillItem::Register(const std::string& url) {
  detail_GlacierInfoScreens::GlacierInfoRegister<GlacierInfoSkillItem>(url);
}

void GlacierInfoSkillItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GlacierSkillIcon");
  f.Controller("_state", _state);
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Controller("_tag", _tag);
}

void GlacierInfoSkillItem::ConstructFromResource() {
  GComponent::ConstructFromResource();
  ui::UIControlBinding::BindFields(this, this);
  // The tag controller sits inside a nested component, so it is fetched by path after the direct
  // fields are bound. If the path does not resolve, _skilltag stays null.
  if (auto* inner = dynamic_cast<platform::GComponent*>(GetChildByPath("skilltag.skilltag"))) {
    _skilltag = inner->GetController("skilltag");
  }
}

void GlacierInfoSkillItem::Assign(const GlacierBattleInfo::SkillInfo& info, std::int32_t state) {
  const config::Skill* skill = config::SkillTable::Instance().Get(info.SkillId);
  if (!skill) return;
  platform::uitk::SelectPage(_state, state);
  if (_icon) _icon->SetIcon(skill->Icon);
  std::string name = skill->Name;
  // The level is appended only from 2 upwards: level 1 shows the bare name, level 3 shows the
  // name, a space and the number 3 put through FormatXNumber.
  if (info.Level >= 2) name += " " + core::CompositeFormat::Format(config::ClientParameterTable::FormatXNumber, info.Level);
  detail_GlacierInfoScreens::GlacierInfoText(_name, name);
  detail_GlacierInfoScreens::GlacierInfoText(_desc, state != 0 ? skill->LongDesc : skill->Desc);
  // Tags come from a separate table. A skill without a row there still gets its icon, name and
  // text, set above, but its tag pages are not touched.
  const config::SkillShow* show = config::SkillShowTable::Instance().Get(info.SkillId);
  if (!show) return;
  platform::uitk::SelectPage(_tag, show->SkyType);
  platform::uitk::SelectPage(_skilltag, show->Tag);
}

// ---- GlacierInfoSkillPanel ----

void GlacierInfoSkillPanel::Register(const std::string& url) {
  detail_GlacierInfoScreens::GlacierInfoRegister<GlacierInfoSkillPanel>(url);
}

void GlacierInfoSkillPanel::DescribeFields(ui::BindFieldList& f) {
  f.Control("_heroList", _heroList, "GList");
  f.Control("_skillList", _skillList, "GList");
  f.Controller("_ctrlEmpty", _ctrlEmpty);
  f.Controller("_ctrlState", _ctrlState);
}

// Wires the two lists and the description switch once. The callbacks read heroes, skills, selected
// and descState at the time they run, so later changes need only a new item count, not new
// renderers.
void GlacierInfoSkillPanel::ConstructFromResource() {
  GComponent::ConstructFromResource();
  ui::UIControlBinding::BindFields(this, this);
  if (_heroList) {
    _heroList->SetItemRenderer([this](int i, platform::GObject* object) {
      if (i < 0 || static_cast<std::size_t>(i) >= heroes.size()) return;
      const pbproto::HeroInfo& hero = *heroes[static_cast<std::size_t>(i)];
      std::string icon;
      if (const config::Hero* row = config::HeroTable::Instance().Get(hero.HeroID)) icon = row->Icon;
      // A worn skin replaces the hero's own icon, but only if its row exists; an unknown skin id
      // keeps the hero icon found above.
      if (hero.Skin() > 0) {
        if (const config::Skin* skin = config::SkinTable::Instance().Get(hero.Skin())) icon = skin->HeroIcon;
      }
      object->SetCustomData(std::to_string(i));
      if (auto* cell = dynamic_cast<item::UnitItem*>(object)) {
        cell->SetIcon(icon);
        cell->SetSelected(i == selected ? 1 : 0);
      }
      // Captures the position by value, as the object may be reused for another hero. Each render
      // replaces the handler with one for the current position.
      detail_GlacierInfoScreens::GlacierInfoTap(object, [this, i] { Select(i); });
    });
  }
  if (_skillList) {
    _skillList->SetItemRenderer([this](int i, platform::GObject* object) {
      auto* item = dynamic_cast<GlacierInfoSkillItem*>(object);
      if (item && i >= 0 && static_cast<std::size_t>(i) < skills.size())
        item->Assign(skills[static_cast<std::size_t>(i)], descState);
    });
  }
  if (_ctrlState) {
    // The selected page is the description state itself. It is stored first, because RefreshSkills
    // renders the rows again and they read descState to choose the short or the long text.
    _ctrlState->OnChanged().Add([this](platform::EventContext&) {
      descState = _ctrlState->SelectedIndex();
      RefreshSkills();
    });
  }
}

// Keeps a pointer to info rather than a copy, since later taps and state changes ask it for skills
// again. The caller's object must therefore outlive the panel's use of it; the dialog passes the
// BattleInfo of the glacier node.
void GlacierInfoSkillPanel::Assign(GlacierBattleInfo& info) {
  battleInfo = &info;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  heroes.clear();
  if (agent) info.GetHeroList(*agent, heroes);
  platform::uitk::SelectPage(_ctrlEmpty, heroes.empty() ? 1 : 0);
  // Passes the old position on, so a refresh keeps the chosen hero's place. If the list has
  // shrunk, Select falls back: position 4 with three heroes becomes 0.
  Select(selected);
}

void GlacierInfoSkillPanel::Select(std::int32_t position) {
  if (position < 0 || static_cast<std::size_t>(position) >= heroes.size()) position = 0;
  // Stored before the hero list is rendered, because the renderer compares each index with it to
  // mark the chosen hero. Setting the count again, even to the same number, is what moves the
  // mark.
  selected = position;
  if (_heroList) _heroList->SetNumItems(static_cast<int>(heroes.size()));
  RefreshSkills();
}

void GlacierInfoSkillPanel::RefreshSkills() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // With no heroes selected is 0 and so is the size, so this check also stops the empty case.
  // Select keeps the position from being negative, which the cast relies on.
  if (!battleInfo || !agent || static_cast<std::size_t>(selected) >= heroes.size()) return;
  battleInfo->GetSkillList(*agent, *heroes[static_cast<std::size_t>(selected)], skills);
  if (_skillList) _skillList->SetNumItems(static_cast<int>(skills.size()));
}

// ---- GlacierInfoDialog ----

platform::Task<bool> GlacierInfoDialog::WaitReady() {
  // The buff rows, and what the skill panel reads: the skill rows and their build and show rows
  // (which skills are listed, their tags) and the hero and skin rows of the hero icons.
  const std::vector<std::string> tables = {"Buff", "Skill", "SkillBuild", "SkillShow", "Hero", "Skin"};
  co_await data::TableHelper::LoadTables(tables);
  co_return true;
}

void GlacierInfoDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnClose", _btnClose, "GButton");
  f.Control("_hpBar", _hpBar, "GlacierHealthBar");
  f.Control("_txtHp", _txtHp, "GTextField");
  f.Control("_buffPanel", _buffPanel, "GlacierInfoBuffPanel");
  f.Control("_skillPanel", _skillPanel, "GlacierInfoSkillPanel");
  // The base dialog describes its own fields as well, so the call must stay when fields are added
  // here.
  UIDialog::DescribeFields(f);
}

void GlacierInfoDialog::InitComponent() {
  detail_GlacierInfoScreens::GlacierInfoTap(_btnClose, [this] { Close(); });
}

// Also serves as the opening step through OnOpen. Each part is checked for null, so a layout
// without one of them still shows the others.
void GlacierInfoDialog::Refresh() {
  GlacierData* data = GlacierHelper::Data();
  if (!data) return;
  if (_hpBar) _hpBar->Assign(data->BattleInfo);
  if (_buffPanel) _buffPanel->Assign(data->BattleInfo);
  if (_skillPanel) _skillPanel->Assign(data->BattleInfo);
}

// Polls the dirty flag so that an open dialog follows changes of the battle data. The whole dialog
// is refilled, not just the part that changed.
void GlacierInfoDialog::OnUpdate() {
  GlacierData* data = GlacierHelper::Data();
  if (data && data->BattleInfo.IsDirty) Refresh();
}

// ---- GlacierMopUpDialog ----

platform::Task<bool> GlacierMopUpDialog::WaitReady() {
  const std::vector<std::string> tables = {"GlacierEventBattle"};
  co_await data::TableHelper::LoadTables(tables);
  co_return true;
}

// Finds the controls by name under "widget" instead of binding them. Without that component
// nothing is wired and the pointers stay null, which is why OnOpen tests _list again.
void GlacierMopUpDialog::InitComponent() {
  using detail_GlacierInfoScreens::GlacierInfoTap;
  platform::GComponent* root = Content.get();
  _widget = root ? dynamic_cast<platform::GComponent*>(root->GetChild("widget")) : nullptr;
  if (!_widget) return;
  _okBtn = dynamic_cast<platform::GButton*>(_widget->GetChild("okBtn"));
  _backBtn = dynamic_cast<platform::GButton*>(_widget->GetChild("backBtn"));
  _list = dynamic_cast<platform::GList*>(_widget->GetChild("list"));
  _goText = _widget->GetChild("goText");
  _showGlacierTips = _widget->GetController("showGlacierTips");
  GlacierInfoTap(_okBtn, [this] { OnSweep(); });
  GlacierInfoTap(_backBtn, [this] { Close(); });
  GlacierInfoTap(_goText, [this] {
    // The card dialog is started without waiting for it, and this one closes right away, so the
    // two do not stay stacked.
    ui::UIHelper::OpenDialog<GlacierVIPBuyDialog>(GlacierVIPBuyDialog::DialogName).Forget();
    Close();
  });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* object) {
      if (i < 0 || static_cast<std::size_t>(i) >= awards.size()) return;
      item::IItemCell* cell = detail_GlacierInfoScreens::GlacierInfoCell(object);
      if (!cell) return;
      const config::ItemEntity& award = awards[static_cast<std::size_t>(i)];
      // The awards vector holds the table's plain counts; the card's bonus is added only for
      // display, at each render. Storing the raised count back would add the bonus again on the
      // next render.
      cell->SetInfo(item::ItemWrapInfo(award.id, GlacierHelper::GetGlacierAdditionCount(award.id, award.count)));
      cell->SetClickDefault(true);
    });
  }
}

// The flag is reset here and not in InitComponent, so that each opening of the same dialog object
// allows a new sweep.
void GlacierMopUpDialog::OnOpen() {
  sweepSent = false;
  const config::GlacierEventBattleTable& table = config::GlacierEventBattleTable::Instance();
  // The sweep's awards are those of the row keyed by the table's row count (the last battle row).
  const config::GlacierEventBattle* row = table.Get(static_cast<std::int32_t>(table.RawData().size()));
  awards = row ? row->GetAwards() : std::vector<config::ItemEntity>{};
  if (_list) _list->SetNumItems(static_cast<int>(awards.size()));
}

void GlacierMopUpDialog::OnShow() {
  platform::uitk::SelectPage(_showGlacierTips, GlacierHelper::CheckGlacierVIPCardActive() ? 1 : 0);
}

void GlacierMopUpDialog::OnSweep() {
  // The server decides whether sweeps are left; a second tap while the screen closes is the same
  // sweep and sends nothing.
  if (sweepSent) return;
  sweepSent = true;
  GlacierHelper::RequestFarm();
  Close();
}

// ---- GlacierVIPBuyDialog ----

platform::Task<bool> GlacierVIPBuyDialog::WaitReady() {
  const std::vector<std::string> tables = {"MonthCard", "MonthCardAddition", "PayStore"};
  co_await data::TableHelper::LoadTables(tables);
  co_return true;
}

// The first successful call builds the card inside the widget and sets its buy handler; later
// calls only assign the data again, so the handler is not replaced. If the row or the widget is
// missing nothing is built, and the next refresh tries again.
void GlacierVIPBuyDialog::Refresh() {
  const std::string& goods = config::ClientParameterTable::MonthGlacierCardGoodId;
  const config::PayStore* row = config::PayStoreTable::Instance().Get(goods);
  platform::GComponent* root = Content.get();
  auto* widget = root ? dynamic_cast<platform::GComponent*>(root->GetChild("widget")) : nullptr;
  if (!row || !widget) return;
  if (card) {
    card->Assign(row->Param1, goods);
    return;
  }
  card = commerce::MonthCardItem::Fill(*widget, row->Param1, goods);
  if (!card || !card->_buyBtn || !card->_buyBtn->Content()) return;
  // Before the last season is cleared the card is shown but not sold.
  std::weak_ptr<commerce::MonthCardItem> held = card;
  platform::EventListener& click = card->_buyBtn->Content()->OnClick();
  // Leaves the handler below as the button's only one; any earlier handler would run beside it and
  // bypass its check.
  click.Clear();
  click.Add([held](platform::EventContext&) {
    auto item = held.lock();
    if (!item) return;
    if (GlacierHelper::IsOpenGlacierCard() && !GlacierHelper::IsCanBuyVIPCard()) {
      ui::UIHelper::ShowTipWithKey("GlacierVIPCardGet");
      return;
    }
    item->ClickBuy();
  });
}

// Either node can change what the card shows, the payments or the month card data, so one dirty
// flag is enough to refresh. The agent is tested first because both nodes are reached through it.
void GlacierVIPBuyDialog::OnUpdate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent && (agent->Get<commerce::PayNode>().IsDirty() || agent->Get<commerce::MonthCardData>().IsDirty())) Refresh();
}

}  // namespace contest
