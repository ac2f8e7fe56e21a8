/*
 * Edits the mark of a single map tile and gives the result to whoever opened the dialog. Once
 * WaitReady has loaded the tables and InitComponent has wired the controls, Assign fills the
 * dialog for a tile, and PreFill copies in a mark the tile already has. From then on the list and
 * combo box handlers write the player's choices into Tag, Day, Hour and Minute, and OnClickSave
 * reads them back from there. Assign draws the time boxes last, because their selection comes from
 * the fields PreFill sets.
 */
#include "mapscreens/SlgMarkDialog.h"

#include <algorithm>
#include <any>
#include <utility>

#include "camp/buildings/CampScreenControls.h"
#include "clan/ClanHelper.h"
#include "clan/UnionHelper.h"
#include "config/ClanPermissionTable.h"
#include "config/SlgMarkTag.h"
#include "config/SlgMarkTagTable.h"
#include "config/SystemTipID.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "data/TableHelper.h"
#include "data/params/WorldmapScreens.h"
#include "net/TimeHelper.h"
#include "net/messages/enums.pb.h"
#include "net/messages/slgmark.pb.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {

namespace detail_SlgMarkDialog {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

void Tapped(platform::GObject* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// Blanks inside the text stay. "  Wood camp  " has its first non-blank at 2 and its last at 10, so
// 10 - 2 + 1 = 9 characters are kept.
std::string Trim(const std::string& text) {
  const char* blanks = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(blanks);
  // Empty or all-blank text ends here; substr would throw if given npos as its start.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The first `count` characters (UTF-8 code points) of the text; the count of all when shorter.
std::size_t CutAt(const std::string& text, std::size_t count, std::size_t* characters) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. The returned offset is
    // therefore at the start of a character, and a cut there does not split one.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    // Tested before counting: with a count of 20, the first byte of the 21st character is met
    // while seen is 20, so its offset is returned with 21 characters reported. Exactly 20
    // characters run to the end and report 20, which is how the caller tells the two cases apart.
    if (seen == count) {
      *characters = count + 1;
      return i;
    }
    ++seen;
  }
  *characters = seen;
  return text.size();
}

void SetPos(platform::GTextField* field, std::string& pattern, const std::string& pos) {
  if (!field) return;
  // The pattern is taken from the field on the first call and kept by the caller, since the
  // field's text loses its placeholder once a position is written. "at {pos}" becomes "at 12:-3";
  // an empty field shows the position alone.
  if (pattern.empty()) pattern = field->Text().empty() ? "{pos}" : field->Text();
  std::string text = pattern;
  if (const std::size_t at = text.find("{pos}"); at != std::string::npos) text.replace(at, 5, pos);
  field->SetText(text);
}

}  // namespace detail_SlgMarkDialog

namespace markeditor = detail_SlgMarkDialog;

// ---- SlgMarkRules ----

bool SlgMarkRules::HavePermission() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  if (worldmap::SlgSeasonStageHelper::UseUnion()) {
    return clan::UnionHelper::MeHadPermission(*agent, pbproto::UnionPermissionType::UnionPermissionSetSlgMark,
                                              worldmap::SlgTableHelper::Version());
  }
  return clan::ClanHelper::MeHadPermission(*agent, pbproto::ClanPermissionType::ClanPermissionSetSlgMark);
}

std::vector<const config::SlgMarkTag*> SlgMarkRules::TagGroup(std::int32_t group) {
  const config::SlgMarkTagTable& table = config::SlgMarkTagTable::Instance();
  // An unloaded table counts as an empty group, so the tag lists get no cells. The result holds
  // pointers to the table's rows, not copies, so use it at once and don't keep it across a reload.
  if (!table.IsLoaded()) return {};
  const auto& rows = table.Get(group);
  return std::vector<const config::SlgMarkTag*>(rows.begin(), rows.end());
}

void SlgMarkRules::LabelKindTab(platform::GList* tab) {
  auto* all = tab ? dynamic_cast<platform::GButton*>(tab->GetChild("all")) : nullptr;
  if (all) all->SetTitle(player::UITextHelper::GetStr(worldmap::SlgSeasonStageHelper::UseUnion() ? "Union" : "Clan"));
}

// ---- SlgMarkDialog ----

void SlgMarkDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_save", _save, "GButton");
  f.Control("_top", _top, "GButton");
  f.Controller("_state", _state);
  f.Controller("_page", _page);
  f.Control("_tab", _tab, "GList");
  f.Control("_typeList", _typeList, "GList");
  f.Control("_type2List", _type2List, "GList");
  f.Control("_combList", _combList, "GList");
  f.Control("_input", _input, "GTextInput");
  f.Control("_pos", _pos, "GTextField");
  f.Control("_widget", _widget);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgMarkDialog::WaitReady() {
  // The base class must be ready first, and its failure is passed on without loading anything.
  // True is returned after the tables are in, because Assign needs them for the permission and the
  // tag counts.
  platform::Task<bool> base = UIDialog::WaitReady();
  const bool ready = co_await std::move(base);
  if (!ready) co_return false;
  co_await data::TableHelper::LoadTable<config::SlgMarkTagTable, config::ClanPermissionTable>();
  co_return true;
}

void SlgMarkDialog::InitComponent() {
  UIDialog::InitComponent();
  markeditor::Tapped(_backBtn, [this] { Close(); });
  markeditor::Tapped(_save, [this] { OnClickSave(); });
  if (_input) _input->OnChanged().Add([this](platform::EventContext&) { OnInputChanged(); });
  if (_tab) {
    _tab->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The clicked index travels as an int in the event data; any_cast yields null for any other
      // type and the click is then ignored. The tab index doubles as the page of _state, and it is
      // followed only while _page is 0, the page on which the kind may be chosen.
      const int* index = std::any_cast<int>(&ctx.data);
      if (index && (!_page || _page->SelectedIndex() == 0)) platform::uitk::SelectPage(_state, *index);
    });
  }
  SlgMarkRules::LabelKindTab(_tab);
  if (_typeList) {
    _typeList->SetItemRenderer([this](int i, platform::GObject* item) { RenderTag(1, i, item); });
    _typeList->OnClickItem().Add([this](platform::EventContext& ctx) {
      if (const int* index = std::any_cast<int>(&ctx.data)) _typeList->SetSelectedIndex(*index);
      // No selection is a negative index, which is stored as tag 0.
      Tag = std::max(_typeList->SelectedIndex(), 0);
    });
  }
  if (_type2List) {
    _type2List->SetItemRenderer([this](int i, platform::GObject* item) { RenderTag(2, i, item); });
    _type2List->OnClickItem().Add([this](platform::EventContext& ctx) {
      if (const int* index = std::any_cast<int>(&ctx.data)) _type2List->SetSelectedIndex(*index);
      Tag = std::max(_type2List->SelectedIndex(), 0);
    });
  }
  if (_combList) _combList->SetItemRenderer([this](int i, platform::GObject* item) { RenderComb(i, item); });
}

void SlgMarkDialog::RenderTag(std::int32_t group, int index, platform::GObject* item) {
  auto* button = dynamic_cast<platform::GButton*>(item);
  if (!button || index < 0) return;
  const std::vector<const config::SlgMarkTag*> tags = SlgMarkRules::TagGroup(group);
  if (static_cast<std::size_t>(index) >= tags.size()) return;
  button->SetIcon(tags[static_cast<std::size_t>(index)]->Icon);
  button->SetTitle(tags[static_cast<std::size_t>(index)]->Title);
}

// Fills one of the three end-time boxes and ties it to its field: row 0 to Day, row 1 to Hour, row
// 2 to Minute. Entry indexes are the values themselves, so picking entry 6 of row 1 means 6
// o'clock. The cell may be the combo box or a component holding it as "comb".
void SlgMarkDialog::RenderComb(int index, platform::GObject* item) {
  auto* com = dynamic_cast<platform::GComponent*>(item);
  auto* comb = com ? dynamic_cast<platform::GComboBox*>(com->GetChild("comb")) : nullptr;
  if (!comb) comb = dynamic_cast<platform::GComboBox*>(item);
  if (!comb) return;
  std::vector<std::string> entries;
  int* target = nullptr;
  if (index == 0) {
    entries = data::ClientParameterFields::SlgMarkTimeDay;
    target = &Day;
  } else if (index == 1) {
    for (int h = 0; h < 24; ++h) entries.push_back(player::UITextHelper::GetStr("TextHour", h));
    target = &Hour;
  } else if (index == 2) {
    for (int m = 0; m < 60; ++m) entries.push_back(player::UITextHelper::GetStr("TextMinute", m));
    target = &Minute;
  } else {
    return;
  }
  comb->SetItems(std::move(entries));
  comb->SetSelectedIndex(*target);
  // A cell can be drawn more than once. Without the clearing, handlers would pile up, and one from
  // an earlier drawing could still write to another row's field.
  comb->OnChanged().Clear();
  // The target points at a member of this dialog, so the handler must not run after the dialog is
  // gone.
  comb->OnChanged().Add([comb, target](platform::EventContext&) { *target = std::max(comb->SelectedIndex(), 0); });
}

void SlgMarkDialog::Assign(worldmap::SlgTilePos pos, std::function<void(const worldmap::MarkData&)> _SaveCallback,
                           int showState) {
  _havePermission = SlgMarkRules::HavePermission();
  // A negative showState lets the player choose the kind, provided she may share marks. Any other
  // value selects that kind and fixes it with page 1, even for a player who has the permission.
  if (showState < 0) {
    platform::uitk::SelectPage(_page, _havePermission ? 0 : 1);
  } else {
    platform::uitk::SelectPage(_state, showState);
    platform::uitk::SelectPage(_page, 1);
  }
  SaveCallback = std::move(_SaveCallback);
  tilePos = pos;
  markeditor::SetPos(_pos, posPattern_, worldmap::SlgViewHelper::FormatPos(pos));
  if (_typeList) _typeList->SetNumItems(static_cast<int>(SlgMarkRules::TagGroup(1).size()));
  if (_type2List) _type2List->SetNumItems(static_cast<int>(SlgMarkRules::TagGroup(2).size()));
  // The first tag is preselected before the tile's mark is looked up, so that PreFill can replace
  // the selection.
  if (_typeList) _typeList->SetSelectedIndex(0);
  if (_type2List) _type2List->SetSelectedIndex(0);
  // Tiles off the 16-bit range have no index: such a tile cannot carry a mark.
  const bool inRange = pos.x >= -32768 && pos.x <= 32767 && pos.y >= -32768 && pos.y <= 32767;
  core::GameAgentBase* agent = markeditor::Agent();
  if (inRange && agent) {
    const std::int32_t tileIndex = worldmap::TilePosHelper::TileToIndex(pos.x, pos.y);
    const auto& marks = agent->Get<worldmap::SlgMarkData>();
    // 0 means the mark is in the personal store and 1 in the shared one. With any other answer no
    // mark is fetched and nothing is pre-filled.
    const std::int32_t had = marks.HadMark(tileIndex);
    std::shared_ptr<const pbproto::SlgMarkInfo> mark;
    if (had == 0) mark = marks.MarkList.Get(tileIndex);
    if (had == 1) mark = marks.ClanMarkList.Get(tileIndex);
    if (mark) PreFill(*mark, had == 1);
  } else if (!inRange) {
    platform::Debug::LogError("[SlgMarkDialog] cellPos" + worldmap::SlgViewHelper::FormatPos(pos) +
                              " is out of range. Both x and y must be between -32768 and 32767.");
  }
  if (_combList) _combList->SetNumItems(3);
}

void SlgMarkDialog::PreFill(const pbproto::SlgMarkInfo& mark, bool shared) {
  const std::int64_t end = mark.MarkTime();
  const std::int64_t today = net::TimeHelper::BJZeroTimeCurrentDay(core::GameTime::UnixTimeSeconds());
  const std::int64_t offset = end - today;
  // Rounds down for times before today as well: an offset of -1 gives day -1 and 86399 seconds
  // into it, where plain division would leave a negative remainder. For 07:45 in two days the
  // offset is 200700, so days is 2, inDay is 27900, and that gives hour 7 and minute 45.
  const std::int64_t days = offset >= 0 ? offset / 86400 : -((-offset + 86399) / 86400);
  const std::int64_t inDay = offset - days * 86400;
  // Only the day choices the parameter offers can be shown (an end time of 0 lies far back).
  const auto choices = static_cast<std::int64_t>(data::ClientParameterFields::SlgMarkTimeDay.size());
  // With three choices, day 5 becomes 2 and a past day becomes 0. The inner max keeps the upper
  // bound at 0 when the choice list is empty, as clamp needs bounds in order.
  Day = static_cast<int>(std::clamp<std::int64_t>(days, 0, std::max<std::int64_t>(choices - 1, 0)));
  Hour = static_cast<int>(inDay / 3600);
  Minute = static_cast<int>(inDay % 3600 / 60);
  if (_input) _input->SetText(mark.Desc);
  // The mark keeps its tag and pin unless the player changes them.
  Tag = std::max(mark.Tag, 0);
  if (platform::GList* tags = shared ? _type2List : _typeList) tags->SetSelectedIndex(Tag);
  if (_top) _top->SetSelected(mark.IsTop);
}

void SlgMarkDialog::OnInputChanged() {
  if (!_input) return;
  std::size_t characters = 0;
  const std::string text = _input->Text();
  const std::size_t cut = markeditor::CutAt(text, maxLength, &characters);
  // The text is rewritten only when it is too long. The shortened text has 20 characters, so it
  // would pass if this handler ran on it again.
  if (characters > static_cast<std::size_t>(maxLength)) {
    _input->SetText(text.substr(0, cut));
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::ChatMaxTip);
  }
}

// Each refusal shows its tip and returns with the dialog still open and the callback not run. The
// order decides which tip appears: the characters come first, then blank text, the permission and
// the end time.
void SlgMarkDialog::OnClickSave() {
  if (!_input) return;
  if (!ui::UIHelper::CheckCharValidityWithTip(*_input)) return;
  const std::string desc = markeditor::Trim(_input->Text());
  if (desc.empty()) {
    ui::UIHelper::ShowTipWithKey("MarkDescEmpty");
    return;
  }
  const bool personal = !_state || _state->SelectedIndex() == 0;
  // Stays 0 for a personal mark, whatever the time boxes hold.
  std::int64_t endTime = 0;
  if (!personal) {
    // This is the answer Assign stored, so a permission change takes effect the next time Assign
    // runs.
    if (!_havePermission) {
      ui::UIHelper::ShowTipWithKey("ClanNotPermisson");
      return;
    }
    endTime = net::TimeHelper::GetTimeDayAndHourAndMin(Day, Hour, Minute);
    // An end equal to the current second is refused too. A result of 0 skips the comparison.
    if (endTime != 0 && core::GameTime::UnixTimeSeconds() >= endTime) {
      ui::UIHelper::ShowTipWithKey("SlgMarkTimeTip");
      return;
    }
  }
  worldmap::MarkData data;
  data.MarkType = personal ? pbproto::MarkType::MarkTypPerson
                           : (worldmap::SlgSeasonStageHelper::UseUnion() ? pbproto::MarkType::MarkTypeUnion
                                                                         : pbproto::MarkType::MarkTypeClan);
  data.IsTop = _top && _top->Selected();
  data.Tag = Tag;
  data.MarkTime = static_cast<std::uint32_t>(endTime);
  data.Desc = desc;
  // The callback gets the data before the dialog closes; if none was set, the dialog just closes.
  if (SaveCallback) SaveCallback(data);
  Close();
}

}  // namespace mapscreens
