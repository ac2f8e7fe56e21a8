/*
 * Prepares config tables and dialogs for the pet screens and builds the JSON that fills them with
 * pets. Data goes from Skill into the skill lists of Pet, and from there, joined by commas, into
 * the push that Pets sends. The tables are singletons shared by the whole process, so the
 * destructor unloads each one the constructor loaded and leaves no rows to the next test.
 */
#include "gear/testing/PetScreenBed.h"

#include "config/ItemTable.h"
#include "config/PetSkillAdditionTable.h"
#include "config/PetSkillLevelTable.h"
#include "config/PetSkillUnlockTable.h"
#include "config/PetTable.h"
#include "core/GameAgent.h"
#include "gear/pets/PetData.h"
#include "gear/pets/ui/PetCells.h"
#include "gear/pets/ui/PetScreens.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {

PetScreenBed::PetScreenBed(const std::string& petRows, const std::string& unlockRows) : GearPackageBed("Pet") {
  RegisterPetCells();
  RegisterPetScreenWidgets();
  AddScreens(PetDialogTypes());
  Agent().Get<PetData>();
  // Each table text starts with four header lines (names, types and two more), and the caller's
  // rows follow directly, so they must be bare data lines in the column order given here.
  player::LoadCsvText(config::PetTable::Instance(),
                      "ID,Quality,Season,QualityName,Aptitude,MaxLevel,BaseSkillCount,ExtraSkillCount,ItemId,Name,ShowModel\n"
                      "int32,int32,int32,string,int32,int32,int32,int32,int32,string,string\n"
                      "a,b,c,d,e,f,g,h,i,j,k\n,,,,,,,,,,\n" +
                          petRows);
  player::LoadCsvText(config::PetSkillAdditionTable::Instance(),
                      "ID,Addition\nint32,list<int32>\na,b\n,\n10,\"306,0,7\"\n11,\"307,1,3\"\n");
  // With a single column the fourth header line has no commas and is simply blank; it must stay,
  // or level 1 would move up into the header.
  player::LoadCsvText(config::PetSkillLevelTable::Instance(), "Level\nint32\na\n\n1\n2\n3\n4\n5\n");
  // With the default empty `unlockRows` the table is loaded with its header alone.
  player::LoadCsvText(config::PetSkillUnlockTable::Instance(), "Count,Cost\nint32,list<int32>\na,b\n,\n" + unlockRows);
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n6001,1,stone\n6002,1,dust\n7001,1,egg\n");
}

PetScreenBed::~PetScreenBed() {
  // Closing comes before unloading, so no open screen is left over tables that have lost their
  // rows.
  CloseScreens();
  for (auto* t : std::initializer_list<data::Table<>*>{
           &config::PetTable::Instance(), &config::PetSkillAdditionTable::Instance(), &config::PetSkillLevelTable::Instance(),
           &config::PetSkillUnlockTable::Instance(), &config::ItemTable::Instance()}) {
    t->Unload();
  }
}

void PetScreenBed::Pets(const std::string& list, bool init) {
  Push("PetNotify", std::string("{\"Init\": ") + (init ? "true" : "false") + ", \"Pets\": [" + list + "]}");
}

// The trained skill fields are fixed at 0 and the training cost at 5, so a test that needs other
// values has to write its own JSON.
std::string PetScreenBed::Skill(std::int32_t id, std::int32_t group, std::int32_t level) {
  return "{\"ID\": " + std::to_string(id) + ", \"SkillGroupId\": " + std::to_string(group) +
         ", \"SkillLevel\": " + std::to_string(level) +
         ", \"TrainedSkillGroupId\": 0, \"TrainedSkillLevel\": 0, \"BaseTrainCostNum\": 5}";
}

// `base` and `extra` are placed inside the brackets of their lists, so empty text gives an empty
// list. CreateTime is 1 for every pet, so it can't tell two of them apart.
std::string PetScreenBed::Pet(std::string_view id, std::int32_t petId, std::int32_t level, std::string_view hero,
                              std::string_view base, std::string_view extra, bool isNew) {
  return "{\"ID\": \"" + std::string(id) + "\", \"PetId\": " + std::to_string(petId) + ", \"Level\": " + std::to_string(level) +
         ", \"BaseSkills\": [" + std::string(base) + "], \"ExtraSkills\": [" + std::string(extra) + "], \"HeroUid\": \"" +
         std::string(hero) + "\", \"CreateTime\": 1, \"IsNew\": " + (isNew ? "true" : "false") + "}";
}

}  // namespace gear
