/*
 * Runs a card offer from the draw to its effect. ShowSkillSelection stops the game, draws ids into
 * cardsList and sizes the list, whose cells OnRender fills by index. A tap goes through OnSelect
 * and ConfirmCard to ApplySkillCard, and CloseAndResume ends the offer. Weights, remaining times
 * and card order are kept in MiniGame75Helper and the carried skills in the hero's manager, so
 * each draw reflects the cards taken before it.
 */
#include "minigame/mg75/MiniGame75Cards.h"

#include <algorithm>
#include <any>

#include "config/MiniGame75Card.h"
#include "config/MiniGame75CardProp.h"
#include "config/MiniGame75CardPropTable.h"
#include "config/MiniGame75CardTable.h"
#include "core/Log.h"
#include "minigame/mg75/MiniGame75Helper.h"
#include "minigame/mg75/MiniGame75Hero.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"

namespace minigame {

namespace detail_MiniGame75Cards {

// A card's icon reaches the loader only as a package address or a plain asset name, never as a
// path: anything else is logged and shown empty.
bool IsCatalogueIcon(const std::string& icon) {
  if (icon.rfind("ui://", 0) == 0) return icon.find("..") == std::string::npos;
  return !icon.empty() && icon.find_first_of("/\\:") == std::string::npos && icon.find("..") == std::string::npos;
}

void Play(platform::Transition* t) {
  if (t) t->Play();
}

}  // namespace detail_MiniGame75Cards

// ---- Item ----

void MiniGame75SkillBuildItem::ConstructFromResource() {
  _state = GetController("state");
  _quality = GetController("quality");
  // A child of another type leaves its pointer null, which is why the setters test each pointer
  // before use.
  _name = dynamic_cast<platform::GTextField*>(GetChild("name"));
  _desc = dynamic_cast<platform::GTextField*>(GetChild("desc"));
  _icon = dynamic_cast<platform::GLoader*>(GetChild("icon"));
}

void MiniGame75SkillBuildItem::Assign(const config::MiniGame75Card& card) {
  if (_name) _name->SetText(card.Name);
  if (_desc) _desc->SetText(card.Desc);
  if (_icon) {
    if (detail_MiniGame75Cards::IsCatalogueIcon(card.Icon)) {
      _icon->SetUrl(card.Icon);
    } else {
      if (!card.Icon.empty())
        core::Log::Warn("[MiniGame75] card " + std::to_string(card.ID) + " has no usable icon name: shown empty");
      // The url is cleared, not skipped, so a cell that is assigned again does not keep the
      // previous card's icon.
      _icon->SetUrl("");
    }
  }
  SetChoose(false);
  SetQuality(card.Quality);
}

void MiniGame75SkillBuildItem::SetChoose(bool chosen) {
  const int page = chosen ? 1 : 0;
  if (_state && page < _state->PageCount()) _state->SetSelectedIndex(page);
}

// Qualities count from 1 and pages from 0, so quality 3 selects page 2. A quality without a page
// leaves the current page as it is.
void MiniGame75SkillBuildItem::SetQuality(std::int32_t quality) {
  if (_quality && quality - 1 >= 0 && quality - 1 < _quality->PageCount()) _quality->SetSelectedIndex(quality - 1);
}

// ---- Panel ----

std::function<std::uint32_t()>& MiniGame75TowerSkillBuildDialog::SeedSource() {
  // Callers get a reference to this one static function, so assigning to it changes the seed of
  // every later draw until it is put back.
  static std::function<std::uint32_t()> source = [] { return platform::Random::Shared().NextUInt(); };
  return source;
}

void MiniGame75TowerSkillBuildDialog::DescribeFields(ui::BindFieldList& f) {
  f.Transition("_in", _in);
  f.Transition("_out", _out);
  f.Control("_btnAuto", _btnAuto, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_list", _list, "GList");
}

void MiniGame75TowerSkillBuildDialog::InitComponent() {
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* item) { OnRender(index, item); });
    // A tap on a card takes it: OnSelect confirms at once.
    _list->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null for a payload that is not an int, so such an event
      // is ignored instead of throwing.
      if (const int* index = std::any_cast<int>(&ctx.data)) OnSelect(*index);
    });
  }
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ConfirmCard(); });
}

void MiniGame75TowerSkillBuildDialog::ShowSkillSelection(std::int32_t buffType) {
  MiniGame75Helper& h = MiniGame75Helper::Get();
  // The last offer's choice is dropped first. A leftover id would let the OK button confirm a card
  // that is no longer on offer.
  curChooseId = 0;
  lastCardItem = nullptr;
  isChooseWeapon = buffType == 1;
  h.GameState = MiniGame75State::Stop;
  h.StartCardSelection();
  CreateCardData();
  if (cardsList.empty()) {
    detail_MiniGame75Cards::Play(_out);
    CloseAndResume();
    return;
  }
  FlushList();
  SetVisible(true);
  detail_MiniGame75Cards::Play(_in);
}

void MiniGame75TowerSkillBuildDialog::CreateCardData() { cardsList = GetRandomRougeCardIds(isChooseWeapon); }

std::vector<std::int32_t> MiniGame75TowerSkillBuildDialog::GetRandomRougeCardIds(bool isWeapon) {
  const MiniGame75Helper& h = MiniGame75Helper::Get();
  const auto& rate = isWeapon ? h.CardWeaponRate : h.CardRougeRate;
  const auto& times = isWeapon ? h.CardWeaponTimes : h.CardRougeTimes;
  // Candidates are collected in this list's order, so the same seed and state give the same cards.
  const auto& order = isWeapon ? h.WeaponOrder : h.RougeOrder;
  std::vector<std::int32_t> owned;
  if (const MiniGame75Hero* hero = h.Hero(); hero && hero->SkillMgr) owned = hero->SkillMgr->GetSkillIds();
  std::vector<std::pair<std::int32_t, std::int32_t>> candidates;
  for (const std::int32_t id : order) {
    const auto r = rate.find(id);
    const config::MiniGame75CardProp* prop = config::MiniGame75CardPropTable::Instance().Get(id);
    if (r == rate.end() || !prop) continue;
    const bool carried = std::find(owned.begin(), owned.end(), prop->SkillId) != owned.end();
    // A weapon card needs a skill that is not carried, an upgrade one that is. With only skill 1
    // carried, a weapon for skill 2 stays in and an upgrade for skill 2 is skipped.
    if (isWeapon == carried) continue;
    const auto t = times.find(id);
    if (t != times.end() && t->second > 0) candidates.emplace_back(id, r->second);
  }
  std::vector<std::int32_t> picked;
  std::mt19937 draw(SeedSource()());
  for (std::int32_t pass = 0; pass < MaxCount && !candidates.empty(); ++pass) {
    std::int32_t sum = 0;
    for (const auto& c : candidates) sum += std::max(c.second, 0);
    if (sum <= 0) continue;  // only weights of 0 are left: nothing can be picked
    // With weights 10, 0 and 30 the sum is 40: 1 to 10 takes the first card and 11 to 40 the
    // third. Since the draw starts at 1, a card of weight 0 can never be the one that reaches it.
    // The check above also keeps the range from being empty, which the distribution does not
    // allow.
    const std::int32_t c = std::uniform_int_distribution<std::int32_t>(1, sum)(draw);
    std::int32_t running = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      running += std::max(candidates[i].second, 0);
      if (running >= c) {
        picked.push_back(candidates[i].first);
        // Erasing makes the draw one without replacement, as the next pass sums only what is left.
        // The loop must end here because the indices have shifted.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
  }
  return picked;
}

void MiniGame75TowerSkillBuildDialog::FlushList() {
  // cardsList must be filled before this, since the renderer looks up each card there by index.
  if (_list) _list->SetNumItems(static_cast<int>(cardsList.size()));
  UpdateOkButton();
}

void MiniGame75TowerSkillBuildDialog::UpdateOkButton() {
  // Graying only shows that nothing is chosen; ConfirmCard makes its own check of the id.
  if (_okBtn) _okBtn->SetGrayed(curChooseId == 0);
}

void MiniGame75TowerSkillBuildDialog::OnRender(std::int32_t index, platform::GObject* item) {
  auto* cell = dynamic_cast<MiniGame75SkillBuildItem*>(item);
  if (!cell || index < 0 || index >= static_cast<std::int32_t>(cardsList.size())) return;
  if (const config::MiniGame75Card* card =
          config::MiniGame75CardTable::Instance().Get(cardsList[static_cast<std::size_t>(index)]))
    cell->Assign(*card);
  cell->SetCustomData(std::to_string(index));
}

void MiniGame75TowerSkillBuildDialog::OnSelect(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(cardsList.size())) return;
  if (lastCardItem) lastCardItem->SetChoose(false);
  lastCardItem = nullptr;
  curChooseId = cardsList[static_cast<std::size_t>(index)];
  if (curChooseId != 0 && _list) {
    if (auto* cell = dynamic_cast<MiniGame75SkillBuildItem*>(_list->GetChildAt(index))) {
      cell->SetChoose(true);
      lastCardItem = cell;
    }
  }
  auto& times = MiniGame75Helper::Get().CardRougeTimes;
  // A use is spent on the tap, not when the card is shown, so an offer replaced without a choice
  // costs nothing. Weapons drop out of later draws by being carried.
  if (const auto t = times.find(curChooseId); t != times.end()) --t->second;
  UpdateOkButton();
  ConfirmCard();
}

void MiniGame75TowerSkillBuildDialog::ConfirmCard() {
  if (curChooseId < 1) return;
  // Without a property row nothing is applied, but the panel still closes so the game does not
  // stay stopped. Applying comes before resuming, so the bullets' times are corrected while the
  // game is still paused.
  if (const config::MiniGame75CardProp* prop = config::MiniGame75CardPropTable::Instance().Get(curChooseId))
    ApplySkillCard(*prop);
  detail_MiniGame75Cards::Play(_out);
  CloseAndResume();
}

void MiniGame75TowerSkillBuildDialog::CloseAndResume() {
  SetVisible(false);
  MiniGame75Helper& h = MiniGame75Helper::Get();
  if (h.GameState == MiniGame75State::Stop) h.GameState = MiniGame75State::Gaming;
}

void ApplySkillCard(const config::MiniGame75CardProp& card) {
  MiniGame75Helper& h = MiniGame75Helper::Get();
  MiniGame75Hero* hero = h.Hero();
  if (hero && hero->SkillMgr) {
    if (card.AddType == 1) {
      if (MiniGame75SkillBase* skill = hero->SkillMgr->GetSkill(card.SkillId)) {
        skill->UpdateSkill(card);
        // 0 means no buff. Kinds are appended without a check for duplicates, so taking the same
        // card twice lists its kind twice.
        if (card.NegativeBuffType != 0) skill->BuffTypes.push_back(card.NegativeBuffType);
      }
    } else if (card.AddType == 0) {
      if (MiniGame75SkillBase* skill = h.SkillById(card.SkillId)) {
        // The skill is set up from the card before the manager gets it. shared_from_this needs a
        // skill already owned by a shared_ptr, and the manager then shares that ownership.
        skill->Init(card);
        hero->SkillMgr->AddSkill(skill->shared_from_this());
      }
    }
  }
  // A pause from 12 s to 15.5 s moves the creation times on by 3.5 s, so bullets do not age during
  // the offer. Resetting the start to 0 keeps the same pause from being added again.
  if (h.pauseStartTime > 0) {
    h.CompensateBulletTime(platform::Time::RealtimeSinceStartup() - h.pauseStartTime);
    h.pauseStartTime = 0;
  }
}

}  // namespace minigame
