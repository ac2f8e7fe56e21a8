/*
 * Shows the temple achievement quests in one list and each temple's level in another. The
 * renderers installed by InitComponent only read _infos and _raceTypes by index, so the row counts
 * set in Refresh decide what is drawn. Refresh runs on opening and again from OnUpdate when the
 * quest data is found dirty.
 */
#include "quest/ui/TempleAchieveDialog.h"

#include "config/QuestTable.h"
#include "config/SystemJumpTable.h"
#include "core/GameAgent.h"
#include "data/TableManager.h"
#include "modes/temple/TempleData.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"
#include "quest/ui/QuestItem.h"

namespace quest {

namespace detail_TempleAchieveDialog {
// The quest cell's height in the virtual list.
constexpr float kCellHeight = 150.0f;
}  // namespace detail_TempleAchieveDialog

void TempleAchieveItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TempleAchieveItem>(); });
}

void TempleAchieveItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void TempleAchieveItem::DescribeFields(ui::BindFieldList& f) { f.Control("_level", _level); }

void TempleAchieveItem::Assign(pbproto::HeroRaceType type) {
  // _level starts as null, so an item whose text field was not bound is skipped here.
  if (_level) _level->SetText(player::UITextHelper::GetStr("LevelOrder", modes::TempleHelper::GetLevel(type)));
}

void TempleAchieveDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn);
  f.Control("_list", _list, "GList");
  f.Control("_templeList", _templeList, "GList");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> TempleAchieveDialog::WaitReady() {
  auto& tables = data::TableManager::Instance();
  // The tables are awaited one after the other, and the base class's wait starts only when both
  // awaits have finished; its result becomes the result of the whole.
  co_await tables.LoadTable<config::QuestTable>();
  co_await tables.LoadTable<config::SystemJumpTable>();
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void TempleAchieveDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) {
    _list->SetVirtual(detail_TempleAchieveDialog::kCellHeight);
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      // The list is read at call time, so a new _infos needs no new renderer. An index past its
      // end, say 3 with three quests, leaves the cell untouched.
      if (index < 0 || static_cast<std::size_t>(index) >= _infos.size()) return;
      if (auto* item = dynamic_cast<QuestItem*>(cell)) {
        item->Assign(_infos[static_cast<std::size_t>(index)].QuestID, 0, pbproto::QuestSubType::QuestSubGameClubMain);
      }
    });
  }
  if (_templeList) {
    // Nothing is captured because _raceTypes is a static constant of the class.
    _templeList->SetItemRenderer([](int index, platform::GObject* cell) {
      if (index < 0 || static_cast<std::size_t>(index) >= _raceTypes.size()) return;
      if (auto* item = dynamic_cast<TempleAchieveItem*>(cell)) item->Assign(_raceTypes[static_cast<std::size_t>(index)]);
    });
  }
}

void TempleAchieveDialog::OnUpdate() {
  auto* agent = core::GameAgent::Default();
  if (agent && agent->Get<QuestData>().IsDirty()) Refresh();
}

void TempleAchieveDialog::Refresh() {
  // _infos is replaced before the count is set, since the renderer looks up its rows there.
  _infos = QuestHelper::GetQuestListByType(pbproto::QuestType::QuestTempleAchievement, true);
  if (_list) _list->SetNumItems(static_cast<int>(_infos.size()));
  if (_templeList) _templeList->SetNumItems(static_cast<int>(_raceTypes.size()));
}

}  // namespace quest
