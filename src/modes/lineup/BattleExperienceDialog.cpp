/*
 * Turns text typed on one screen into the start data of a battle and then enters it. OnOpen gives
 * the dialog a fresh line-up of empty seats, and OnUpdate polls its dirty flags to redraw.
 * Clicking a soldier's icon hands that hero to the tip, which writes the typed values back into
 * the same record only when it is closed. GoBattleWorld ends the path: it has SetBattleInitData
 * read the controls and the line-up, stores a copy in the agent's BattleData, and only then
 * changes scene. Text becomes numbers through WholeNumber, so blank or malformed input falls back
 * to a default, leaves a value as it was, or is dropped.
 */
#include "modes/lineup/BattleExperienceDialog.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "battle/core/Attribute.h"
#include "config/ClanBossAwardTable.h"
#include "config/ClanBossSeasonTable.h"
#include "config/HeroTable.h"
#include "config/SystemTipTable.h"
#include "core/AgentModule.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "core/Log.h"
#include "data/TableConfig.h"
#include "data/TableHelper.h"
#include "data/params/BattleModes.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleData.h"
#include "modes/lineup/GroupHelper.h"
#include "modes/lineup/GroupTabs.h"
#include "net/messages/Message.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/BlackMaskDialog.h"
#include "ui/UIHelper.h"
#include "view/scene/SceneHelper.h"

namespace modes {

namespace detail_BattleExperienceDialog {

// The position of a name here is the attribute's type number: RenderItem uses a type as an index
// into the names and Saveinfo stores the index it finds. "Attack" is 0, "HPMax" is 1 and "Crit" is
// 14. Inserting, removing or reordering a name shifts the number of those after it, so the order
// has to match the numbers the battle uses.
constexpr const char* kAttributeFields[] = {"Attack",
                                            "HPMax",
                                            "Radius",
                                            "HalfHeight",
                                            "Duration",
                                            "Speed",
                                            "AttackPct",
                                            "HPMaxPct",
                                            "ScalePct",
                                            "DurationPct",
                                            "SpeedPct",
                                            "CDPct",
                                            "Hit",
                                            "HitFinal",
                                            "Crit",
                                            "CritEffect",
                                            "CritFinal",
                                            "Damage",
                                            "DamagePhysic",
                                            "DamageMagic",
                                            "DamageFinal",
                                            "DamageFire",
                                            "DamageWater",
                                            "DamageWood",
                                            "DamageLight",
                                            "DamageDark",
                                            "HealEffect",
                                            "Control",
                                            "Negative",
                                            "Dodge",
                                            "DogeFinal",
                                            "AntiCrit",
                                            "AntiCritEffect",
                                            "AntiCritFinal",
                                            "Defense",
                                            "DefensePhysic",
                                            "DefenseMagic",
                                            "DefenseFinal",
                                            "DefenseFire",
                                            "DefenseWater",
                                            "DefenseWood",
                                            "DefenseLight",
                                            "DefenseDark",
                                            "BeHealedEffect",
                                            "AntiControl",
                                            "AntiNegative",
                                            "DamageRatio",
                                            "HurtLimitSelfHPPct",
                                            "AllAttack",
                                            "AllHp",
                                            "AtkRangePct",
                                            "EffectRangePct",
                                            "CostEnergy",
                                            "CostEnergyPct",
                                            "DamageLimitCasterHPPct",
                                            "DamageLimitTargetHPPct",
                                            "CastingPct",
                                            "Casting",
                                            "DamageLitMonster",
                                            "DamageElite",
                                            "DamageBoss",
                                            "ShieldEffect",
                                            "BeShieldEffect",
                                            "DamageLimitValue"};

// Narrows the range [b, e) from both ends, so text made of blanks alone ends with b equal to e and
// gives an empty string. The casts to unsigned char are needed because std::isspace is undefined
// for negative char values, which bytes of UTF-8 text can be.
std::string Trim(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

// Accepts text only if the whole of it, apart from blanks around it, is one decimal integer: " 42
// " gives 42 and "-7" gives -7, while "12a", "1.5", "+5", empty text and a number too big for 64
// bits give none. from_chars stops quietly at the first character it can't use, so the comparison
// of ptr with the end is what refuses "12a".
std::optional<std::int64_t> WholeNumber(const std::string& text) {
  const std::string t = Trim(text);
  std::int64_t v = 0;
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

// The fallback covers both an input that was not bound and text that is not a whole number, so
// callers can't tell the two apart.
std::int32_t Int(platform::GTextInput* input, std::int32_t fallback) {
  if (!input) return fallback;
  const auto v = WholeNumber(input->Text());
  return v ? static_cast<std::int32_t>(*v) : fallback;
}

std::string Text(platform::GTextInput* input) { return input ? input->Text() : std::string(); }

}  // namespace detail_BattleExperienceDialog

// ---- BattleExperienceOperateData ----

bool BattleExperienceOperateData::UpdateIsDirty() {
  // Both checks run as statements of their own before the results are joined. Written as one ||
  // expression, a changed seat would skip the wall check, leaving its flag set and causing a
  // second redraw on the next update.
  const bool seats = TempGroupOperateData::UpdateIsDirty();
  const bool walls = UpdateWallIsDirty();
  return seats || walls;
}

// Reading the flag also clears it, so one change is reported once; a second call gives false until
// SetWallSkill runs again.
bool BattleExperienceOperateData::UpdateWallIsDirty() { return std::exchange(_isWallDirty, false); }

// Keeps a skill in at most one slot by emptying any slot that already holds it before writing the
// new one. With slots 7, 8, 0, setting index 2 to 7 gives 0, 8, 7. Id 0 empties a slot, and an
// index outside the slots changes nothing, not even the dirty flag.
void BattleExperienceOperateData::SetWallSkill(std::int32_t index, std::int32_t skillId) {
  if (index < 0 || index >= static_cast<std::int32_t>(_wallSkills.size())) return;
  if (skillId != 0) {
    for (auto& s : _wallSkills) {
      if (s == skillId) s = 0;
    }
  }
  _wallSkills[static_cast<std::size_t>(index)] = skillId;
  _isWallDirty = true;
}

// Seats may be empty, so each is tested before its uid is compared. An unknown uid gives null,
// which EditorHeroInfoTip::Assign accepts.
HeroRef BattleExperienceOperateData::GetHeroInfo(const std::string& heroUID) const {
  for (const HeroRef& h : _infoArray) {
    if (h && h->HeroUid == heroUID) return h;
  }
  return nullptr;
}

// ---- EditorHeroInfoTip ----

void EditorHeroInfoTip::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<EditorHeroInfoTip>(); });
}

void EditorHeroInfoTip::ConstructFromResource() {
  // Binding comes first because the lines below test and use the bound pointers; a control still
  // null at this point simply gets no handler. The names are filled in before the renderer is set,
  // since RenderItem offers them in each row's drop-down.
  ui::UIControlBinding::BindFields(this, this);
  arry = GetSerializableFieldNames();
  if (_addBtn) _addBtn->OnClick().Add([this](platform::EventContext&) { AddList(); });
  if (_minusBtn) _minusBtn->OnClick().Add([this](platform::EventContext&) { MinusList(); });
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Saveinfo(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderItem(i, item); });
}

void EditorHeroInfoTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_star", _star);
  f.Control("_subStar", _subStar);
  f.Control("_awake", _awake);
  f.Control("_grade", _grade);
  f.Control("_skin", _skin);
  f.Control("_level", _level);
  f.Control("_force", _force);
  f.Control("_addBtn", _addBtn);
  f.Control("_minusBtn", _minusBtn);
  f.Control("_list", _list, "GList");
  f.Control("_close", _close);
}

// Drops one prefix at most, then raises the first letter: "m_attack" and "_attack" both give
// "Attack", and "Attack" stays as it is. A name that is nothing but a prefix becomes empty, hence
// the check before name[0] is touched.
std::string EditorHeroInfoTip::FormatName(std::string name) {
  if (name.rfind("m_", 0) == 0) {
    name.erase(0, 2);
  } else if (name.rfind("_", 0) == 0) {
    name.erase(0, 1);
  }
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

// Keeps the order and number of the table's entries, so an index into the result is still the
// attribute type.
std::vector<std::string> EditorHeroInfoTip::GetSerializableFieldNames() {
  std::vector<std::string> out;
  for (const char* name : detail_BattleExperienceDialog::kAttributeFields) out.push_back(FormatName(name));
  return out;
}

// Keeps the reference, so Saveinfo later edits this same hero. With null it stops after storing
// it: the inputs keep their earlier text, and closing the tip then only hides it.
void EditorHeroInfoTip::Assign(HeroRef heroInfo) {
  _heroinfo = std::move(heroInfo);
  if (!_heroinfo) return;
  const config::HeroTable& heroes = config::HeroTable::Instance();
  const config::Hero* row = heroes.IsLoaded() ? heroes.Get(_heroinfo->HeroID) : nullptr;
  auto show = [](platform::GTextInput* input, std::int64_t v, bool shown) {
    if (input) input->SetText(shown ? std::to_string(v) : std::string());
  };
  // The star is shown only when it is above the hero's initial star. With an initial star of 4, a
  // star of 4 leaves the input blank and 5 shows "5". A blank input is harmless on closing because
  // Saveinfo leaves that value alone. Without a table row the limit is 0.
  show(_star, _heroinfo->Star, _heroinfo->Star > (row ? row->InitStar : 0));
  show(_subStar, _heroinfo->SubStar(), _heroinfo->SubStar() >= 1);
  show(_awake, _heroinfo->Awake(), _heroinfo->Awake() >= 1);
  show(_grade, _heroinfo->Grade, _heroinfo->Grade >= 1);
  show(_skin, _heroinfo->Skin(), _heroinfo->Skin() >= 1);
  show(_level, _heroinfo->Level, _heroinfo->Level >= 1);
  show(_force, _heroinfo->Force, _heroinfo->Force >= 1);
  // The attributes are copied before the list is resized, because RenderItem fills the rows from
  // _att.
  _att.clear();
  for (const auto& a : _heroinfo->Attributes) _att.emplace_back(a.Type, a.Value);
  Listcount = static_cast<int>(_att.size());
  if (_list) _list->SetNumItems(Listcount);
}

// Only the row count grows; _att does not. A row past the end of _att starts with the first type
// and an empty value, and Saveinfo picks up what is typed there from the row itself.
void EditorHeroInfoTip::AddList() {
  ++Listcount;
  if (_list) _list->SetNumItems(Listcount);
}

// Takes the last row away and stops at zero. _att keeps its entries, so a row added back is
// rendered from the value it held when Assign ran.
void EditorHeroInfoTip::MinusList() {
  if (Listcount <= 0) return;
  --Listcount;
  if (_list) _list->SetNumItems(Listcount);
}

void EditorHeroInfoTip::RenderItem(int index, platform::GObject* item) {
  auto* row = item ? item->AsCom() : nullptr;
  if (!row) return;
  auto* type = dynamic_cast<platform::GComboBox*>(row->GetChild("n23"));
  auto* value = dynamic_cast<platform::GTextInput*>(row->GetChild("value"));
  const bool held = index >= 0 && index < static_cast<int>(_att.size());
  const std::int32_t t = held ? _att[static_cast<std::size_t>(index)].first : 0;
  if (type) {
    type->SetItems(arry);
    // A type the names do not hold (a newer server's) shows the first name, as an unheld row does.
    type->SetSelectedIndex(t >= 0 && t < static_cast<std::int32_t>(arry.size()) ? t : 0);
  }
  if (value) {
    // std::to_string would write the double 5 as "5.000000", which WholeNumber refuses when
    // Saveinfo reads the row back.
    value->SetText(held ? core::CompositeFormat::Format("{0}", _att[static_cast<std::size_t>(index)].second) : std::string());
  }
}

// Runs when the tip's close control is clicked, so closing is what saves. Inputs that are blank or
// not whole numbers leave their values unchanged, whereas the attributes are rebuilt from the rows
// alone.
void EditorHeroInfoTip::Saveinfo() {
  if (_heroinfo) {
    using detail_BattleExperienceDialog::WholeNumber;
    // The cast takes its type from the field passed in, so one lambda serves members of different
    // integer types.
    auto read = [](platform::GTextInput* input, auto& field) {
      if (!input) return;
      if (const auto v = WholeNumber(input->Text())) field = static_cast<std::remove_reference_t<decltype(field)>>(*v);
    };
    read(_star, _heroinfo->Star);
    // These values are reached through setter methods rather than plain members, so the caller
    // passes the setter. It is not called for blank text, which leaves the value as it was.
    auto readOptional = [](platform::GTextInput* input, auto set) {
      if (!input) return;
      if (const auto v = WholeNumber(input->Text())) set(static_cast<std::int32_t>(*v));
    };
    pbproto::HeroInfo& h = *_heroinfo;
    readOptional(_subStar, [&h](std::int32_t v) { h.SetSubStar(v); });
    readOptional(_awake, [&h](std::int32_t v) { h.SetAwake(v); });
    read(_grade, _heroinfo->Grade);
    readOptional(_skin, [&h](std::int32_t v) { h.SetSkin(v); });
    read(_level, _heroinfo->Level);
    read(_force, _heroinfo->Force);
    // Cleared first so that rows taken away with MinusList disappear from the hero too. Rows with
    // no whole number are then skipped, and two rows of the same type add two entries.
    _heroinfo->Attributes.clear();
    for (int i = 0; _list && i < _list->NumChildren(); ++i) {
      auto* row = _list->GetChildAt(i) ? _list->GetChildAt(i)->AsCom() : nullptr;
      if (!row) continue;
      auto* type = dynamic_cast<platform::GComboBox*>(row->GetChild("n23"));
      auto* value = dynamic_cast<platform::GTextInput*>(row->GetChild("value"));
      const auto v = value ? WholeNumber(value->Text()) : std::nullopt;
      if (!v) continue;
      // Turns the chosen name back into its type by position: "HPMax" is found at index 1 and
      // stored as type 1.
      const auto it = std::find(arry.begin(), arry.end(), type ? type->Text() : std::string());
      if (it == arry.end()) continue;
      pbproto::AttributeInfo& a = _heroinfo->Attributes.emplace_back();
      a.Type = static_cast<std::int32_t>(it - arry.begin());
      a.Value = static_cast<double>(*v);
    }
  }
  SetVisible(false);
}

// ---- BattleExperienceDialog ----

void BattleExperienceDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_timeScale", _timeScale);
  f.Control("_param1", _param1);
  f.Control("_wallHp", _wallHp);
  f.Control("_wallSkin", _wallSkin);
  f.Control("_Seed", _Seed);
  f.Control("_seaonId", _seaonId);
  f.Control("_buffList", _buffList);
  f.Control("_enemybuffList", _enemybuffList);
  f.Control("_wallList", _wallList);
  f.Control("_showHud", _showHud);
  f.Control("_battleType", _battleType, "GComboBox");
  f.Control("_hpBar", _hpBar, "GSlider");
  f.Control("_heroinfo", _heroinfo, "EditorHeroInfoTip");
  f.Control("_fightBtn", _fightBtn);
  // Passes the same list on, so the base dialog can add the fields it needs itself.
  HeroGroupDialog::DescribeFields(f);
}

platform::Task<bool> BattleExperienceDialog::WaitReady() {
  // The clan boss's season and award rows: a clan-boss battle started here has its award steps.
  co_await data::TableHelper::LoadTable<config::HeroTable, config::SystemTipTable, config::ClanBossSeasonTable,
                                        config::ClanBossAwardTable>();
  co_return true;
}

// Built once, on the first call. Values without a name are skipped, so an index in this list need
// not equal the enum value: if only 0, 1 and 3 had names, index 2 would stand for 3. That is why
// SetBattleInitData looks the value up by name. Both loops stop at 99 and should change together.
const std::vector<std::string>& BattleExperienceDialog::BattleTypeNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    const auto& desc = pbproto::GetEnumDescriptor(pbproto::BattleType{});
    for (std::int32_t v = 0; v <= 99; ++v) {
      const std::string_view name = desc.NameOf(v);
      if (!name.empty()) out.emplace_back(name);
    }
    return out;
  }();
  return names;
}

void BattleExperienceDialog::InitComponent() {
  HeroGroupDialog::InitComponent();
  if (_fightBtn) _fightBtn->OnClick().Add([this](platform::EventContext&) { GoBattleWorld(); });
  // In check mode a click toggles the button, and SetBattleInitData reads that selected state.
  if (_showHud) _showHud->SetMode(platform::GButton::Mode::Check);
  if (_battleType) _battleType->SetItems(BattleTypeNames());
}

void BattleExperienceDialog::OnOpen() {
  // Each opening starts from new data, so a line-up seated earlier is not carried over.
  Assign(GenOperateData());
  if (_showHud) _showHud->SetSelected(true);
  if (_battleType) _battleType->SetSelectedIndex(1);
  ui::UIHelper::OpenDialog<ui::BlackMaskDialog>().Forget();
}

// Five null references stand for five empty seats. Being virtual, it lets a derived dialog start
// with another line-up.
std::shared_ptr<BattleExperienceOperateData> BattleExperienceDialog::GenOperateData() {
  return std::make_shared<BattleExperienceOperateData>(std::vector<HeroRef>(5));
}

void BattleExperienceDialog::OnUpdate() {
  // The check clears the wall flag as it reads it, so a wall skill change leads to one redraw
  // rather than one on each update.
  if (operateData && operateData->UpdateIsDirty()) {
    RefreshUpHero();
    Refresh();
  }
}

void BattleExperienceDialog::Refresh() { HeroGroupDialog::Refresh(); }

// Builds the choice of heroes from the table instead of from owned ones, and ignores the race
// asked for. The uid is the table ID as text, which OnRenderHero relies on to find the row again.
// An unloaded table gives an empty list.
std::vector<hero::HeroWrapInfo> BattleExperienceDialog::GetWrapInfosWhenRefresh(std::int32_t) {
  std::vector<hero::HeroWrapInfo> out;
  const config::HeroTable& heroes = config::HeroTable::Instance();
  if (!heroes.IsLoaded()) return out;
  for (std::int32_t i = 0; i < heroes.Count(); ++i) {
    const auto* row = dynamic_cast<const config::Hero*>(&heroes.GetRecordAt(i));
    if (!row || row->InitStar <= 3) continue;
    auto info = std::make_shared<pbproto::HeroInfo>();
    info->HeroUid = std::to_string(row->ID);
    info->HeroID = row->ID;
    info->Star = row->InitStar;
    out.emplace_back(info);
  }
  return out;
}

// Goes by seat number, not by uid, and redraws at once instead of waiting for the next update.
void BattleExperienceDialog::OnClickHero(const std::string&, std::int32_t seatID) {
  if (!operateData) return;
  operateData->RemoveSeat(seatID);
  RefreshUpHero();
  Refresh();
}

void BattleExperienceDialog::OnClickSoldiersIcon(RoleLevel&, const std::string& heroUID, std::int32_t) {
  BattleExperienceOperateData* data = Data();
  if (!_heroinfo || !data) return;
  // Filled before it is made visible, so the tip appears with the clicked hero's values.
  _heroinfo->Assign(data->GetHeroInfo(heroUID));
  _heroinfo->SetVisible(true);
}

void BattleExperienceDialog::OnRenderHero(RoleLevel& cell, const std::string& heroUID, std::int32_t) {
  if (heroUID.empty()) return;
  // Works because GetWrapInfosWhenRefresh writes the table ID as the uid. A uid that is not a
  // number, or has no row, blanks the name so that a reused cell doesn't keep the previous hero's.
  const auto id = detail_BattleExperienceDialog::WholeNumber(heroUID);
  const config::HeroTable& heroes = config::HeroTable::Instance();
  const config::Hero* row = id && heroes.IsLoaded() ? heroes.Get(static_cast<std::int32_t>(*id)) : nullptr;
  if (auto* name = dynamic_cast<platform::GTextField*>(cell.GetChild("name"))) name->SetText(row ? row->Name : std::string());
}

// Gathers characters up to a separator and keeps the part if WholeNumber accepts it. Empty parts
// between neighbouring separators vanish, while order and duplicates are kept.
std::vector<std::int32_t> BattleExperienceDialog::ParseIntArray(const std::string& text) {
  std::vector<std::int32_t> out;
  std::string part;
  auto flush = [&] {
    if (const auto v = detail_BattleExperienceDialog::WholeNumber(part)) out.push_back(static_cast<std::int32_t>(*v));
    part.clear();
  };
  for (char c : text) {
    const auto& seps = data::TableConfig::ListSeparators;
    if (std::find(seps.begin(), seps.end(), c) != seps.end()) {
      flush();
    } else {
      part.push_back(c);
    }
  }
  // The last number has no separator after it, so it needs this extra flush.
  flush();
  return out;
}

void BattleExperienceDialog::GoBattleWorld() {
  // Checked before anything is changed: a refused start leaves the speed list and initData as they
  // were.
  if (detail_BattleExperienceDialog::Text(_param1).empty()) {
    ModeServices::ShowTip("地图id为空");
    return;
  }
  // The speed is capped at 5, and anything below 2 counts as normal speed: "3" gives 3.0, "9"
  // gives 5.0, blank gives 0 and so 1.0. It overwrites the second entry of a static list, so the
  // value outlives this dialog.
  const std::int32_t time = std::min(detail_BattleExperienceDialog::Int(_timeScale, 0), 5);
  auto& speeds = config::ClientParameterTable::BattleSpeedList;
  if (speeds.size() >= 2) speeds[1] = time < 2 ? 1.0f : static_cast<float>(time);
  // Run without the normal start-up, the screen makes the game agent the battle reads.
  if (!core::GameAgentBase::Default())
    core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &core::AgentModule::Game()).SetDefault();
  // Has to come before the hand-over below, which copies initData as it is at that moment.
  SetBattleInitData();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) {
    core::Log::Error("[BattleExperience] no game agent: the battle cannot start");
    return;
  }
  // The battle gets its own constant copy, so later edits on this screen don't reach it. It must
  // be in place before the scene is entered.
  agent->Get<BattleData>().initData = std::make_shared<const battle::BattleInitData>(initData);
  // A handler set in ModeServices replaces the scene switch altogether.
  if (const auto& enter = ModeServices::Get().enterBattleScene) {
    enter();
  } else {
    view::SceneHelper::SwitchScene(core::SceneType::Battle, platform::LoadSceneMode::Single).Forget();
  }
}

// Fills a local value and moves it into initData at the end, so nothing from an earlier start is
// left over.
void BattleExperienceDialog::SetBattleInitData() {
  using namespace detail_BattleExperienceDialog;
  battle::BattleInitData init;
  const std::string typeName = _battleType ? _battleType->Text() : std::string();
  const auto& desc = pbproto::GetEnumDescriptor(pbproto::BattleType{});
  for (std::int32_t v = 0; v <= 99; ++v) {
    // NameOf gives an empty name for values that are not defined. Without the second test, an
    // empty drop-down text would match each of those, and the last would win.
    if (desc.NameOf(v) == typeName && !typeName.empty()) init.battleType = static_cast<pbproto::BattleType>(v);
  }
  init.battleUid = "";
  init.param1 = Int(_param1, 0);
  init.param2 = -999;
  // Testing Max first avoids a division by zero; with no slider or no range the battle starts at
  // full health.
  init.playerHPPercent = _hpBar && _hpBar->Max() > 0 ? _hpBar->Value() / _hpBar->Max() : 1.0;
  init.limitDrop = false;
  init.ratio = 0;
  init.battleIndex = 0;
  init.dropRandSeed = Trim(Text(_Seed)).empty() ? 0 : Int(_Seed, 0);
  // Only the starting amount, 1 when the input is blank. The loop below adds each seated hero's
  // HPMax: 1000 typed here with heroes of 200 and 300 gives 1500.
  init.playerHPMax = Int(_wallHp, 1);
  init.wallSkinID = Int(_wallSkin, 0);
  init.showDamageHUD = _showHud && _showHud->Selected();
  init.clanBossInfo = battle::ClanBossInfo{};
  init.clanBossInfo.season = Int(_seaonId, 0);
  init.buffList = ParseIntArray(Text(_buffList));
  init.enemyBuffList = ParseIntArray(Text(_enemybuffList));
  init.skillList = ParseIntArray(Text(_wallList));
  init.msgBuffList.clear();
  init.heroList.clear();
  const std::vector<HeroRef> heroes = operateData ? operateData->GetSortedInfos() : std::vector<HeroRef>{};
  // Worked out once from the whole line-up, so each hero receives the same group attributes. No
  // active group becomes an empty list.
  const std::vector<std::int32_t> active =
      GroupHelper::GetActiveGroup(GroupHelper::GetRaceNum(heroes)).value_or(std::vector<std::int32_t>{});
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    const HeroRef& hero = heroes[i];
    if (!hero || hero->HeroID < 1) continue;
    battle::BattleHeroInfo entry = BattleData::MakeHeroEntry(*hero);
    // The group attributes go in before HPMax is added to the total, so whatever they add to it is
    // counted.
    BattleData::AddGroupAttributes(active, *entry.attribute);
    // Grows the list only as far as the last seated hero, keeping each one at its own index.
    // Heroes at 0 and 3 give four entries, with 1 and 2 left at their defaults; an empty seat
    // after the last hero adds none.
    if (init.heroList.size() < i + 1) init.heroList.resize(i + 1);
    init.playerHPMax += (*entry.attribute)[battle::AttributeType::HPMax];
    init.heroList[i] = std::move(entry);
  }
  initData = std::move(init);
}

}  // namespace modes
