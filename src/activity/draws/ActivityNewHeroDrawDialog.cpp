/*
 * Runs the hero draw pages of an activity season and the dialog where the player picks the hero to
 * draw for. Assgin is the hub: it resolves the season row, takes the first draw pool, finds the
 * chosen hero and fills the page, on show and again when money, item or draw data turns dirty. The
 * draw buttons check locally and end in DrawCallSer, which locks input and sends the request; the
 * third page animates when ItemShowData turns dirty. The pool is looked up by stored id at use,
 * because tables can be reloaded while a page is open.
 */
#include "activity/draws/ActivityNewHeroDrawDialog.h"

#include <algorithm>
#include <any>
#include <charconv>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/draws/ActivityHeroProbabilityDialog.h"
#include "activity/pages/MoneyGiftTemple.h"
#include "activity/pages/ShopTemplate.h"
#include "commerce/DrawCardData.h"
#include "commerce/DrawCardHelper.h"
#include "commerce/GachaScreens.h"
#include "config/ActivityDrawPoolTable.h"
#include "config/ActivityDrawSelectHeroTable.h"
#include "config/ActivityLoopTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/CombatSkillTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/SkillShowTable.h"
#include "config/SkillTable.h"
#include "config/activity_params/Draws.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/ActivityDraws.h"
#include "data/params/Commerce.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "data/params/HeroRaceIconFormat.h"
#include "data/params/SocialChat.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/PreviewDialog.h"
#include "hero/ui/SkillDetailDialog.h"
#include "hero/ui/UnitRole.h"
#include "hero/ui/UnitSkill.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemShowData.h"
#include "net/ServerTimeHelper.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatHelper.h"
#include "social/profile/PlayerInfoDialog.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "unlock/SysFuncHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/SysFuncActButton.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_ActivityNewHeroDrawDialog {

using H = ActivityTemplateHelper;

const config::ActivitySeason* SeasonRow(std::int32_t id) {
  // A table that is not loaded yet gives the same null as an unknown id, so callers need a single
  // null test for both.
  config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
  return seasons.IsLoaded() ? seasons.Get(id) : nullptr;
}

// The first choice row with a model among those of `index`.
const config::ActivityDrawSelectHero* ChoiceOf(const config::ActivitySeason* season, std::int32_t index) {
  // A null season is accepted, which lets callers pass the result of SeasonRow straight in.
  const config::ActivityDrawSelectHeroTable* rows = season ? season->ActivityDrawSelectHeroTable() : nullptr;
  if (!rows) return nullptr;
  for (const config::ActivityDrawSelectHero& row : rows->RawData()) {
    // Several rows may share an Index; one without a model is passed over because the page needs a
    // model to display. The pointer refers into the table, so it is good for as long as the
    // table's rows stay in place.
    if (row.Index == index && !row.Model.empty()) return &row;
  }
  return nullptr;
}

std::int32_t HeroOfItem(std::int32_t itemId) {
  const config::Item* item = config::ItemTable::Instance().Get(itemId);
  // Value1 of the item row is used as the hero id. An unknown item gives 0, and the later hero
  // lookups then run with id 0.
  return item ? item->Value1 : 0;
}

float InputLock() {
  // A zero or negative setting falls back to 1.5 seconds. The result serves both as the input lock
  // and as the effect length, so the two end together.
  const float t = config::ClientParameterTable::RelicDisableInputTime;
  return t > 0 ? t : 1.5f;
}

platform::Task<> OpenSkill(std::int32_t skillId) {
  platform::Task<std::shared_ptr<hero::SkillDetailDialog>> opening =
      ui::UIHelper::OpenDialog<hero::SkillDetailDialog>("SkillDetailDialog");
  std::shared_ptr<hero::SkillDetailDialog> d = co_await std::move(opening);
  // The dialog pointer is tested because opening can yield null; the skill is shown at level 1.
  if (d) d->Assign(skillId, 1, true, 0, 0, 0);
}

// The uid is taken by value because the coroutine is suspended while the dialog opens; its frame
// keeps this copy, whereas a reference could dangle once the click handler has returned.
platform::Task<> OpenPvpSkill(std::int32_t skillId, std::string uid) {
  platform::Task<std::shared_ptr<hero::PvpSkillDetailDialog>> opening =
      ui::UIHelper::OpenDialog<hero::PvpSkillDetailDialog>("PvpSkillDetailDialog");
  std::shared_ptr<hero::PvpSkillDetailDialog> d = co_await std::move(opening);
  if (d) d->Assign(skillId, 1, uid, true);
}

platform::Task<> OpenPreview(std::int32_t heroId) {
  platform::Task<std::shared_ptr<hero::PreviewDialog>> opening = ui::UIHelper::OpenDialog<hero::PreviewDialog>("PreviewDialog");
  std::shared_ptr<hero::PreviewDialog> d = co_await std::move(opening);
  if (d) d->Assign(heroId, {});
}

void PlayAnimation(platform::GLoader3D* loader, const std::string& name, bool loop) {
  // Animation() is null as long as the loader holds no skeleton, for example before a model has
  // loaded; the request is then dropped and not queued. Track 0 is used throughout, so a new
  // animation replaces the one running.
  if (loader && loader->Animation()) loader->Animation()->state().SetAnimation(0, name, loop);
}

}  // namespace detail_ActivityNewHeroDrawDialog

namespace dnh = detail_ActivityNewHeroDrawDialog;

// ---- ActDrawHeroInfoTips ----

void ActDrawHeroInfoTips::Register(const std::string& url) {
  // Has the factory build this class for the given url. It must run before the page is created,
  // because the page binds its _info child as an ActDrawHeroInfoTips.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ActDrawHeroInfoTips>(); });
}

// ---- ActivityNewHeroDrawDialog ----

void ActivityNewHeroDrawDialog::DescribeFields(ui::BindFieldList& f) {
  // The strings are the child names in the UI package and must match it exactly. The pointers stay
  // owned by the component tree, and the rest of the class tests them for null before use.
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_money", _money);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_btnInfo", _btnInfo, "GButton");
  f.Control("_UpBtn", _UpBtn, "GButton");
  f.Control("_chooseBtn", _chooseBtn, "GButton");
  f.Control("_infoBtn", _infoBtn, "GButton");
  f.Control("_skills", _skills, "GList");
  f.Control("_skillTabList", _skillTabList, "GList");
  f.Control("_chat", _chat, "GList");
  f.Wrap("_oneBtn", _oneBtn);
  f.Wrap("_tenBtn", _tenBtn);
  f.Control("_num", _num, "GTextField");
  f.Control("_text", _text, "GTextField");
  f.Control("_text2", _text2, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Controller("_limit", _limit);
  f.Controller("_state", _state);
  f.Control("_info", _info, "ActDrawHeroInfoTips");
  f.Transition("_rolechange", _rolechange);
  // The child named _store goes into _storeBtn, since the member _store holds the SysFuncActButton
  // wrapper that InitComponent creates around it. The gift button is split the same way.
  f.Control("_store", _storeBtn, "GButton");
  f.Control("_gift", _giftBtn, "GButton");
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  f.Control("_vfxwish", _vfxwish, "GLoader3D");
  f.Control("_switch", _switch, "GLoader3D");
  f.Control("_skillbg", _skillbg, "GLoader");
  f.Control("_race", _race, "GLoader");
  f.Control("_heroIcon", _heroIcon, "GLoader");
  TemplateDialog::DescribeFields(f);
}

platform::Task<bool> ActivityNewHeroDrawDialog::WaitReady() {
  // The skill tables are awaited before the base class reports ready. SetSkill and SetPvpSkill
  // return with empty lists when their table is not loaded, so a page shown earlier would have no
  // skills on it.
  co_await data::TableHelper::LoadTable<config::SkillTable, config::CombatSkillTable, config::SkillShowTable>();
  platform::Task<bool> base = TemplateDialog::WaitReady();
  const bool ok = co_await std::move(base);
  co_return ok;
}

void ActivityNewHeroDrawDialog::OnCreate(const Args& args) {
  TemplateDialog::OnCreate(args);
  // Keeps the season the page was opened for. Season() prefers this id when it is above 0 and
  // otherwise falls back to SeasonID().
  _actParam = ActParam::Parse(args);
}

void ActivityNewHeroDrawDialog::InitComponent() {
  TemplateDialog::InitComponent();
  // Wires a button if the layout has it; a missing button is skipped, so page variants can leave
  // some out. The stored handlers capture this and rely on the button not outliving the dialog.
  auto click = [](platform::GButton* b, std::function<void()> f) {
    if (b) b->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
  };
  click(_backBtn, [this] { ActivityTemplateHelper::CloseAllDialog(SeasonID(), SubID(), true); });
  click(_helpBtn, [this] {
    const config::ActivitySeason* season = Season();
    const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
    // Without a parameter table the help opens with an empty string instead of dereferencing null.
    ui::UIHelper::ShowHelp(params ? params->Draws().DrawRule : std::string());
  });
  click(_btnInfo, [this] { Probability().Forget(); });
  auto choose = [this] {
    // The parameters are read at the tap, not when the handler is made, and travel inside
    // std::any, which the choice dialog unpacks in OnCreate. Two buttons share this handler.
    ui::UIHelper::OpenDialog<HeroChooseNoticeDialog>("HeroChooseNoticeDialog", std::any(_actParam)).Forget();
  };
  click(_UpBtn, choose);
  click(_chooseBtn, choose);
  click(_infoBtn, [this] {
    if (_info) _info->SetVisible(!_info->Visible());
  });
  // The clickable part is the wrapper's content component, so both the wrapper and its content are
  // tested.
  if (_oneBtn && _oneBtn->Content()) _oneBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickDrawOne(); });
  if (_tenBtn && _tenBtn->Content()) _tenBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickDrawTen(); });
  _store = widget::SysFuncActButton::Create(_storeBtn);
  _gift = widget::SysFuncActButton::Create(_giftBtn);
  if (_store) {
    _store->OnClick = [this](widget::SysFuncActButton&) {
      // The shop opens with the season id alone and 0 as the second value; the gift page below
      // does likewise.
      ui::UIHelper::OpenDialog<ShopTemplate>("ShopTemplate", std::any(ActParam(SeasonID(), 0))).Forget();
    };
  }
  if (_gift) {
    _gift->OnClick = [this](widget::SysFuncActButton&) {
      ui::UIHelper::OpenDialog<MoneyGiftTemple>("MoneyGiftTemple", std::any(ActParam(SeasonID(), 0))).Forget();
    };
  }
  if (_skills) _skills->SetItemRenderer([this](int i, platform::GObject* cell) { RenderSkill(i, cell); });
  if (_chat) _chat->SetItemRenderer([this](int i, platform::GObject* row) { RenderChat(i, row); });
  if (_skillTabList) {
    _skillTabList->SetItemRenderer([this](int i, platform::GObject* tab) {
      auto* button = dynamic_cast<platform::GButton*>(tab);
      if (!button) return;
      // The size test guards the title alone: a tab without a text still gets its click handler.
      if (static_cast<std::size_t>(i) < _skillTabInfo.size())
        button->SetTitle(player::UITextHelper::GetStr(_skillTabInfo[static_cast<std::size_t>(i)]));
      // The renderer can run again for the same tab. Without the clear, handlers would pile up and
      // one tap would call ClickTab several times.
      button->OnClick().Clear();
      button->OnClick().Add([this, i](platform::EventContext&) { ClickTab(i); });
    });
    // The count is set after the renderer is installed, because setting it is what makes the list
    // render its tabs. The selection then follows skillTabState, the same value that picks the
    // skill list.
    _skillTabList->SetNumItems(2);
    _skillTabList->SetSelectedIndex(skillTabState);
  }
}

void ActivityNewHeroDrawDialog::OnShow() {
  TemplateDialog::OnShow();
  Assgin();
}

void ActivityNewHeroDrawDialog::OnUpdate() {
  TemplateDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // A finished draw or a purchase reaches the page through these dirty flags, so nothing has to
  // call it directly. The whole page is rebuilt, as costs, counters, red dots and pity text depend
  // on this data.
  if (agent->Get<player::MoneyData>().IsDirty() || agent->Get<item::ItemData>().IsDirty() ||
      agent->Get<commerce::DrawCardData>().IsDirty()) {
    Assgin();
  }
  // New chat lines refresh just the chat list, which spares the rest of the page a rebuild.
  if (agent->Get<social::ChatData>().IsDirty()) ShowChat();
}

std::int32_t ActivityNewHeroDrawDialog::DrawNum() const {
  // The counter is a callable held by the services and may be unset, so it is tested before the
  // call. No counter or no pool counts as 0 draws.
  auto& count = ActivityServices::Get().draw.hadDrawNum;
  const config::ActivityDrawPool* drawPool = DrawPool();
  return count && drawPool ? count(drawPool->ID) : 0;
}

bool ActivityNewHeroDrawDialog::FreeDue() const {
  const config::ActivityDrawPool* drawPool = DrawPool();
  return drawPool && ActivityTemplateHelper::HadFreeNum(*drawPool);
}

std::int64_t ActivityNewHeroDrawDialog::Owned(std::int32_t itemId) const {
  core::GameAgent* agent = core::GameAgent::Default();
  // Without a game agent the amount is 0, which makes the buttons show as unaffordable unless a
  // free draw is due.
  return agent ? item::ItemHelper::GetMoneyNum(*agent, itemId) : 0;
}

void ActivityNewHeroDrawDialog::Assgin() {
  const config::ActivitySeason* season = dnh::SeasonRow(_actParam.seasonID > 0 ? _actParam.seasonID : SeasonID());
  const config::ActivityDrawPoolTable* pools = season ? season->ActivityDrawPoolTable() : nullptr;
  // A season without pools leaves the page as it was. The fields below are written after this
  // test, so an early return cannot leave a mix of old and new season data.
  if (!pools || pools->RawData().empty()) return;
  ActivityId = season->ActivityID;
  const config::ActivityDrawPool* drawPool = &pools->RawData().front();
  // Must be set before the Show methods run: DrawPool() returns null while the id is 0, and they
  // would then return without filling their part.
  _drawPoolId = drawPool->ID;

  // Select, HeroId, HeroModel and _wrapInfo change together. When no row matches the current
  // choice, the previous hero stays on display.
  if (const config::ActivityDrawSelectHero* choice = dnh::ChoiceOf(season, ActivityTemplateHelper::GetDrawSelecId(*drawPool))) {
    Select = choice;
    HeroId = dnh::HeroOfItem(choice->SelectItemID);
    HeroModel = choice->Model;
    _wrapInfo = hero::HeroWrapInfo(HeroId);
  }
  // Reached without a hero if no choice has ever been found; the skills, name and model would have
  // nothing to show.
  if (!Select) return;

  const config::ActivityParameterTable* params = season->ActivityParameterTable();
  if (params) platform::uitk::SelectPage(_state, params->Draws().GachaState);

  if (_money) {
    const config::ActivityLoop* loop = ActivityTemplateHelper::GetLoopConfig(ActivityTemplateData::ActivitySeasonId);
    // The currency bar shows the first cost id of the current season's loop row; without one it
    // keeps its present list and is merely refreshed.
    if (loop && !loop->CostId.empty()) _money->SetShowList({loop->CostId[0]});
    _money->Refresh(true);
  }

  // The switch effect needs an earlier model that differs from the new one, so the first fill
  // shows the hero without it.
  if (!curHeroModel.empty() && curHeroModel != HeroModel) {
    ui::PlayVFXOneShot(_switch, 1.0f);
    if (_rolechange) _rolechange->Play();
  }
  // Loads on the first fill and on a real change. Assgin also runs for each dirty flag, and
  // loading here unconditionally would restart the model's animation after every purchase. The
  // comparison must come before curHeroModel is overwritten.
  if (_modelLoader && curHeroModel != HeroModel) ui::UIHelper::LoadSpineModel(_modelLoader, HeroModel, 1.0f).Forget();
  curHeroModel = HeroModel;

  // Both id lists are rebuilt whichever tab is open, so ClickTab can switch without reading the
  // tables again.
  SetSkill();
  SetPvpSkill();
  ShowDrawBtn();
  ShowNum();
  ShowLimitState();
  ShowLookUp();
  ShowChat();
  ShowBtn();
  ShowUpBtn();
  // Comes after the id lists are filled, since the count is taken from them and RenderSkill
  // indexes into them.
  if (_skills) _skills->SetNumItems(static_cast<int>(skillTabState == 0 ? _skillIds.size() : _combatSkillIds.size()));
  Refresh();
}

const config::ActivitySeason* ActivityNewHeroDrawDialog::Season() const {
  return dnh::SeasonRow(_actParam.seasonID > 0 ? _actParam.seasonID : SeasonID());
}

const config::ActivityDrawPool* ActivityNewHeroDrawDialog::DrawPool() const {
  const config::ActivitySeason* season = Season();
  const config::ActivityDrawPoolTable* pools = season ? season->ActivityDrawPoolTable() : nullptr;
  // Looks the pool up by id on each call instead of keeping a pointer, which a table reload could
  // invalidate. Callers must handle null.
  return pools && _drawPoolId != 0 ? pools->Get(_drawPoolId) : nullptr;
}

void ActivityNewHeroDrawDialog::SetSkill() {
  _skillIds.clear();
  config::SkillTable& skills = config::SkillTable::Instance();
  if (!skills.IsLoaded()) return;
  if (auto rows = skills.GetHeroSkills(HeroId)) {
    for (const config::Skill* s : *rows) {
      // Keeps the one skill that heads its group. With skills 100, 101 and 102 that have ShowGroup
      // 100, only 100 is listed.
      if (s && s->ID == s->ShowGroup) _skillIds.push_back(s->ID);
    }
  }
}

void ActivityNewHeroDrawDialog::SetPvpSkill() {
  _combatSkillIds.clear();
  config::CombatSkillTable& skills = config::CombatSkillTable::Instance();
  if (!skills.IsLoaded()) return;
  for (const config::CombatSkill& s : skills.RawData()) {
    // The same reduction for the combat table, with BaseID as the group head; here the hero filter
    // is applied by hand over the whole table.
    if (s.HeroID == HeroId && s.ID == s.BaseID) _combatSkillIds.push_back(s.ID);
  }
}

void ActivityNewHeroDrawDialog::ShowDrawBtn() {
  const config::ActivitySeason* season = Season();
  const config::ActivityDrawPool* drawPool = DrawPool();
  // Cost is a flat pair, item id then amount, so fewer than two entries cannot be priced and the
  // buttons keep their previous state.
  if (!drawPool || drawPool->Cost.size() < 2 || !season) return;
  const config::Item* costItem = config::ItemTable::Instance().Get(drawPool->Cost[0]);
  if (!costItem) return;
  const std::int64_t one = drawPool->Cost[1];
  // Multiplied in 64 bits to avoid overflow. With a price of 5 and UpTimes of 10 the batch costs
  // 50.
  const std::int64_t batch = static_cast<std::int64_t>(drawPool->UpTimes) * one;
  const std::vector<std::string>& titles = config::ClientParameterTable::DrawTitle;
  // The third title is used for both buttons; a shorter list gives an empty title instead of an
  // out-of-range read.
  const std::string title = titles.size() > 2 ? titles[2] : std::string();
  // GetMoneyNum answers the currency amount for a currency item and the bag count otherwise.
  const std::int64_t owned = Owned(drawPool->Cost[0]);
  const bool free = FreeDue();
  if (_oneBtn) {
    _oneBtn->Assign(static_cast<std::int32_t>(one), costItem->Icon, title);
    // A free draw is never marked as unaffordable, even with nothing owned. The batch button has
    // no free form, so it passes false.
    _oneBtn->NotEnough(!free && owned < one, free);
  }
  if (_tenBtn) {
    _tenBtn->Assign(static_cast<std::int32_t>(batch), costItem->Icon, title);
    _tenBtn->NotEnough(owned < batch, false);
  }
  // The dots: a season cost pair the player can pay whose amount is that button's cost.
  bool pairOne = false;
  bool pairBatch = false;
  // The season cost is a flat list of id and amount pairs. The bound i + 1 < size drops a trailing
  // id without an amount: with five entries, i takes 0 and 2.
  for (std::size_t i = 0; i + 1 < season->Cost.size(); i += 2) {
    if (Owned(season->Cost[i]) < season->Cost[i + 1]) continue;
    pairOne = pairOne || season->Cost[i + 1] == one;
    pairBatch = pairBatch || season->Cost[i + 1] == batch;
  }
  // Both dots require space for a full batch. With 95 drawn, UpTimes 10 and MaxNum 100, the sum is
  // 105 and neither dot shows.
  const bool room = static_cast<std::int64_t>(DrawNum()) + drawPool->UpTimes <= drawPool->MaxNum;
  if (_tenBtn) _tenBtn->RedDotShow(room && owned >= batch && pairBatch);
  if (_oneBtn) _oneBtn->RedDotShow(room && owned >= one && pairOne);
}

void ActivityNewHeroDrawDialog::ShowNum() {
  const config::ActivityDrawPool* drawPool = DrawPool();
  if (!drawPool) return;
  const std::int32_t drawn = DrawNum();
  // Stored for the click handlers, which refuse a paid draw when it is set. It is updated before
  // the _num test so that a layout without the counter text still enforces the limit.
  isMax = drawn >= drawPool->MaxNum;
  if (!_num) return;
  // Below the limit the text reads drawn over maximum, such as 3/50; at the limit a fixed message
  // replaces it.
  _num->SetText(isMax ? player::UITextHelper::GetStr("DrawDailyMax")
                      : core::CompositeFormat::Format("{0}/{1}", drawn, drawPool->MaxNum));
}

void ActivityNewHeroDrawDialog::ShowLimitState() {
  const config::ActivityDrawPool* drawPool = DrawPool();
  // Page 1 marks the limit as reached and page 0 as open, by the same comparison that sets isMax.
  if (drawPool) platform::uitk::SelectPage(_limit, DrawNum() >= drawPool->MaxNum ? 1 : 0);
}

void ActivityNewHeroDrawDialog::ShowLookUp() {
  const config::ActivitySeason* season = Season();
  const config::ActivityDrawPool* drawPool = DrawPool();
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  if (!drawPool || !params) return;
  // LoopUp is a flat list read in steps of two, with the wanted value at the even places. Turn 0
  // reads entry 0 and turn 2 reads entry 4; a negative turn counts as 0, and a turn past the end
  // gives 0.
  const std::size_t at = 2 * static_cast<std::size_t>(std::max(0, ActivityTemplateHelper::GetDrawTurn(*drawPool)));
  const std::int32_t pity = at < drawPool->LoopUp.size() ? drawPool->LoopUp[at] : 0;
  const config::Hero* hero = config::HeroTable::Instance().Get(HeroId);
  // The format strings come from the season table, and a bad one makes Format throw. Both texts
  // share this block, so a failure in the first also leaves the second unchanged.
  try {
    if (_text && !params->Draws().DrawLookUpDesc.empty()) {
      _text->SetText(core::CompositeFormat::Format(params->Draws().DrawLookUpDesc, pity, hero ? hero->Name : std::string()));
    }
    if (_text2 && !params->Draws().DrawLookUpDesc2.empty()) {
      _text2->SetText(
          core::CompositeFormat::Format(params->Draws().DrawLookUpDesc2, ActivityTemplateHelper::HadUp1Num(*drawPool)));
    }
  } catch (const std::exception& e) {
    // A season text with a broken format is logged and left out, never shown half-formatted.
    core::Log::Error(std::string("ActivityNewHeroDrawDialog: bad pity text format: ") + e.what());
  }
}

void ActivityNewHeroDrawDialog::ShowUpBtn() {
  const config::Hero* hero = config::HeroTable::Instance().Get(HeroId);
  if (_heroIcon) _heroIcon->SetUrl(_wrapInfo.Icon());
  if (_name) _name->SetVar("name", hero ? hero->Name : std::string());
  if (_race) {
    const std::int32_t race = hero ? static_cast<std::int32_t>(hero->Race) : 0;
    // Race 0, which also covers an unknown hero, clears the icon; any other number is put into the
    // icon path format.
    _race->SetUrl(race == 0 ? std::string()
                            : core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat, race));
  }
}

void ActivityNewHeroDrawDialog::ShowChat() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_chat) return;
  // The list is stored before the count is set, because RenderChat reads its rows from chatData.
  chatData = social::ChatHelper::GetActChatList(*agent, "ChatChannelSystem", SeasonID(), config::ClientParameterTable::ChatMaxNum,
                                                pbproto::ChatSpecType::ChatSpecDraw);
  _chat->SetNumItems(static_cast<int>(chatData.size()));
  // Scrolls to the newest place in the list, its last index. An empty list is skipped, as the
  // index would be -1.
  if (!chatData.empty()) _chat->ScrollToView(static_cast<int>(chatData.size()) - 1);
}

void ActivityNewHeroDrawDialog::RenderChat(int index, platform::GObject* row) {
  auto* cell = dynamic_cast<platform::GComponent*>(row);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= chatData.size()) return;
  auto* title = dynamic_cast<platform::GRichTextField*>(cell->GetChild("title"));
  if (!title) return;
  title->SetText(chatData[static_cast<std::size_t>(index)].data);
  // Rows are reused by the list, so the old link handler is removed first; otherwise one tap would
  // open the profile several times.
  title->OnClickLink().Clear();
  title->OnClickLink().Add([this](platform::EventContext& e) {
    // The pointer form of any_cast gives null when the event carries something other than a
    // string, so such an event is ignored instead of throwing.
    if (const auto* data = std::any_cast<std::string>(&e.data)) OpenLink(*data);
  });
}

std::optional<std::pair<std::string, std::int32_t>> ActivityNewHeroDrawDialog::ParseLink(const std::string& data) {
  // Splits at the first underscore into uid and region: "ab-1_12" gives "ab-1" and 12. A missing
  // separator, an empty uid or one longer than 64 characters is rejected.
  const std::size_t cut = data.find('_');
  if (cut == std::string::npos || cut == 0 || cut > 64) return std::nullopt;
  const std::string uid = data.substr(0, cut);
  // The uid may hold ASCII letters, digits and hyphens. The explicit ranges keep the test
  // independent of the locale.
  for (char c : uid) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    if (!ok) return std::nullopt;
  }
  std::int32_t region = 0;
  const char* begin = data.data() + cut + 1;
  const char* end = data.data() + data.size();
  const auto [ptr, ec] = std::from_chars(begin, end, region);
  // The whole rest must be one number that fits in 32 bits. "ab_" fails as empty, "ab_12x" because
  // ptr stops before the end, and an overflowing number through ec.
  if (begin == end || ec != std::errc() || ptr != end) return std::nullopt;
  return std::make_pair(uid, region);
}

void ActivityNewHeroDrawDialog::OpenLink(const std::string& data) {
  const auto link = ParseLink(data);
  // Chat text comes from outside this page, so a link that does not parse is logged and dropped
  // before a profile request is made.
  if (!link) {
    core::Log::Error("ActivityNewHeroDrawDialog: malformed profile link dropped: \"" + data + "\"");
    return;
  }
  social::PlayerInfoDialog::Open(link->first, link->second, pbproto::PlanDefine::PlaneDefineBattle,
                                 pbproto::SystemModuleType::SystemModuleSeason);
}

void ActivityNewHeroDrawDialog::ShowBtn() {
  const std::int32_t season = SeasonID();
  auto bind = [season](const std::shared_ptr<widget::SysFuncActButton>& button, config::SystemUnlockID key) {
    if (!button) return;
    const config::ActivitySystemUnlock* row = ActivityTemplateHelper::GetSysUnlockConfig(season, 0, key);
    // A season without an unlock row for the key binds null, which replaces whatever function the
    // button was bound to before.
    button->Bind(row ? unlock::SysFuncHelper::GetFuncImplt(*row, season) : nullptr);
  };
  bind(_store, config::SystemUnlockID::TemplateShop);
  bind(_gift, config::SystemUnlockID::TemplateGift);
}

void ActivityNewHeroDrawDialog::RenderSkill(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<hero::UnitSkill*>(obj);
  if (!cell || index < 0) return;
  const std::size_t i = static_cast<std::size_t>(index);
  // Runs before the early returns below, so a reused cell that finds no skill does not keep
  // opening the details of its former one.
  cell->OnClick().Clear();
  // A skill a reload took away since the list was counted leaves its cell as it is.
  if (skillTabState == 0) {
    if (i >= _skillIds.size()) return;
    const std::int32_t id = _skillIds[i];
    config::SkillTable& skills = config::SkillTable::Instance();
    if (!skills.IsLoaded() || !skills.Get(id)) return;
    cell->Assign(id, 1, "");
    // The level is 1 plus the upgrades earned through the hero's stars: two upgrades show level 3.
    // Assign comes first with level 1, and this call then sets the real one.
    cell->SetLevel(1 + hero::HomeHeroHelper::GetStarSkillUpCount(HeroId, id, _wrapInfo.Star(), _wrapInfo.SubStar()));
    cell->ShowAsUnlock();
    cell->OnClick().Add([id](platform::EventContext&) { dnh::OpenSkill(id).Forget(); });
  } else {
    if (i >= _combatSkillIds.size()) return;
    config::CombatSkillTable& skills = config::CombatSkillTable::Instance();
    const config::CombatSkill* skill = skills.IsLoaded() ? skills.Get(_combatSkillIds[i]) : nullptr;
    if (!skill) return;
    const std::string uid = _wrapInfo.UID();
    cell->AssignPvp(skill, 1, uid);
    cell->SetLevelPvp(1 +
                      hero::HomeHeroHelper::GetStarSkillUpCountByPvp(HeroId, skill->ID, _wrapInfo.Star(), _wrapInfo.SubStar()));
    cell->ShowAsUnlock();
    const std::int32_t id = skill->ID;
    // The handler captures copies of the id and uid, not the row pointer, so a later tap does not
    // depend on the row still being in memory.
    cell->OnClick().Add([id, uid](platform::EventContext&) { dnh::OpenPvpSkill(id, uid).Forget(); });
  }
}

void ActivityNewHeroDrawDialog::ClickTab(std::int32_t index) {
  // Tapping the open tab again does nothing, which avoids rendering the list a second time.
  if (index == skillTabState) return;
  skillTabState = index;
  if (_skillTabList) _skillTabList->SetSelectedIndex(index);
  // Setting the count makes the list render again, and RenderSkill then reads the ids of the new
  // tab because skillTabState was changed first.
  if (_skills) _skills->SetNumItems(static_cast<int>(skillTabState == 0 ? _skillIds.size() : _combatSkillIds.size()));
}

void ActivityNewHeroDrawDialog::ClickDrawOne() {
  const config::ActivityDrawPool* drawPool = DrawPool();
  if (!drawPool) return;
  // The free draw is tested first, so it needs neither the price nor the isMax check below.
  if (FreeDue()) {
    DrawCallSer(1, pbproto::DrawUseType::DrawUseFree);
    return;
  }
  // The cost is checked before the limit: a player who lacks the cost at the limit does not get
  // the limit tip.
  if (!ActivityTemplateHelper::IsEnoughBuy(*drawPool, 1)) return;
  if (isMax) {
    ui::UIHelper::ShowTipWithKey("DrawDailyMax");
    return;
  }
  DrawCallSer(1, pbproto::DrawUseType::DrawUseNormal);
}

void ActivityNewHeroDrawDialog::ClickDrawTen() {
  const config::ActivityDrawPool* drawPool = DrawPool();
  // The cost is checked for the full batch of UpTimes draws, the same count that is sent below.
  if (!drawPool || !ActivityTemplateHelper::IsEnoughBuy(*drawPool, drawPool->UpTimes)) return;
  if (isMax) {
    ui::UIHelper::ShowTipWithKey("DrawDailyMax");
    return;
  }
  DrawCallSer(drawPool->UpTimes, pbproto::DrawUseType::DrawUseNormal);
}

void ActivityNewHeroDrawDialog::DrawCallSer(std::int32_t count, pbproto::DrawUseType useType) {
  const config::ActivitySeason* season = Season();
  const config::ActivityDrawPool* drawPool = DrawPool();
  if (!drawPool) return;
  // The pool and count are published in shared state before the request goes out, so code that
  // handles the answer can find them.
  commerce::DrawCardHelper::CurrentPool = drawPool->ID;
  commerce::DrawCardHelper::PoolCount = count;
  const float lock = dnh::InputLock();
  ui::PlayVFXOneShot(_vfxwish, lock);
  ++wishPlays;
  // Input is blocked for as long as the wish effect runs, which also keeps a second tap from
  // sending another draw in that time.
  ui::UIHelper::SetDisableInput(true, lock);
  if (core::GameAgent* agent = core::GameAgent::Default()) {
    item::ItemShowData& shown = agent->Get<item::ItemShowData>();
    // Set before the request is sent, so that the result display already knows it has to wait for
    // the draw animation when items arrive.
    shown.isWaitDrawAni = true;
    const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
    // A setting of 0 or less leaves the stored wait time as it is.
    if (params && params->Draws().DrawWaitTimeMilliseconds > 0)
      shown.OtherSetDrawWaitTimeMilliseconds = params->Draws().DrawWaitTimeMilliseconds;
  }
  ActivityTemplateHelper::DrawCard(ActivityId, drawPool->ID, count, useType);
}

platform::Task<> ActivityNewHeroDrawDialog::Probability() {
  // The page may be closed while the dialog is opening. A weak pointer lets the coroutine notice
  // this after the await without keeping the page alive.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  platform::Task<std::shared_ptr<ActivityHeroProbabilityDialog>> opening =
      ui::UIHelper::OpenDialog<ActivityHeroProbabilityDialog>("ActivityHeroProbabilityDialog");
  std::shared_ptr<ActivityHeroProbabilityDialog> dialog = co_await std::move(opening);
  auto self = std::dynamic_pointer_cast<ActivityNewHeroDrawDialog>(weak.lock());
  const config::ActivityDrawPool* drawPool = self ? self->DrawPool() : nullptr;
  if (!dialog || !drawPool) co_return;
  // Works on a copy, so the replacements below do not alter the pool's own row.
  std::vector<std::string> desc = drawPool->Desc;
  const config::ActivitySeason* season = self->Season();
  const config::ActivityDrawSelectHeroTable* rows = season ? season->ActivityDrawSelectHeroTable() : nullptr;
  if (rows) {
    const std::int32_t index = ActivityTemplateHelper::GetDrawSelecId(*drawPool);
    for (const config::ActivityDrawSelectHero& row : rows->RawData()) {
      if (row.Index != index) continue;
      // Puts the chosen hero's item in place of the placeholder item. If desc is {"11", "12"} and
      // the row has ItemID 12 and SelectItemID 40, the dialog gets {"11", "40"}. An id absent from
      // the list changes nothing.
      auto it = std::find(desc.begin(), desc.end(), std::to_string(row.ItemID));
      if (it != desc.end()) *it = std::to_string(row.SelectItemID);
    }
  }
  dialog->Assgin(desc, drawPool->Desc2);
}

// ---- ActivityNewHeroDrawDialog3 ----

void ActivityNewHeroDrawDialog3::DescribeFields(ui::BindFieldList& f) {
  // The base fields are bound first; the ones below exist in this variant's layout in addition.
  ActivityNewHeroDrawDialog::DescribeFields(f);
  f.Control("_group", _group, "GComponent");
  f.Control("_vfxwishNor", _vfxwishNor, "GLoader3D");
  f.Control("_house", _house, "GLoader3D");
  f.Control("_vfxwishHero", _vfxwishHero, "GLoader3D");
  f.Control("_leaf", _leaf, "GLoader3D");
  f.Wrap("_time", _time);
  f.Control("_timeTitle", _timeTitle, "GTextField");
}

void ActivityNewHeroDrawDialog3::InitComponent() {
  ActivityNewHeroDrawDialog::InitComponent();
  if (!_time) return;
  // Times of a day or more use the day, hour and minute format; the three smaller units share one
  // hour, minute and second format.
  _time->SetFormat(widget::TimeType::Day, config::ClientParameterTable::FormatTimeDayHourMinute, "");
  for (widget::TimeType type : {widget::TimeType::Hour, widget::TimeType::Min, widget::TimeType::Sec}) {
    _time->SetFormat(type, config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  }
}

void ActivityNewHeroDrawDialog3::SetEndTime(std::int64_t startTime, std::int64_t endTime) {
  if (_time) _time->SetStartEndTime(startTime, endTime, nullptr);
}

void ActivityNewHeroDrawDialog3::Refresh() {
  const config::ActivitySystemUnlock* row = GetSystemUnlockConfig();
  const std::int32_t current = ActivityTemplateData::ActivitySeasonId;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // A missing unlock row is treated as kind 1, which lands in the last branch together with any
  // value not listed here.
  const std::int32_t kind = row ? row->ShowTimeParam : 1;
  if (kind == 0) {
    // Kind 0 passes an empty time span, start and end both 0.
    SetEndTime(0, 0);
  } else if (kind == 2) {
    // Kind 2 counts from the present server time to the season's over time; kind 3 below begins at
    // the end time instead.
    SetEndTime(now, ActivityTemplateHelper::GetOverTime(current));
  } else if (kind == 3) {
    SetEndTime(ActivityTemplateHelper::GetEndTime(SeasonID()), ActivityTemplateHelper::GetOverTime(current));
  } else {
    // This branch alone writes the title, choosing its text by whether the season's time has run
    // out, and gives the widget an end time without a start.
    if (_timeTitle) {
      _timeTitle->SetText(
          player::UITextHelper::GetStr(ActivityTemplateHelper::IsOutTime(current) ? "ActivityShowTime" : "ActivityOverTime"));
    }
    if (_time) _time->SetEndTime(ActivityTemplateHelper::GetCurrentTime(current), nullptr);
  }
}

void ActivityNewHeroDrawDialog3::OnUpdate() {
  ActivityNewHeroDrawDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  // Nothing below runs unless new items were reported, so the animation plays on the updates where
  // ItemShowData is dirty.
  if (!agent || !agent->Get<item::ItemShowData>().IsDirty()) return;
  const item::ItemShowData& shown = agent->Get<item::ItemShowData>();
  ++resultPlays;
  const config::ActivitySeason* season = Season();
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  // Without parameters the size is 1 and the time 0, so the zoom changes nothing.
  const float size = params ? params->Draws().DrawScaleSize : 1.0f;
  const float time = params ? params->Draws().DrawScaleTime : 0.0f;
  if (_group) {
    platform::GComponent* group = _group;
    platform::GLoader3D* house = _house;
    std::weak_ptr<ui::UIDialog> weak = weak_from_this();
    // The tweens can outlive the page, and group and house are raw pointers into it. Each callback
    // therefore asks first whether the page still exists and is not closed; a closed page may
    // still be held by someone else.
    auto shown = [weak] {
      auto page = weak.lock();
      return page && page->state != ui::State::Close && page->state != ui::State::None;
    };
    auto scale = [group, shown](platform::GTweener& t) {
      if (shown()) group->SetScale(t.Value().x, t.Value().x);
    };
    // Zooms the group to size and then back to 1, each taking time seconds. With size 1.2 and time
    // 0.3 the group is back after 0.6 seconds, and the house then returns to its looping idle
    // animation.
    platform::GTween::To(1.0f, size, time)
        ->SetEase(platform::EaseType::Linear)
        .OnUpdate(scale)
        .OnComplete([scale, shown, size, time, house] {
          if (!shown()) return;
          platform::GTween::To(size, 1.0f, time)->SetEase(platform::EaseType::Linear).OnUpdate(scale).OnComplete([shown, house] {
            if (shown()) dnh::PlayAnimation(house, "idle", true);
          });
        });
  }
  dnh::PlayAnimation(_house, "attack", false);
  bool heroCard = false;
  for (const pbproto::ItemShowInfo& info : shown.LastShowInfos) {
    const config::Item* item = config::ItemTable::Instance().Get(info.ItemID);
    // One item of type 101 among the results is enough to select the hero effect for the whole
    // batch. Ids missing from the item table are ignored.
    heroCard = heroCard || (item && static_cast<std::int32_t>(item->Type) == 101);
  }
  const float lock = dnh::InputLock();
  ui::PlayVFXOneShot(heroCard ? _vfxwishHero : _vfxwishNor, lock);
  ui::PlayVFXOneShot(_leaf, lock);
}

// ---- HeroChooseNoticeDialog ----

void HeroChooseNoticeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void HeroChooseNoticeDialog::OnCreate(const Args& args) {
  _actParam = ActParam::Parse(args);
  core::Log::Info(" Create " + std::to_string(_actParam.seasonID));
}

void HeroChooseNoticeDialog::InitComponent() {
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ClickOk(); });
  for (platform::GButton* b : {_cancelBtn, _backBtn}) {
    // Cancel and back close the dialog without sending, so a row picked in the meantime is
    // discarded.
    if (b) b->OnClick().Add([this](platform::EventContext&) { Close(); });
  }
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* cell) { RenderRow(i, cell); });
}

void HeroChooseNoticeDialog::OnOpen() { Assgin(); }

void HeroChooseNoticeDialog::Assgin() {
  const config::ActivitySeason* season =
      dnh::SeasonRow(_actParam.seasonID > 0 ? _actParam.seasonID : ActivityTemplateData::ActivitySeasonId);
  if (!season) return;
  ActivityID = season->ActivityID;
  Turn = season->Turn;
  const config::ActivityDrawPoolTable* pools = season->ActivityDrawPoolTable();
  if (pools && !pools->RawData().empty()) {
    const config::ActivityDrawPool& pool = pools->RawData().front();
    _drawPoolId = pool.ID;
    const config::ActivityDrawSelectHero* choice = dnh::ChoiceOf(season, ActivityTemplateHelper::GetDrawSelecId(pool));
    // Starts from the choice now in force. With none found, -1 matches no row and makes ClickOk
    // close without sending.
    _selectIndex = choice ? choice->Index : -1;
  }
  // The cached hero infos are dropped before the list renders, and RenderRow builds them again as
  // they are needed.
  _heroes.clear();
  if (_list) _list->SetNumItems(static_cast<int>(Rows().size()));
}

std::vector<const config::ActivityDrawSelectHero*> HeroChooseNoticeDialog::Rows() const {
  std::vector<const config::ActivityDrawSelectHero*> out;
  const config::ActivitySeason* season =
      dnh::SeasonRow(_actParam.seasonID > 0 ? _actParam.seasonID : ActivityTemplateData::ActivitySeasonId);
  if (const config::ActivityDrawSelectHeroTable* rows = season ? season->ActivityDrawSelectHeroTable() : nullptr) {
    for (const config::ActivityDrawSelectHero& row : rows->RawData()) {
      // Applies the same model test as ChoiceOf, so the dialog offers no row that the page could
      // not display. The pointers lead into the table, so callers fetch a fresh list instead of
      // keeping one.
      if (!row.Model.empty()) out.push_back(&row);
    }
  }
  return out;
}

void HeroChooseNoticeDialog::RenderRow(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<platform::GComponent*>(obj);
  const std::vector<const config::ActivityDrawSelectHero*> rows = Rows();
  // A row a reload took away since the list was counted leaves its cell as it is.
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
  const std::size_t i = static_cast<std::size_t>(index);
  const std::int32_t itemId = rows[i]->SelectItemID;
  // The lookup inserts an empty pointer for a new item id, and the next line fills it. Scrolling
  // back to a row reuses its info.
  std::shared_ptr<hero::HeroWrapInfo>& hero = _heroes[itemId];
  if (!hero) hero = std::make_shared<hero::HeroWrapInfo>(dnh::HeroOfItem(itemId));
  if (auto* role = dynamic_cast<hero::UnitRole*>(cell->GetChild("item"))) {
    role->SetInfo(*hero);
    role->ShowLevel(false);
  }
  // The choice is held as the row's table Index, not its place in the list.
  platform::uitk::SelectPage(cell->GetController("state"), _selectIndex >= 0 && rows[i]->Index == _selectIndex ? 1 : 0);
  const std::int32_t heroId = hero->ID();
  if (platform::GObject* info = cell->GetChild("infoBtn")) {
    info->OnClick().Clear();
    info->OnClick().Add([heroId](platform::EventContext& e) {
      // The info button lies inside the row. Without this, the tap would travel on to the row's
      // handler and change the selection as well.
      e.StopPropagation();
      dnh::OpenPreview(heroId).Forget();
    });
  }
  cell->OnClick().Clear();
  cell->OnClick().Add([this, i](platform::EventContext&) {
    // The row of that place as the table holds it at the tap; none when a reload took it away.
    const std::vector<const config::ActivityDrawSelectHero*> now = Rows();
    if (i >= now.size()) return;
    _selectIndex = now[i]->Index;
    // Redraws the visible rows so that the mark moves from the old choice to the new one.
    if (_list) _list->RefreshVirtualList();
  });
}

void HeroChooseNoticeDialog::ClickOk() {
  // A choice a reload took away is not sent.
  const std::vector<const config::ActivityDrawSelectHero*> rows = Rows();
  const bool held =
      std::ranges::any_of(rows, [this](const config::ActivityDrawSelectHero* row) { return row->Index == _selectIndex; });
  // Sends the table Index together with the activity, turn and pool stored by Assgin. The dialog
  // closes below whether or not a request was sent.
  if (_selectIndex >= 0 && held) ActivityTemplateHelper::CallSerSetActivityLoopDraw(ActivityID, Turn, _drawPoolId, _selectIndex);
  Close();
}

std::vector<ui::DialogType> NewHeroDrawPageTypes() {
  // The names must match those given to OpenDialog, as with HeroChooseNoticeDialog, which the draw
  // page opens by this string.
  return {ui::MakeDialogType<ActivityNewHeroDrawDialog>("ActivityNewHeroDrawDialog"),
          ui::MakeDialogType<ActivityNewHeroDrawDialog2>("ActivityNewHeroDrawDialog2"),
          ui::MakeDialogType<ActivityNewHeroDrawDialog3>("ActivityNewHeroDrawDialog3"),
          ui::MakeDialogType<HeroChooseNoticeDialog>("HeroChooseNoticeDialog")};
}

void RegisterNewHeroDrawPageComponents() {
  ActDrawHeroInfoTips::Register(ActDrawHeroInfoTips::kUrl);
  // The currency bar's cell, so that its tap opens the currency's source.
  widget::MoneyResItem::Register("ui://ActivityNewHeroDraw/Unit_Money");
  // RenderSkill and RenderRow cast their cells to these classes. Without the registration the
  // casts would give null, leaving skills and hero portraits unfilled.
  hero::UnitSkill::RegisterAll();
  hero::UnitRole::RegisterAll();
}

}  // namespace activity
