/*
 * Runs the coin flight as a coroutine: a first step reads target and icon and raises the flying
 * flag, a loop adds a coin and waits, and a last step lowers the flag. Each step asks `scene`
 * again and drops the result before the wait, so the coroutine itself keeps no screen alive while
 * suspended.
 */
#include "widget/CellMoneyFly.h"

#include <string>
#include <utility>

#include "data/params/ReplayUi.h"
#include "item/ItemHelper.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "widget/GTweenerTool.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitLoader.h"

namespace widget {

platform::Task<> FlyMoneysFromCell(std::function<MoneyFlyScene()> scene, float delay, float flyTime, platform::Vector2 xy,
                                   platform::Vector2 size, std::int32_t moneyID, std::function<float()> uniform01) {
  platform::Vector2 target;
  std::string icon;
  {
    const MoneyFlyScene s = scene();
    if (!s.keep || !s.content) co_return;
    // Computed once, in the content's space: coins added later fly to this same point even if the
    // bar moves.
    if (s.money) target = GTweenerTool::GlobalToLocal(s.content, s.money->GetIconGlobalPos(moneyID));
    icon = item::ItemHelper::GetIcon(moneyID).value_or("");
    if (s.flying) *s.flying = true;
  }
  const std::int32_t count = data::ClientParameterFields::GameOverMoneyCount;
  for (std::int32_t k = 0; k < count; ++k) {
    {
      const MoneyFlyScene s = scene();
      if (!s.keep || !s.content) co_return;
      if (auto coin = UnitLoader::Create()) {
        if (coin->loader) coin->loader->SetUrl(icon);
        s.content->AddChild(coin);
        // A random point of the hidden cell, from the list's space into the content's.
        const platform::Vector2 local{xy.x + uniform01() * size.x, xy.y + uniform01() * size.y};
        platform::Vector2 start = local;
        if (s.list) start = GTweenerTool::GlobalToLocal(s.content, GTweenerTool::LocalToGlobal(s.list, local));
        coin->SetXY(start.x, start.y);
        FlyData fly{start, target, flyTime, 85.0f};
        fly.obj = coin;
        GTweenerTool::OnceGTweenerMove(fly, {}, 6);
      }
    }
    // The wait follows every coin, the last one too, before the flight counts as over.
    co_await platform::Delay(delay);
  }
  if (const MoneyFlyScene s = scene(); s.keep && s.flying) *s.flying = false;
}

}  // namespace widget
