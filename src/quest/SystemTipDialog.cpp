/*
 * Shows short tips as rows of a list and counts each one down. A TipInfo is shared between
 * _dataSource and the TipItem of the cell that shows it, so the countdown done by the cell in
 * OnUpdate is what lets DropExpired remove the entry. ShowTip changes the data first and then sets
 * the item count, which leads to OnTipRender binding cells to tips.
 */
#include "quest/SystemTipDialog.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace quest {

// Clears the held tip as well as the controls, so ShowTip must follow before Tick has anything to
// count.
void TipItem::Bind(platform::GComponent* root) {
  *this = TipItem{};
  if (!root) return;
  _text = dynamic_cast<platform::GTextField*>(root->GetChild("text"));
  _in = root->GetTransition("in");
  _reset = root->GetTransition("reset");
  _out = root->GetTransition("out");
}

void TipItem::StopAllAni() {
  for (platform::Transition* t : {_in, _reset, _out}) {
    if (t) t->Stop(false);
  }
}

void TipItem::ShowTip(std::shared_ptr<TipInfo> info, bool ani) {
  _info = std::move(info);
  StopAllAni();
  if (_text) _text->SetText(_info ? _info->tip : std::string());
  platform::Transition* play = ani ? _in : _reset;
  if (play) play->Play();
}

void TipItem::Tick(float dt) {
  if (!_info) return;
  // Writes through the shared TipInfo. With frames of 0.5 seconds a tip of 1.75 goes 1.25, 0.75,
  // 0.25, -0.25 and expires on the fourth.
  _info->duration -= dt;
  if (_info->duration > 0) return;
  _info.reset();
  StopAllAni();
  if (_out) _out->Play();
}

void SystemTipDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void SystemTipDialog::InitComponent() {
  UIDialog::InitComponent();
  _dataSource.clear();
  _new = false;
  if (_list) _list->SetItemRenderer([this](int idx, platform::GObject* item) { OnTipRender(idx, item); });
}

void SystemTipDialog::SetText(const std::string& text) { ShowTip(text, defaultDuration); }

void SystemTipDialog::DropExpired() {
  std::erase_if(_dataSource, [](const std::shared_ptr<TipInfo>& t) { return t->duration <= 0; });
}

void SystemTipDialog::ShowTip(const std::string& tip, float duration) {
  _dataSource.push_back(std::make_shared<TipInfo>(TipInfo{tip, duration}));
  // Expired tips go before the cap is applied, so they never push out a live one.
  DropExpired();
  while (_dataSource.size() > maxCount) _dataSource.erase(_dataSource.begin());
  // Raised only around SetNumItems, so that a render at another time replays no entrance.
  _new = true;
  if (_list) _list->SetNumItems(static_cast<int>(_dataSource.size()));
  _new = false;
}

void SystemTipDialog::OnTipRender(int idx, platform::GObject* item) {
  if (idx < 0 || !item || static_cast<std::size_t>(idx) >= _dataSource.size()) return;
  // Bound on every render: a cell made anew may sit where a dropped one was.
  auto it = items_.try_emplace(item).first;
  it->second.Bind(dynamic_cast<platform::GComponent*>(item));
  // With three tips only index 2 passes (2 + 1 == 3) and plays "in"; indexes 0 and 1 play "reset".
  const bool ani = _new && static_cast<std::size_t>(idx) + 1 == _dataSource.size();
  it->second.ShowTip(_dataSource[static_cast<std::size_t>(idx)], ani);
}

void SystemTipDialog::OnUpdate() {
  UIDialog::OnUpdate();
  const float dt = platform::Time::DeltaTime();
  for (int i = 0; _list && i < _list->NumChildren(); ++i) {
    auto it = items_.find(_list->GetChildAt(i));
    if (it != items_.end()) it->second.Tick(dt);
  }
  // Cells the list dropped are forgotten.
  std::erase_if(items_, [&](const auto& entry) {
    for (int i = 0; _list && i < _list->NumChildren(); ++i) {
      if (_list->GetChildAt(i) == entry.first) return false;
    }
    return true;
  });
  // Runs after the ticks, so a tip that ended this frame goes at once. The item count is left
  // alone here, which keeps the cell in place while "out" plays.
  if (!_dataSource.empty()) DropExpired();
}

std::vector<TipInfo> SystemTipDialog::Tips() const {
  std::vector<TipInfo> out;
  for (const auto& t : _dataSource) out.push_back(*t);
  return out;
}

const TipItem* SystemTipDialog::ItemOf(platform::GObject* cell) const {
  auto it = items_.find(cell);
  return it == items_.end() ? nullptr : &it->second;
}

}  // namespace quest
