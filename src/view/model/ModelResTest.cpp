#include "view/model/ModelRes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ui/ModelRes.h"
#include "view/model/SkinHelper.h"

namespace view {
namespace {

struct ModelResCase {
  std::string raw;
  std::string type;  // the provider's type; "-" for none
  std::string res;
  float scale = 1;
  float duraTime = 0;
  std::optional<platform::Vector3> offset{};
  std::optional<platform::Vector3> pivot{};
  bool isDefault = false;
};

TEST(ModelResTest, TheGrammarReadsTypeNameScaleAndParameters) {
  const std::vector<ModelResCase> cases = {
      {"M:vfx_monster_die#time:1", "m", "vfx_monster_die", 1, 1},
      {"M:vfx_wallbroken_01*1.79#time:0.5;offset:(0,0.09,0)", "m", "vfx_wallbroken_01", 1.79f, 0.5f,
       platform::Vector3(0, 0.09f, 0)},
      {"SP:slbpeople0101#time:10", "sp", "slbpeople0101", 1, 10},
      {"m:vfx_ui_slg_construction*2.5#time:1", "m", "vfx_ui_slg_construction", 2.5f, 1},
      {"slgtempcamp#pivot:(0,-0.1,0)", "", "slgtempcamp", 1, 0, std::nullopt, platform::Vector3(0, -0.1f, 0)},
      {"sp:soldier0113", "sp", "soldier0113"},
      {"SP:Soldier0113", "sp", "soldier0113"},
      {"xx:tree", "-", "tree"},
      {"MS:Units/Archer01", "ms", "units/archer01"},
      {"line:march", "line", "march"},
      {"msp:hero01*0.5", "msp", "hero01", 0.5f},
      // Whatever follows the longest match is ignored.
      {"M:tree*2 trailing", "m", "tree", 2},
      {"M:tree*#time:1", "m", "tree"},
      {"M:tree#", "m", "tree"},
      // Unusable: two decimal points, a bare point, no name.
      {"M:tree*1.2.3", "-", "", 1, 0, std::nullopt, std::nullopt, true},
      {"M:tree*.", "-", "", 1, 0, std::nullopt, std::nullopt, true},
      {"#time:1", "-", "", 1, 0, std::nullopt, std::nullopt, true},
      // A type with no name: the longest match takes the letters as the name, without a type.
      {"M:", "", "m"},
      {"Sp:#time:1", "", "sp"},
      {"*2", "-", "", 1, 0, std::nullopt, std::nullopt, true},
  };
  for (const ModelResCase& c : cases) {
    SCOPED_TRACE(c.raw);
    ModelResPtr r = ModelResHelper::ParseRes(c.raw);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->IsDefault(), c.isDefault);
    if (c.isDefault) continue;
    EXPECT_EQ(r->rawRes, c.raw);
    if (c.type == "-") {
      EXPECT_EQ(r->provider, nullptr);
    } else {
      ASSERT_NE(r->provider, nullptr);
      EXPECT_EQ(r->provider->ResType(), c.type);
    }
    EXPECT_EQ(r->res, c.res);
    EXPECT_FLOAT_EQ(r->scale, c.scale);
    EXPECT_FLOAT_EQ(r->duraTime, c.duraTime);
    EXPECT_EQ(r->offset.has_value(), c.offset.has_value());
    if (c.offset && r->offset) {
      EXPECT_EQ(*r->offset, *c.offset);
    }
    EXPECT_EQ(r->pivot.has_value(), c.pivot.has_value());
    if (c.pivot && r->pivot) {
      EXPECT_EQ(*r->pivot, *c.pivot);
    }
  }
}

TEST(ModelResTest, ParametersConvertByKeyAndSkipWhatDoesNotConvert) {
  ModelResPtr r = ModelResHelper::ParseRes(
      "M:fx#flipx:0;color:3;time:abc;update:Position;update:scale;uipreset:BigIcon;sprite:Unit_A;layer:Battle;"
      "layersort:12;hitstyle:2;timestopani:1;uiclonemat:0;hpstyle:4;maxsize:8;cullradius:2.5;action:idle,attack;"
      "unknown:7;position:(1,2,3)");
  EXPECT_TRUE(r->flipX);              // any value sets it
  EXPECT_EQ(r->colorIndex, 2);        // n - 1
  EXPECT_FLOAT_EQ(r->duraTime, 0);    // not a number: left at its default
  EXPECT_EQ(r->partUpMask, 6);        // Position | Scale, OR-ed
  EXPECT_EQ(r->uipreset, "BigIcon");  // keeps its case
  EXPECT_EQ(r->sprite, "unit_a");     // lower-cased
  EXPECT_EQ(r->layer, "battle");
  EXPECT_EQ(r->layerSort, 12);
  EXPECT_EQ(r->hitStyle, 2);
  EXPECT_TRUE(r->timeStopAni);
  EXPECT_FALSE(r->uicloneMat);
  EXPECT_EQ(r->hpStyle, 4);
  EXPECT_EQ(r->poolMaxSize, 8);
  EXPECT_FLOAT_EQ(r->CullRadius, 2.5f);
  ASSERT_TRUE(r->action.has_value());
  EXPECT_EQ(*r->action, (std::vector<std::string>{"idle", "attack"}));
  EXPECT_EQ(r->position, platform::Vector3(1, 2, 3));

  EXPECT_EQ(ModelResHelper::ParseRes("M:fx#update:PosScale")->partUpMask, 6);
  EXPECT_EQ(ModelResHelper::ParseRes("M:fx#update:14")->partUpMask, 14);
  EXPECT_EQ(ModelResHelper::ParseRes("M:fx#time:1;time:2")->duraTime, 2);  // the later value wins
  // A value may hold colons and commas; the vector is found anywhere in it.
  EXPECT_EQ(ModelResHelper::ParseRes("M:fx#offset:at:(1,-2,.5)")->offset, platform::Vector3(1, -2, 0.5f));
  EXPECT_FALSE(ModelResHelper::ParseRes("M:fx#offset:(1,2)")->offset.has_value());
  EXPECT_FALSE(ModelResHelper::ParseRes("M:fx#offset:(1.2.3,2,3)")->offset.has_value());
  // uipivot: three numbers, the first two kept; two numbers are not recognised.
  EXPECT_FALSE(ModelResHelper::ParseRes("M:fx#uipivot:(0.5,1)")->uipivot.has_value());
  EXPECT_EQ(ModelResHelper::ParseRes("M:fx#uipivot:(0.5,1,9)")->uipivot, platform::Vector2(0.5f, 1));
  // A character outside the parameter set ends the parameter text.
  ModelResPtr cut = ModelResHelper::ParseRes("M:fx#time:2|color:5");
  EXPECT_FLOAT_EQ(cut->duraTime, 2);
  EXPECT_EQ(cut->colorIndex, -1);
  // n - 1 of the int32 floor does not fit: the colour stays at its default.
  EXPECT_EQ(ModelResHelper::ParseRes("M:fx#color:-2147483648")->colorIndex, -1);
  EXPECT_EQ(ModelResHelper::ParseRes("M:fx#color:-2147483647")->colorIndex, std::numeric_limits<std::int32_t>::lowest());
  EXPECT_EQ(ModelResHelper::ParseRes("M:fx#color:2147483647")->colorIndex, 2147483646);
  // A key without value is skipped and the next parameter still read.
  EXPECT_EQ(ModelResHelper::ParseRes("M:fx#time:;color:2")->colorIndex, 1);
}

TEST(ModelResTest, RecordsAreCachedPerExactStringAndShared) {
  ModelResPtr a = ModelResHelper::ParseRes("SP:CacheUnit01");
  EXPECT_EQ(ModelResHelper::ParseRes("SP:CacheUnit01"), a);
  ModelResPtr lower = ModelResHelper::ParseRes("sp:cacheunit01");
  EXPECT_NE(lower, a);  // another cache key with equal content
  EXPECT_EQ(lower->res, a->res);
  EXPECT_EQ(lower->provider, a->provider);
  // Defaults are cached under their string too; the empty string is not parsed at all.
  EXPECT_EQ(ModelResHelper::ParseRes("#only:params"), ModelRes::Default());
  EXPECT_EQ(ModelResHelper::ParseRes(""), ModelRes::Default());
  // A clone is a copy that may change without touching the shared record.
  std::shared_ptr<ModelRes> copy = a->Clone();
  copy->scale = 3;
  EXPECT_FLOAT_EQ(a->scale, 1);
}

TEST(ModelResTest, ProvidersRefuseADuplicateType) {
  ASSERT_NE(ModelObjectProviderFactory::GetProvider("M"), nullptr);
  class Dummy final : public IModelObjectProvider {
   public:
    const std::string& ResType() const override { return type_; }
    std::shared_ptr<IModelObject> Create(ModelObjectClassPool&) override { return nullptr; }
    std::string type_ = "m";
  };
  EXPECT_FALSE(ModelObjectProviderFactory::AddProvider(std::make_unique<Dummy>()));
  EXPECT_EQ(ModelObjectProviderFactory::GetProvider("m")->ResType(), "m");
}

TEST(ModelResTest, TheUiParserSeesSkeletonProvidersByName) {
  ModelResHelper::InstallUiParser();
  std::optional<ui::ModelRes> sp = ui::ModelResSource::ParseRes("SP:hero01*1.5#action:idle;flipx:1");
  ASSERT_TRUE(sp.has_value());
  EXPECT_TRUE(sp->IsSkeleton());
  EXPECT_EQ(sp->provider, ui::ModelRes::SpineSpriteObjectProvider);
  EXPECT_FLOAT_EQ(sp->scale, 1.5f);
  EXPECT_TRUE(sp->flipX);
  EXPECT_EQ(ui::ModelResSource::ParseRes("msp:hero01")->provider, ui::ModelRes::ModelSpineOnUIProvider);
  EXPECT_FALSE(ui::ModelResSource::ParseRes("M:fx")->IsSkeleton());
  EXPECT_FALSE(ui::ModelResSource::ParseRes("#nothing").has_value());
}

TEST(ModelResTest, ParseResRewritesThroughTheSkinChannelFirst) {
  SkinHelper::Clear(7);
  SkinHelper::ReplacePattern(1, std::vector<std::string>{"SP:skinhero", "SP:skinhero_s2"}, 7);
  EXPECT_EQ(ModelResHelper::ParseRes("SP:skinhero*2", 7)->res, "skinhero_s2");
  EXPECT_EQ(ModelResHelper::ParseRes("SP:skinhero*2", 0)->res, "skinhero");
  SkinHelper::Clear(7);
}

TEST(SkinHelperTest, PairsRewriteWholeNamesOnly) {
  SkinChanel chanel;
  chanel.ReplacePattern(1, std::vector<std::string>{"A", "B"});
  EXPECT_EQ(chanel.GetSkin("A"), "B");
  EXPECT_EQ(chanel.GetSkin("A*2"), "B*2");
  EXPECT_EQ(chanel.GetSkin("A_1"), "A_1");
  EXPECT_EQ(chanel.GetSkin("A2"), "A2");
  EXPECT_EQ(chanel.GetSkin("A#x:A"), "B#x:B");  // every occurrence
}

TEST(SkinHelperTest, HeroesShareAndRemovePairs) {
  SkinChanel chanel;
  chanel.ReplacePattern(1, std::vector<std::string>{"SP:h", "SP:h_one"});
  chanel.ReplacePattern(2, std::vector<std::string>{"SP:h", "SP:h_two"});
  EXPECT_EQ(chanel.GetSkin("SP:h"), "SP:h_one");  // the first registration wins
  chanel.UnsetReplacePattern(2);
  EXPECT_EQ(chanel.GetSkin("SP:h"), "SP:h");  // unsetting either removes the pair for both
  // An odd list registers nothing but still removes the hero's previous pairs.
  chanel.ReplacePattern(3, std::vector<std::string>{"SP:x", "SP:y"});
  EXPECT_EQ(chanel.GetSkin("SP:x"), "SP:y");
  chanel.ReplacePattern(3, std::vector<std::string>{"SP:x", "SP:z", "SP:w"});
  EXPECT_EQ(chanel.GetSkin("SP:x"), "SP:x");
  ASSERT_NE(chanel.GetHeroPattern(3), nullptr);
  EXPECT_EQ((*chanel.GetHeroPattern(3))->size(), 3u);
  EXPECT_EQ(chanel.GetHeroPattern(99), nullptr);
}

TEST(SkinHelperTest, ChannelsAreApartAndChannelZeroNeverRewrites) {
  SkinHelper::Clear(1);
  SkinHelper::Clear(2);
  SkinHelper::ReplacePattern(5, std::vector<std::string>{"SP:hero", "SP:hero_red"}, 1);
  SkinHelper::ReplacePattern(5, std::vector<std::string>{"SP:hero", "SP:hero_blue"}, 2);
  SkinHelper::ReplacePattern(5, std::vector<std::string>{"SP:hero", "SP:hero_none"}, 0);
  EXPECT_EQ(SkinHelper::GetSkin("SP:hero", 1), "SP:hero_red");
  EXPECT_EQ(SkinHelper::GetSkin("SP:hero", 2), "SP:hero_blue");
  EXPECT_EQ(SkinHelper::GetSkin("SP:hero", 0), "SP:hero");
  EXPECT_EQ(SkinHelper::GetSkin("SP:hero", 1234), "SP:hero");
  SkinHelper::UnsetReplacePattern(5, 2);
  EXPECT_EQ(SkinHelper::GetSkin("SP:hero", 2), "SP:hero");
  EXPECT_EQ(SkinHelper::GetSkin("SP:hero", 1), "SP:hero_red");
  SkinHelper::Clear(1);
  SkinHelper::Clear(2);
}

}  // namespace
}  // namespace view
