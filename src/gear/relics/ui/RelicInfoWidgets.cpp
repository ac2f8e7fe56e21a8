/*
 * Fills the relic cells, rows, group titles, suit panels and attribute blocks from relic records
 * and config tables. Registration ties the classes to their component URLs; on construction a
 * widget binds its fields and, where it holds a list, installs an item renderer. An Assgin call
 * then stores the data in the widget and sets the item counts, and the renderers look the items up
 * by index in that stored data. Taps travel the other way, through the click function handed down
 * to the cells, which call it with a relic id.
 */
#include "gear/relics/ui/RelicInfoWidgets.h"

#include <algorithm>

#include "config/RelicStarTable.h"
#include "config/RelicSuitTable.h"
#include "config/RelicTable.h"
#include "config/SkillTable.h"
#include "core/GameAgent.h"
#include "data/params/GearRelics.h"
#include "gear/GearUi.h"
#include "gear/relics/RelicHelper.h"
#include "gear/relics/RelicRows.h"
#include "item/AttrLines.h"
#include "net/messages/RelicInfoExt.h"
#include "net/messages/relic.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AttrConfigHelper.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"

namespace gear {

namespace detail_RelicInfoWidgets {
template <class T>
void RegisterAt(const char* url) {
  // The factory makes a new default-constructed T on each call, so T needs a constructor without
  // arguments.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}
using ui::SetText;
// Gives "3/4" for 3 and 4, or "(3/4)" with brackets.
std::string Ratio(std::int64_t a, std::int64_t b, bool brackets) {
  const std::string body = std::to_string(a) + "/" + std::to_string(b);
  return brackets ? "(" + body + ")" : body;
}
// Taps of a cell call `click` with the relic id (earlier listeners are dropped).
void OnRelicTap(platform::GObject* cell, std::int32_t id, const std::function<void(std::int32_t)>& click) {
  if (!cell) return;
  // A list can draw the same cell again for another relic. Without the clear, one tap would also
  // report the relics the cell showed before.
  cell->OnClick().Clear();
  // The id and the function are captured by value because the listener outlives the renderer call
  // that passed them in.
  cell->OnClick().Add([id, click](platform::EventContext&) {
    if (click) click(id);
  });
}
}  // namespace detail_RelicInfoWidgets

// The renderers find their widgets by dynamic_cast, so an item whose URL is not registered here
// fails the cast and is left undrawn.
void RegisterRelicInfoWidgets() {
  using detail_RelicInfoWidgets::RegisterAt;
  RegisterAt<RelicInfoCell>(RelicInfoCell::ComponentUrl);
  RegisterAt<RelicInfo3List>(RelicInfo3List::ComponentUrl);
  RegisterAt<RelicInfoTitle>(RelicInfoTitle::ComponentUrl);
  RegisterAt<TipCell>(TipCell::ComponentUrl);
  RegisterAt<RelicSuitText>(RelicSuitText::ComponentUrl);
  RegisterAt<RelicSuitItem>(RelicSuitItem::ComponentUrl);
}

std::string RelicQualityEntry(const std::vector<std::string>& list, std::int32_t quality) {
  // The lists start at quality 2, so quality 2 reads entry 0 and quality 3 entry 1; with two
  // entries, quality 4 gives index 2 and an empty string. The subtraction is done in 64 bits so
  // that a quality near the lower int limit cannot overflow.
  const std::int64_t index = static_cast<std::int64_t>(quality) - 2;
  if (index < 0 || index >= static_cast<std::int64_t>(list.size())) return {};
  return list[static_cast<std::size_t>(index)];
}

// ---- RelicInfoCell ----

void RelicInfoCell::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void RelicInfoCell::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_quality", _quality);
  f.Controller("_redDot", _redDot);
  f.Controller("_upgrade", _upgrade);
  f.Control("_star", _star);
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_barNum", _barNum, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_icon", _icon, "GLoader");
  f.Control("_vfxbg", _vfxbg, "GLoader3D");
  f.Control("_vfxfront", _vfxfront, "GLoader3D");
  f.Control("_longQua", _longQua, "GLoader");
}

// A showStar of -1 means the star of the relic's own record; a value from 0 up replaces it for
// display. Icon, name and quality art are set first because they need no star rows. When the star
// table is not loaded or has no row for the relic, the state, bar and stars keep what they had.
void RelicInfoCell::Assgin(const RelicWrapInfo& info, std::int32_t showStar) {
  const std::int32_t quality = info.Qua();
  if (_icon) _icon->SetUrl(info.Icon());
  detail_RelicInfoWidgets::SetText(_name, info.Name());
  // Page 0 is quality 2, the same offset RelicQualityEntry uses.
  SelectGearPage(_quality, quality - 2);
  // Outside the lists (a quality below 2 or past their ends) nothing is loaded.
  if (_vfxbg) _vfxbg->SetUrl(RelicQualityEntry(config::ClientParameterTable::RelicBgVfx, quality));
  if (_vfxfront) _vfxfront->SetUrl(RelicQualityEntry(config::ClientParameterTable::RelicFrontVfx, quality));
  if (_longQua) _longQua->SetUrl(RelicQualityEntry(config::ClientParameterTable::RelicLongQua, quality));
  const auto& table = config::RelicStarTable::Instance();
  if (!table.IsLoaded()) return;
  const auto& stars = table.Get(info.ID());
  if (stars.empty() || !stars.front()) return;
  const pbproto::IRelicInfo* record = info.Info();
  if (showStar == -1 && record) showStar = record->Star();
  // Page 2 is for a relic with a record and a star of at least 0. A record at star -1, which holds
  // fragments but is not active, gets page 0 like a relic without a record.
  SelectGearPage(_state, record && showStar >= 0 ? 2 : 0);
  const std::int64_t fragments = record ? record->Piece() : 0;
  // The need is read from the relic's first star row, not from the row of its current star.
  const std::int64_t need = stars.front()->NeedPiece;
  if (_bar) {
    _bar->SetMax(static_cast<double>(need));
    _bar->SetValue(static_cast<double>(fragments));
  }
  detail_RelicInfoWidgets::SetText(_barNum, detail_RelicInfoWidgets::Ratio(fragments, need, false));
  if (showStar >= 0 && record) {
    // The star control is bound without a type name, so the cast decides whether it can show stars
    // at all.
    if (auto* row = dynamic_cast<item::IStarQuality*>(_star)) row->SetStar(showStar, 0, -1, 0, 0);
  }
}

void RelicInfoCell::SetUpgrade(bool red) { SelectGearPage(_upgrade, red ? 1 : 0); }
void RelicInfoCell::SetRedDot(bool red) { SelectGearPage(_redDot, red ? 1 : 0); }

// ---- RelicInfo3List ----

void RelicInfo3List::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* obj) { OnItemRenderer(i, obj); });
}

void RelicInfo3List::DescribeFields(ui::BindFieldList& f) { f.Control("_list", _list, "GList"); }

void RelicInfo3List::Assgin(std::vector<RelicWrapInfo> data, std::int32_t index, std::function<void(std::int32_t)> click) {
  // The data, page and click function are stored before the item count is set, since setting the
  // count can run the renderer, which reads all three.
  _data = std::move(data);
  _index = index;
  _clickAct = std::move(click);
  if (!_list) return;
  _list->SetNumItems(static_cast<int>(_data.size()));
  _list->ResizeToFit();
}

// Draws one relic of the row. _index is the page and decides which hints may show: both on page 0,
// the star dot on 3, the level mark on 4, none elsewhere. Without a game agent neither hint shows.
void RelicInfo3List::OnItemRenderer(int i, platform::GObject* obj) {
  auto* cell = dynamic_cast<RelicInfoCell*>(obj);
  if (!cell || i < 0 || static_cast<std::size_t>(i) >= _data.size()) return;
  const RelicWrapInfo& relic = _data[static_cast<std::size_t>(i)];
  cell->Assgin(relic, -1);
  core::GameAgent* agent = core::GameAgent::Default();
  const bool starUp = agent && RelicHelper::CanStarUp(*agent, relic.Info());
  const bool levelUp = agent && RelicHelper::CanLevelUp(*agent, relic.Info());
  bool mark = false;
  bool red = false;
  switch (_index) {
    case 0:
      // The star dot wins on this page: a relic that can both rise a star and level shows only the
      // dot, and the mark is left for one that can only level.
      mark = !starUp && levelUp;
      red = starUp;
      break;
    case 3:
      red = starUp;
      break;
    case 4:
      mark = levelUp;
      break;
    default:
      break;
  }
  // Both are set even when false, so a cell drawn again loses the hints of its previous relic.
  cell->SetUpgrade(mark);
  cell->SetRedDot(red);
  detail_RelicInfoWidgets::OnRelicTap(cell, relic.ID(), _clickAct);
}

// ---- RelicInfoTitle ----

void RelicInfoTitle::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void RelicInfoTitle::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Controller("_style", _style);
  f.Control("_num", _num, "GTextField");
}

// Shows active relics against the table's total. Active means a star of at least 0, counted in the
// given data; the total is the size of the table's group for the first relic's quality. With four
// active relics of quality 3 and four such in the table, the text is "(4/4)". Empty data, an
// unloaded table or a missing group leaves the total at 0.
void RelicInfoTitle::Assgin(const std::vector<RelicWrapInfo>& data, std::int32_t Index) {
  SelectGearPage(_style, Index);
  const auto active = std::count_if(data.begin(), data.end(), [](const RelicWrapInfo& r) { return r.Star() >= 0; });
  std::int64_t total = 0;
  if (!data.empty() && config::RelicTable::Instance().IsLoaded()) {
    if (auto group = config::RelicTable::Instance().GetQuaInfo(data.front().Qua()))
      total = static_cast<std::int64_t>(group->size());
  }
  detail_RelicInfoWidgets::SetText(_num, detail_RelicInfoWidgets::Ratio(active, total, true));
}

// ---- TipCell ----

void TipCell::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* obj) { OnRenderItem(i, obj); });
}

void TipCell::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_title", _title, "GTextField");
}

// The index picks the block's title, and one outside the title list gives an empty title. The
// attributes are copied into the widget because the renderer reads them later.
void TipCell::Assgin(const std::map<std::int32_t, double>& attr, std::int32_t index) {
  const auto& titles = config::ClientParameterTable::RelicAllAttTitle;
  detail_RelicInfoWidgets::SetText(
      _title, index >= 0 && static_cast<std::size_t>(index) < titles.size() ? titles[static_cast<std::size_t>(index)] : "");
  _attr = attr;  // a map: ordered by key
  if (!_list) return;
  _list->SetNumItems(static_cast<int>(_attr.size()));
  _list->ResizeToFit();
}

void TipCell::OnRenderItem(int i, platform::GObject* line) {
  auto* comp = dynamic_cast<platform::GComponent*>(line);
  if (!comp || i < 0 || static_cast<std::size_t>(i) >= _attr.size()) return;
  // A map has no access by position, so the i-th line is reached by walking from the start.
  auto it = std::next(_attr.begin(), i);
  const std::int32_t k = it->first;
  // A key below 1000 is the attribute itself; a larger one carries the attribute in its last three
  // digits and a career or race above them. Key 3005 is attribute 5 for career 3, and 20005 is
  // attribute 5 for race 2.
  const std::int32_t type = k / 1000 != 0 ? k % 1000 : k;
  std::string name = player::UITextHelper::GetAttrName(type, true);
  if (k / 1000 != 0 || k / 10000 != 0) {
    // The race is tested first, because a key from 10000 up also has a nonzero k / 1000.
    const std::string prefix =
        k / 10000 != 0 ? player::UITextHelper::GetRaceName(k / 10000) : player::UITextHelper::GetCareerName(k / 1000);
    const std::string master = player::UITextHelper::GetStr("MasterAttrName", std::string());
    const std::size_t at = master.empty() ? std::string::npos : name.find(master);
    // The career or race name goes right behind the master word inside the attribute name. If that
    // word is empty or does not occur in the name, the name stays plain.
    if (at != std::string::npos) name.insert(at + master.size(), prefix);
  }
  detail_RelicInfoWidgets::SetText(dynamic_cast<platform::GTextField*>(comp->GetChild("attr")), name);
  detail_RelicInfoWidgets::SetText(dynamic_cast<platform::GTextField*>(comp->GetChild("num")),
                                   player::UITextHelper::GetAttrValue(type, core::FormatArg(it->second)));
}

// ---- RelicSuitText ----

void RelicSuitText::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void RelicSuitText::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_title", _title, "GTextField");
}

// Builds the tier's line in a fixed order: the star text, the attributes, the skill's description,
// then the extra description. The first tier uses its own text key. The unlock flag changes only
// the colour of the attribute values here; the state page is set separately through SetState, so
// callers pass the same flag to both.
void RelicSuitText::Assgin(const config::RelicSuit& cfg, std::int32_t index, bool unlock) {
  std::string text = player::UITextHelper::GetStr(index == 0 ? "RelicSuitFitstDesc" : "RelicSuitDesc", cfg.Star);
  for (const player::AttrCell& cell : player::AttrConfigHelper::GetAttrs(cfg, true)) {
    text += player::UITextHelper::GetAttrName(cell.name, true) + "[color=" + (unlock ? "#38e84d" : "#487e32") + "]+" +
            player::UITextHelper::GetAttrValue(cell.name, core::FormatArg(cell.before.value)) + "[/color]";
  }
  // A SkillID of 0 means the tier has no skill. The table is not loaded here, so while it is
  // unloaded the skill's text is simply left out.
  if (cfg.SkillID != 0 && config::SkillTable::Instance().IsLoaded()) {
    if (const auto* skill = config::SkillTable::Instance().Get(cfg.SkillID)) text += skill->Desc;
  }
  text += cfg.AdditionDesc;
  detail_RelicInfoWidgets::SetText(_title, text);
}

void RelicSuitText::SetState(bool unlock) { SelectGearPage(_state, unlock ? 1 : 0); }

// ---- RelicSuitItem ----

void RelicSuitItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_suitlist) {
    _suitlist->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* cell = dynamic_cast<RelicInfoCell*>(obj);
      if (!cell || i < 0 || static_cast<std::size_t>(i) >= _data.size()) return;
      cell->Assgin(_data[static_cast<std::size_t>(i)], -1);
      detail_RelicInfoWidgets::OnRelicTap(cell, _data[static_cast<std::size_t>(i)].ID(), _clickAct);
    });
  }
  if (_addlist) {
    // The rows are fetched again on each draw instead of being kept from Assgin, so a draw after a
    // table reload shows the new texts.
    _addlist->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* line = dynamic_cast<RelicSuitText*>(obj);
      // A tier a reload took away since the list was counted leaves its line as it is.
      const auto& tiers = RelicRowsOf(config::RelicSuitTable::Instance(), _suitId);
      if (!line || i < 0 || static_cast<std::size_t>(i) >= tiers.size() || !tiers[static_cast<std::size_t>(i)]) return;
      const config::RelicSuit& tier = *tiers[static_cast<std::size_t>(i)];
      // A tier is reached when no relic of the suit is below its star. With relics at stars 1 and
      // 0, the star 0 tier is reached and the star 1 tier is not.
      const bool reached = std::none_of(_data.begin(), _data.end(), [&](const RelicWrapInfo& r) { return r.Star() < tier.Star; });
      line->Assgin(tier, i, reached);
      line->SetState(reached);
    });
  }
}

void RelicSuitItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_suitlist", _suitlist, "GList");
  f.Control("_addlist", _addlist, "GList");
  f.Controller("_style", _style);
}

// Index is both the suit id for the tier rows and the style page. The members are stored before
// the item counts are set at the end, because both renderers depend on them.
void RelicSuitItem::Assgin(std::vector<RelicWrapInfo> data, std::int32_t Index, std::function<void(std::int32_t)> click) {
  _clickAct = std::move(click);
  _data = std::move(data);
  // A negative index leaves the style page as it is.
  if (Index >= 0) SelectGearPage(_style, Index);
  const auto active = std::count_if(_data.begin(), _data.end(), [](const RelicWrapInfo& r) { return r.Star() >= 0; });
  detail_RelicInfoWidgets::SetText(_num, detail_RelicInfoWidgets::Ratio(active, static_cast<std::int64_t>(_data.size()), true));
  _suitId = Index;
  const auto& tiers = RelicRowsOf(config::RelicSuitTable::Instance(), _suitId);
  // The suit's name is taken from its first tier row; a suit without rows gets an empty title and
  // no tier lines.
  detail_RelicInfoWidgets::SetText(_title, !tiers.empty() && tiers.front() ? tiers.front()->Name : "");
  if (_suitlist) _suitlist->SetNumItems(static_cast<int>(_data.size()));
  if (_addlist) _addlist->SetNumItems(static_cast<int>(tiers.size()));
}

}  // namespace gear
