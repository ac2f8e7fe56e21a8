/*
 * Fills a three-row ranking strip from the hooks in ModeServices. Show stores the ranking type,
 * sends a request and draws at once from the list already held; Update polls for a change each
 * frame and draws again when the answer has arrived. ShowList turns each name and value into row
 * text, and hooks that are not set are skipped or replaced by a plain default.
 */
#include "modes/tower/TowerRankComponent.h"

#include "core/GameAgentBase.h"
#include "modes/ModeServices.h"
#include "modes/lineup/GroupWidgets.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/enums.pb.h"
#include "net/messages/rank.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace modes {

// ---- TowerRankItem ----

void TowerRankItem::Register(const std::string& url) {
  // Must run before a strip with this url is built: a row created as another class fails the cast
  // in InitComponent and is never filled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TowerRankItem>(); });
}

void TowerRankItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void TowerRankItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name);
  f.Control("_score", _score);
  f.Controller("_isEmpty", _isEmpty);
}

void TowerRankItem::Assign(const std::string& name, const std::string& score, pbproto::RankType type) {
  // A name another player chose: its mark-up must not reach a rich text field.
  platform::SetPlainText(_name, name);
  // The enum's name is the text key, so the wording around the score depends on the ranking type.
  if (_score) _score->SetText(player::UITextHelper::GetStr(std::string(pbproto::EnumName(type)), score));
}

// Page 1 is the empty look, page 0 the filled one.
void TowerRankItem::IsEmpty(bool empty) { SetPage(_isEmpty, empty ? 1 : 0); }

// ---- TowerRankComponent ----

void TowerRankComponent::DescribeFields(ui::BindFieldList& f) { f.Control("_moreBtn", _moreBtn); }

void TowerRankComponent::InitComponent() {
  if (_moreBtn) _moreBtn->OnClick().Add([this](platform::EventContext&) { ClickMore(); });
  // Rows 0 to 2 are the children "player1" to "player3". A missing child leaves a null entry,
  // which ShowList passes over.
  for (int i = 0; i < 3 && Content(); ++i) {
    _rankItems[static_cast<std::size_t>(i)] = dynamic_cast<TowerRankItem*>(Content()->GetChild("player" + std::to_string(i + 1)));
  }
}

void TowerRankComponent::Update() {
  UIObjectWrap::Update();
  const auto& changed = ModeServices::Get().rankChanged;
  if (changed && changed()) ShowList();
}

void TowerRankComponent::Show(pbproto::RankType rankType) {
  // Set before ShowList, which reads it to choose the list. Without a default agent no request
  // goes out, but the rows are still drawn.
  _rankType = rankType;
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    pbproto::RankRequest req;
    req.rankType = rankType;
    net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
  }
  ShowList();
}

void TowerRankComponent::ShowList() {
  const ModeServices& services = ModeServices::Get();
  const auto type = static_cast<std::int32_t>(_rankType);
  const auto list = services.rankList ? services.rankList(type) : std::vector<std::pair<std::string, std::int64_t>>{};
  for (std::size_t i = 0; i < _rankItems.size(); ++i) {
    TowerRankItem* row = _rankItems[i];
    if (!row) continue;
    // With two entries, rows 0 and 1 are filled and row 2 turns empty; entries past the third are
    // not shown.
    if (i >= list.size()) {
      row->IsEmpty(true);
      continue;
    }
    row->IsEmpty(false);
    const std::string score = services.rankContent ? services.rankContent(type, list[i].second) : std::to_string(list[i].second);
    row->Assign(list[i].first, score, _rankType);
  }
}

void TowerRankComponent::ClickMore() {
  if (const auto& open = ModeServices::Get().openRankList) open(static_cast<std::int32_t>(_rankType));
}

}  // namespace modes
