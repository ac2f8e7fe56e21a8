/*
 * Fills the completion banners and times how long they stay up. A quest id or a clan award is
 * first turned into ready display strings in a QuestTipWrap. OnPlay then shows that wrap, and
 * OnUpdate runs its countdown frame by frame. The relic banners share a base class whose countdown
 * is switched on by a nonzero id and which writes 0 back when time runs out. InitComponent looks
 * up the controls and transitions by name; the transition helpers skip a null one, so a layout may
 * lack some of them.
 */
#include "quest/QuestCompleteTip.h"

#include <algorithm>

#include "clan/ClanBattleData.h"
#include "config/ClanBattlePersonAwardTable.h"
#include "config/QuestTable.h"
#include "config/RelicStarTable.h"
#include "config/RelicSuitTable.h"
#include "config/RelicTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/Quest.h"
#include "gear/relics/RelicData.h"
#include "net/messages/Message.h"
#include "platform/engine/Time.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"
#include "ui/UIServiceDialogs.h"

namespace quest {

namespace detail_QuestCompleteTip {

// Yields null for a null root and for a child of another type, so a layout that differs from the
// code shows up as a missing control, not a bad cast.
template <class T>
T* Find(platform::GComponent* root, std::string_view name) {
  return root ? dynamic_cast<T*>(root->GetChild(name)) : nullptr;
}

void StopAll(std::initializer_list<platform::Transition*> list) {
  for (platform::Transition* t : list) {
    if (t) t->Stop(false);
  }
}

void Play(platform::Transition* t) {
  if (t) t->Play();
}

using ui::SetText;

std::string Fight(double value) { return player::UITextHelper::GetFight(value, "{0:f0}"); }

}  // namespace detail_QuestCompleteTip

using namespace detail_QuestCompleteTip;

// Without a loaded table or a matching row the wrap keeps its defaults: empty texts, an empty bar
// and not finished.
QuestTipWrap::QuestTipWrap(std::int32_t questId) {
  const auto& table = config::QuestTable::Instance();
  const config::Quest* row = table.IsLoaded() ? table.Get(questId) : nullptr;
  if (!row) {
    core::Log::Error("[QuestTipWrap] no Quest row " + std::to_string(questId));
    return;
  }
  Title = ui::UITextSource::GetStr(pbproto::EnumName(row->Type));
  Desc = row->Name;
  ProgressBarNum = QuestHelper::GetBarNumText(questId);
  ProgressBarValue = QuestHelper::GetBarNum(questId);
  // Any state other than 0 counts as finished and selects page 1 of the banner's "state"
  // controller.
  IsFinish = QuestHelper::GetStateById(questId) != 0;
}

QuestTipWrap::QuestTipWrap(const config::ClanBattlePersonAward& awardData) {
  auto* agent = core::GameAgent::Default();
  const double total = agent ? agent->Get<clan::ClanBattleData>().allClanContribution : 0;
  const double need = awardData.Contribution;
  Title = config::ClientParameterTable::ClanBattleQuestTipsTitle;
  Desc = core::CompositeFormat::Format(config::ClientParameterTable::ClanBattleQuestTipsDesc, Fight(need));
  // The text shows the real total while the bar is capped at 1: 600 of 400 reads "600/400" over a
  // full bar, and 100 of 400 fills a quarter.
  ProgressBarNum = Fight(total) + "/" + Fight(need);
  // An award that needs nothing is reached: a full bar, not a division by zero.
  ProgressBarValue = need <= 0 ? 1.0f : static_cast<float>(std::min(total / need, 1.0));
  IsFinish = true;
}

void QuestCompleteItem::Bind(platform::GComponent* root) {
  _text = Find<platform::GTextField>(root, "text");
  _type = Find<platform::GTextField>(root, "type");
  _state = root ? root->GetController("state") : nullptr;
  _barNum = Find<platform::GTextField>(root, "barNum");
  _bar = Find<platform::GProgressBar>(root, "bar");
  // ProgressBarValue is a fraction, so the bar has to run to 1.
  if (_bar) _bar->SetMax(1);
}

void QuestCompleteItem::ShowTip(const QuestTipWrap& wrap, bool) {
  SetText(_type, wrap.Title);
  SetText(_text, wrap.Desc);
  const int page = wrap.IsFinish ? 1 : 0;
  // A controller without the wanted page is left as it is, so a one-page layout never gets index
  // 1.
  if (_state && page < _state->PageCount()) _state->SetSelectedIndex(page);
  SetText(_barNum, wrap.ProgressBarNum);
  if (_bar) _bar->SetValue(wrap.ProgressBarValue);
}

platform::Task<bool> QuestCompleteTip::WaitReady() {
  // Once the table is loaded, later openings pass here without waiting.
  if (!config::ClanBattlePersonAwardTable::Instance().IsLoaded()) {
    co_await data::TableHelper::LoadTable<config::ClanBattlePersonAwardTable>();
  }
  co_return true;
}

void QuestCompleteTip::InitComponent() {
  UIDialog::InitComponent();
  if (!Content) return;
  auto* tip = Find<platform::GComponent>(Content.get(), "tip");
  // A layout without a "tip" child is taken to hold the controls directly in Content.
  _tip.Bind(tip ? tip : Content.get());
  _in = Content->GetTransition("in");
  _reset = Content->GetTransition("reset");
  _out = Content->GetTransition("out");
}

// An id below 1 changes nothing: a running banner keeps its content and its remaining time.
void QuestCompleteTip::SetQuestId(std::int32_t questId) {
  if (questId < 1) return;
  _wrap = QuestTipWrap(questId);
  OnPlay();
}

void QuestCompleteTip::SetClanBattlePersonAward(const QuestTipWrap& data) {
  _wrap = data;
  OnPlay();
}

void QuestCompleteTip::StopAllAni() { StopAll({_in, _reset, _out}); }

// Expects _wrap to be set already. A call during a running banner starts the full time again.
// "reset" plays before the texts are filled and "in" starts last, so the entrance begins with the
// new content in place.
void QuestCompleteTip::OnPlay() {
  _durationTime = Duration;
  StopAllAni();
  Play(_reset);
  _tip.ShowTip(_wrap, false);
  Play(_in);
  _isPlay = true;
}

void QuestCompleteTip::PlayOut() {
  StopAllAni();
  Play(_out);
}

void QuestCompleteTip::OnUpdate() {
  UIDialog::OnUpdate();
  _durationTime -= platform::Time::DeltaTime();
  // The countdown keeps falling after the end, so _isPlay is what makes this branch run once per
  // banner; without it "out" would restart every frame.
  if (_durationTime <= 0 && _isPlay) {
    PlayOut();
    // Only the stored wrap is cleared. The controls keep their texts, which "out" is still
    // showing.
    _wrap = QuestTipWrap{};
    _isPlay = false;
  }
}

// ---- relic banners ----

void RelicBannerBase::Bind(platform::GComponent* root) {
  _name = Find<platform::GTextField>(root, "name");
  _in = root ? root->GetTransition("in") : nullptr;
  _out = root ? root->GetTransition("out") : nullptr;
  _reset = root ? root->GetTransition("reset") : nullptr;
}

// The qualified name is needed because this method hides the free helper of the same name.
void RelicBannerBase::StopAll() { detail_QuestCompleteTip::StopAll({_in, _out, _reset}); }

void RelicBannerBase::Tick(float dt) {
  if (Id() < 1) return;
  _durationTime -= dt;
  if (_durationTime > 0) return;
  StopAll();
  // Id() returns a reference, so this clears the derived banner's own _relicId or _suitId and
  // stops further ticks.
  Id() = 0;
}

// Bind is not virtual: called through the base type it would leave _level null.
void RelicCompleteItem::Bind(platform::GComponent* root) {
  RelicBannerBase::Bind(root);
  _level = Find<platform::GTextField>(root, "level");
}

void RelicCompleteItem::ShowTip(std::int32_t relicId, std::int32_t mul) {
  StopAll();
  Play(_reset);
  _relicId = relicId;
  auto* agent = core::GameAgent::Default();
  const pbproto::RelicInfo* owned = agent ? agent->Get<gear::RelicData>().GetInfo(relicId) : nullptr;
  // A relic that is not owned is shown with the limits of star 0.
  const std::int32_t star = owned ? owned->Star : 0;
  _durationTime = QuestCompleteTip::Duration;
  const auto& relics = config::RelicTable::Instance();
  const config::Relic* row = relics.IsLoaded() ? relics.Get(relicId) : nullptr;
  SetText(_name, row ? row->Name : std::string());
  std::int32_t max = 0;
  const auto& stars = config::RelicStarTable::Instance();
  if (stars.IsLoaded()) {
    // The star is used as a position in the relic's rows. With rows for stars 0 and 1, star 5
    // fails the range check, gets logged and leaves max at 0.
    const auto& rows = stars.Get(relicId);
    if (star >= 0 && static_cast<std::size_t>(star) < rows.size() && rows[static_cast<std::size_t>(star)]) {
      max = rows[static_cast<std::size_t>(star)]->AdditionMulMax;
    } else {
      core::Log::Error("[RelicCompleteItem] no RelicStar row of relic " + std::to_string(relicId) + " at star " +
                       std::to_string(star));
    }
  }
  SetText(_level, player::UITextHelper::GetStr("RelicNumber", mul, max));
  Play(_in);
}

void RelicSuitCompleteItem::Bind(platform::GComponent* root) {
  RelicBannerBase::Bind(root);
  _type = Find<platform::GTextField>(root, "type");
}

void RelicSuitCompleteItem::ShowTip(std::int32_t suitId, std::int32_t Level) {
  StopAll();
  Play(_reset);
  _suitId = suitId;
  _durationTime = QuestCompleteTip::Duration;
  const auto& suits = config::RelicSuitTable::Instance();
  const config::RelicSuit* first = nullptr;
  if (suits.IsLoaded()) {
    const auto& rows = suits.Get(suitId);
    // The name comes from the suit's first row, whatever Level is.
    if (!rows.empty()) first = rows.front();
  }
  SetText(_name, first ? first->Name : std::string());
  // Level 0 stands for a suit just activated; from 1 on it is an upgrade.
  SetText(_type, player::UITextHelper::GetStr(Level < 1 ? "Active" : "LevelUp"));
  Play(_in);
}

void RelicCompleteTip::InitComponent() {
  UIDialog::InitComponent();
  if (!Content) return;
  _list = Find<platform::GList>(Content.get(), "list");
  auto* tip = Find<platform::GComponent>(Content.get(), "tip");
  _tip.Bind(tip);
  _type = Content->GetController("type");
  // The renderer captures this, so it must not be called after the dialog is gone.
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderSuit(index, item); });
}

void RelicCompleteTip::SetSuit(std::int32_t SuitId, std::int32_t Level) {
  if (_type && _type->PageCount() > 0) _type->SetSelectedIndex(0);
  _tip.ShowTip(SuitId, Level);
}

void RelicCompleteTip::SetMul(const std::map<std::int32_t, std::int32_t>& SuitUpRelic) {
  if (_type && _type->PageCount() > 1) _type->SetSelectedIndex(1);
  // An empty map only switches the page; the list and multipliers of the previous call stay.
  if (SuitUpRelic.empty()) return;
  _suitUpRelic = SuitUpRelic;
  // keyList maps a cell's index to a relic id, in ascending order as the map yields them. It must
  // be complete before SetNumItems, which can render cells at once.
  keyList.clear();
  for (const auto& [relic, mul] : _suitUpRelic) keyList.push_back(relic);
  if (_list) _list->SetNumItems(static_cast<int>(keyList.size()));
}

void RelicCompleteTip::OnRenderSuit(int index, platform::GObject* item) {
  if (index < 0 || static_cast<std::size_t>(index) >= keyList.size() || !item) return;
  // Bound on every render: a cell made anew may sit where a dropped one was.
  auto it = items_.try_emplace(item).first;
  it->second.Bind(dynamic_cast<platform::GComponent*>(item));
  const std::int32_t relic = keyList[static_cast<std::size_t>(index)];
  // The key exists, since keyList was built from this same map. Each render also restarts that
  // cell's countdown.
  it->second.ShowTip(relic, _suitUpRelic[relic]);
}

// The pointer holds until OnUpdate drops the cell's entry.
const RelicCompleteItem* RelicCompleteTip::ItemOf(platform::GObject* cell) const {
  auto it = items_.find(cell);
  return it == items_.end() ? nullptr : &it->second;
}

void RelicCompleteTip::OnUpdate() {
  UIDialog::OnUpdate();
  const float dt = platform::Time::DeltaTime();
  _tip.Tick(dt);
  // Only the cells still on the list count down; dropped ones are forgotten.
  for (auto it = items_.begin(); it != items_.end();) {
    bool shown = false;
    // The stored cell is only compared, never dereferenced, because a dropped one may no longer
    // exist. Its entry is erased before Tick could touch transitions bound to it.
    for (int i = 0; _list && i < _list->NumChildren(); ++i) shown = shown || _list->GetChildAt(i) == it->first;
    if (!shown) {
      it = items_.erase(it);
      continue;
    }
    it->second.Tick(dt);
    ++it;
  }
}

}  // namespace quest
