/*
 * Draws a star count as one row of star cells, with a special look for high stars and another for
 * awakened heroes, and maps a star to a page of the quality label. SetStar splits the count into a
 * row number and the stars in that row, then sets the list size; the list's renderer gives the
 * cells the page of the row, which it reads from _state. Backgrounds and effects come from
 * configuration lists that may be empty or differ in length.
 */
#include "hero/ui/UnitStarQuality.h"

#include <algorithm>

#include "core/ServerNumber.h"
#include "data/params/GearArtifacts.h"
#include "data/params/HeroUi2.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"

namespace hero {

namespace detail_UnitStarQuality {
template <class T>
void RegisterAt(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}
}  // namespace detail_UnitStarQuality

void UnitStar::SetStarStyle(std::int32_t style) { platform::uitk::SelectPage(state, style); }

void UnitStarQuality::RegisterAll() {
  using detail_UnitStarQuality::RegisterAt;
  RegisterAt<UnitStarQuality>("ui://Common/Unit_StarQuality");
  RegisterAt<UnitStar>("ui://Common/Unit_Star");
  for (const char* url : {"ui://Common/Unit_QualityLabel", "ui://Common/Unit_QualityLabel2", "ui://Common/Unit_QualityLabel3",
                          "ui://Common/Unit_QualityLabel4"}) {
    RegisterAt<UnitQualityLabel>(url);
  }
  RegisterAt<UnitRedDot>("ui://Common/Unit_RedDot");
}

void UnitStarQuality::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Controller("spc", spc);
  f.Control("list", list, "GList");
  f.Control("subStar", subStar, "GTextField");
  f.Control("subStar2", subStar2, "GTextField");
  f.Control("bg", bg, "GLoader");
  f.Control("starvfx", starvfx, "GLoader3D");
}

void UnitStarQuality::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The renderer has to be in place before SetStar sizes the list. It captures this, so the list
  // must not call it after this component is gone.
  if (list) list->SetItemRenderer([this](int index, platform::GObject* item) { OnStarRender(index, item); });
}

void UnitStarQuality::SetStar(std::int32_t star, std::int32_t preLine, std::int32_t spcStar, std::int32_t substar,
                              std::int32_t awake) {
  // A row length of 0 or less (parameter included) would divide by zero: six stars a row then.
  std::int32_t rowLength = preLine > 0 ? preLine : config::ClientParameterTable::StarQualityPreLineCount;
  if (rowLength <= 0) rowLength = 6;
  const std::int32_t before = core::ServerNumber::HeldDifference(star, std::int32_t{1});  // a server star may be the int's least
  const std::int32_t row = before / rowLength;
  // Stored before the list is sized, because OnStarRender reads it.
  _state = row;
  if (row >= 0) platform::uitk::SelectPage(state, row);
  // Division truncates toward zero, so star 0 gives -1 % 6 + 1 = 0 stars. Lower stars make the sum
  // negative, which max holds at 0.
  if (list) list->SetNumItems(std::max(before % rowLength + 1, 0));
  // Requiring spcStar to be at least 1 also keeps the remainder taken further down from dividing
  // by zero.
  const int special = spcStar >= 1 && star >= spcStar ? 1 : 0;
  platform::uitk::SelectPage(spc, special);
  if (awake < 1) {
    if (special == 0) return;
    if (subStar) subStar->SetText(substar == 0 ? std::string() : std::to_string(substar));
    const auto& paths = config::ClientParameterTable::StarUpBgPath;
    // Without background entries there is no index to pick: no background and no effect.
    if (paths.empty()) return;
    // With spcStar 15 and two entries, star 16 gives index 1, and star 20 gives 5, which is held
    // at 1. Stars beyond the list therefore share the last background.
    const auto index =
        static_cast<std::size_t>(std::clamp<std::int32_t>(star % spcStar, 0, static_cast<std::int32_t>(paths.size()) - 1));
    if (bg) bg->SetUrl(paths[index]);
    const auto& effects = config::ClientParameterTable::StarUpHLVfx;
    // The effect list has its own length check, since the index was limited by the background list
    // only.
    if (starvfx && index < effects.size()) ui::UIHelper::StartLoadVFX(starvfx, effects[index]);
    return;
  }
  // A package item without a third page keeps the special or plain page chosen above; the awake
  // number and effect are set either way.
  if (spc && spc->PageCount() > 2) spc->SetSelectedIndex(2);
  if (subStar2) subStar2->SetText(std::to_string(awake));
  if (starvfx) ui::UIHelper::StartLoadVFX(starvfx, config::ClientParameterTable::StarUpAwakeVfx);
}

void UnitStarQuality::OnStarRender(int, platform::GObject* unitStar) {
  if (auto* s = dynamic_cast<UnitStar*>(unitStar)) s->SetStarStyle(_state);
}

void UnitQualityLabel::DescribeFields(ui::BindFieldList& f) {
  f.Controller("quality", quality);
  f.Control("_rankName", _rankName, "GTextField");
}

void UnitQualityLabel::SetStar(std::int32_t star, bool isRare) {
  if (!quality) return;
  const int pages = quality->PageCount();
  // With fewer than two pages the upper bound pages - 2 would fall below 0, and clamp requires its
  // bounds in order.
  if (pages < 2) return;
  // The last page is reserved for rare heroes. With five pages and a MinStar of 2, star 4 gives
  // page 2 and star 9 is held at page 3, which rare raises to 4.
  int page = std::clamp(star - MinStar, 0, pages - 2);
  if (page == pages - 2 && isRare) ++page;
  quality->SetSelectedIndex(page);
}

// Takes the page number directly, without the MinStar offset or the rare step.
void UnitQualityLabel::SetQuality(std::int32_t num) { platform::uitk::SelectPage(quality, num); }

}  // namespace hero
