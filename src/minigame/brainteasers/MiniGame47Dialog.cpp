/*
 * Draws the rows of the level table as tappable items and judges each tap against the category
 * chosen on the selector. Assign starts the game through Refresh, which fills Cfgs, has the list
 * call RenderItem for its items and checks for a win; a correct tap goes through OnClickItem and
 * back into Refresh. Only row ids are kept between calls, so each step looks its row up again and
 * copes with one that is gone. Both outcomes set isGameOver, which blocks further taps and a
 * second result.
 */
#include "minigame/brainteasers/MiniGame47Dialog.h"

#include "config/MiniGame47LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"

namespace minigame {

namespace detail_mg47 {

// Gives null for a child of another type as well as for a missing one, so users of these fields
// test them first.
template <class T>
T* Part(platform::GComponent* com, std::string_view name) {
  return dynamic_cast<T*>(com->GetChild(name));
}

// The level table's row of that id as the table holds it now; none when gone.
const config::MiniGame47Level* Row(std::int32_t id) {
  const config::MiniGame47LevelTable& rows = config::MiniGame47LevelTable::Instance();
  return rows.IsLoaded() ? rows.Get(id) : nullptr;
}

}  // namespace detail_mg47

void MiniGame47Item::ConstructFromResource() {
  using detail_mg47::Part;
  _type = GetController("type");
  _chooseType = GetController("chooseType");
  _descState = GetController("descState");
  _chooseState = GetController("chooseState");
  _icon = Part<platform::GLoader>(this, "icon");
  _pos = Part<platform::GTextField>(this, "pos");
  _desc = Part<platform::GTextField>(this, "desc");
  _name = Part<platform::GTextField>(this, "name");
}

const config::MiniGame47Level* MiniGame47Item::Config() const { return _id ? detail_mg47::Row(*_id) : nullptr; }

// Runs again at each redraw and leaves _choose alone, so a tagged item stays tagged. The id must
// be stored before Choose, which finds its row through it. A row with isInit 1 is tagged with its
// own category and therefore shows as right.
void MiniGame47Item::Show(const config::MiniGame47Level& config) {
  _id = config.ID;
  if (_icon) _icon->SetUrl(config.Icon);
  if (_pos) _pos->SetText(config.Pos);
  if (_desc) _desc->SetText(config.Desc);
  if (_name) _name->SetText(config.name);
  if (config.isInit == 1) Choose(config.Type);
}

// The two category controllers count differently: for Type 2, _type goes to page 1 but _chooseType
// to page 2. _chooseState gets page 1 when the given category matches the row and page 2 when it
// does not.
void MiniGame47Item::Choose(int chooseType) {
  const config::MiniGame47Level* row = Config();
  if (!row) return;
  _choose = true;
  platform::uitk::SelectPage(_type, row->Type - 1);
  platform::uitk::SelectPage(_chooseType, row->Type);
  platform::uitk::SelectPage(_descState, row->Desc.empty() ? 0 : 1);
  platform::uitk::SelectPage(_chooseState, chooseType == row->Type ? 1 : 2);
}

void MiniGame47Dialog::RegisterItems() {
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame47Item::kUrl, [] { return std::make_shared<MiniGame47Item>(); });
}

platform::Task<bool> MiniGame47Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded() || !config::MiniGame47LevelTable::Instance().IsLoaded())
    co_await data::TableHelper::LoadTable<config::MiniGameAwardTable, config::MiniGame47LevelTable>();
  co_return true;
}

void MiniGame47Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame47Dialog::InitComponent() {
  using detail_mg47::Part;
  MiniGameTemplateDialog::InitComponent();
  if (!widget) return;
  _levelLabel = Part<platform::GTextField>(widget, "levelLabel");
  _badNum = Part<platform::GTextField>(widget, "badNum");
  _List = Part<platform::GList>(widget, "List");
  _chooseList = Part<platform::GList>(widget, "chooseList");
  // Has to be in place before Assign, whose Refresh sets the item count and so draws the list.
  if (_List) _List->SetItemRenderer([this](int index, platform::GObject* item) { RenderItem(index, item); });
}

void MiniGame47Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level, _levelLabel);
  // Set before Refresh, because a table without category-2 rows is won, and reported with this
  // number, inside that first call.
  curLevel = level + 1;
  Refresh();
  if (_chooseList) _chooseList->SetSelectedIndex(0);
}

// Recounts the bad rows from the table on each call, so the number left follows a reload: two bad
// rows with one found leave 1. At zero or below the game is won.
void MiniGame47Dialog::Refresh() {
  Cfgs.clear();
  int bad = 0;
  for (const config::MiniGame47Level& row : config::MiniGame47LevelTable::Instance().RawData()) {
    Cfgs.push_back(row.ID);
    if (row.Type == 2) ++bad;
  }
  if (_List) _List->SetNumItems(static_cast<int>(Cfgs.size()));
  const int remaining = bad - chooseBadNum;
  if (_badNum) _badNum->SetText(std::to_string(remaining));
  if (remaining > 0 || isGameOver || IsClosed()) return;
  // Set before reporting, so that another Refresh returns early and the pass is sent once.
  isGameOver = true;
  MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, miniGameAward(), curLevel);
  if (_resultPanel) _resultPanel->Show(true);
}

void MiniGame47Dialog::RenderItem(int index, platform::GObject* obj) {
  auto* item = dynamic_cast<MiniGame47Item*>(obj);
  if (!item || index < 0 || index >= static_cast<int>(Cfgs.size())) return;
  // A row a reload took away since the list was counted leaves its item as it is.
  const config::MiniGame47Level* row = detail_mg47::Row(Cfgs[static_cast<std::size_t>(index)]);
  if (!row) return;
  item->Show(*row);
  // The list is redrawn after each correct tap; without the clearing, handlers would pile up and
  // one tap would run OnClickItem several times.
  item->OnClick().Clear();
  item->OnClick().Add([this, index, item](platform::EventContext&) { OnClickItem(index, item); });
}

void MiniGame47Dialog::OnClickItem(int index, MiniGame47Item* item) {
  // Refusing a chosen item keeps a bad one from being counted twice, which would bring the win too
  // early.
  if (!item || item->IsChosen() || isGameOver || IsClosed() || index < 0 || index >= static_cast<int>(Cfgs.size())) return;
  // An item whose row a reload took away does nothing.
  const config::MiniGame47Level* found = detail_mg47::Row(Cfgs[static_cast<std::size_t>(index)]);
  if (!found) return;
  // No selection yet counts as the first category.
  const int k = (_chooseList && _chooseList->SelectedIndex() > 0 ? _chooseList->SelectedIndex() : 0) + 1;
  const config::MiniGame47Level& row = *found;
  // The loss is settled before anything is counted or tagged, so the number on screen stays as it
  // was.
  if (row.Type != k) {
    isGameOver = true;
    ShowLose();
    return;
  }
  // Count and tag come before Refresh, which works out the remaining number from chooseBadNum and
  // may end the game.
  if (row.Type == 2) ++chooseBadNum;
  item->Choose(k);
  Refresh();
}

}  // namespace minigame
