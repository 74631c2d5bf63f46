/*
 * Builds a small world that passes the checker and keeps it as JSON lines in files, keyed by table
 * base name. The constructor converts each record with ToJson and appends it, so a record's line
 * number is the order in which it was added. Tests edit files after construction. text() then
 * serialises a table's current lines, parse() runs each table through ParseTable, and writeTo()
 * puts every table on disk. Both parse() and writeTo() therefore see those edits.
 */
#include "WorldFixture.h"

#include <fstream>

namespace gl::world::test {
namespace {

// Each nationality gets one male first name, one female first name and one surname below: 28 first
// names and 14 surnames.
const char* const kNationalities[] = {"English",   "Welsh",     "Scottish",    "Irish",    "American",
                                      "Jamaican",  "Dominican", "Bermudan",    "Spanish",  "Portugese",
                                      "Mexican",   "Brazilian", "Argentinian", "Costa Rican"};
// Person 0 takes entry 0 as its job, matching departments[0], which person 0 heads.
const char* const kDepartments[] = {"Research and Development", "Production", "Distribution", "Hospitality",
                                    "Public Relations", "Security", "Finance", "Talent"};

// Every value lies inside the checker's ranges; targetAbility 60 and morale 80, for example, are
// within 1..100. Only the forename and band vary.
ArtistRecord Artist(const std::string& forename, const std::string& band) {
  ArtistRecord a;
  a.forename = forename;
  a.surname = "Pike";
  a.job = "Solo";
  a.ability = 50;
  a.ukReputation = 20;
  a.globalReputation = 10;
  a.starFactor = 70;
  a.targetAbility = 60;
  a.age = 22;
  a.character = 50;
  a.style = "Rock";
  a.fitness = 60;
  a.flair = 50;
  a.nationality = "English";
  a.gender = "Female";
  a.energy = 100;
  a.morale = 80;
  a.visualAppeal = 60;
  a.livePerformance = 70;
  a.band = band;
  return a;
}

// Only signed bands get a contract end. Week 10 of 2003 is not the first week of a career, which
// the checker refuses.
BandRecord Band(const std::string& name, const std::string& label) {
  BandRecord b;
  b.name = name;
  b.ukReputation = 20;
  b.globalReputation = 10;
  b.talent = 70;
  b.ability = 50;
  b.style = "Rock";
  b.label = label;
  if (label != "Unsigned") {
    b.contractEndWeek = 10;
    b.contractEndYear = 2003;
  }
  return b;
}

}  // namespace

// files[base] creates a table's list on first use.
WorldFixture::WorldFixture() {
  auto add = [this](const std::string& base, const auto& record) { files[base].push_back(ToJson(record)); };

  add("style", StyleRecord{"Rock", 20, 80});
  add("style", StyleRecord{"Legend", 40, 100});
  for (const char* activity : {"Recording", "Release", "Touring", "Promotion", "Album"})
    add("energy", EnergyRecord{activity, 5});

  CompanyRecord label;
  label.name = "Tin Roof Discs";  // as wide as the bands list lets a label be
  label.cash = 2000000;
  label.ukReputation = 30;
  label.globalReputation = 15;
  // Every department starts headless (-1) with one person in each of its six staff slots. Only
  // department 0 then gets head 0.
  for (Department& d : label.departments) {
    d.staffCount = {1, 1, 1, 1, 1, 1};
    d.morale = 90;
    d.head = -1;
  }
  label.departments[0].head = 0;
  label.boardConfidence = 60;
  label.cashReserve = 200000;
  label.preferredStyle = "None";
  add("company", label);

  PersonnelRecord person;
  person.id = 0;
  person.forename = "Ada";
  person.surname = "Quarry";
  person.jobType = kDepartments[0];
  person.ability = 60;
  person.reputation = 30;
  // Must match the label's name exactly for person 0 to count as working for it.
  person.company = "Tin Roof Discs";
  person.wage = 4000;
  person.contractEndWeek = 10;
  person.contractEndYear = 2003;
  person.age = 40;
  person.nationality = "English";
  person.gender = "Female";
  add("personnel", person);

  add("bands", Band("The Cutlery", "Tin Roof Discs"));
  add("bands", Band("Loose Gravel", "Unsigned"));
  add("artists", Artist("Mona", "The Cutlery"));
  add("artists", Artist("Vera", "Loose Gravel"));

  SongRecord song;
  song.title = "Spoon Song";
  song.writerSurname = "Unknown";
  // Use 0 names the disc below, of the same title and band, so the song reference resolves.
  song.owners[0] = "The Cutlery";
  song.usageFlags[0] = 1;
  song.usageDisc[0] = "Spoon Song";
  song.usageKind[0] = "Single";
  song.usageBand[0] = "The Cutlery";
  song.quality = 60;
  add("songs", song);

  DiscRecord disc;
  disc.title = "Spoon Song";
  // Both markets show sales, which the checker's references and the first-chart count both rely
  // on.
  disc.ukSales = 5000;
  disc.globalSales = 2000;
  disc.lastWeekUkSales = 800;
  disc.lastWeekGlobalSales = 300;
  disc.releaseWeek = 20;
  disc.releaseYear = 2001;
  disc.scheduled = 1;
  disc.kind = "Single";
  disc.quality = 60;
  disc.band = "The Cutlery";
  disc.leadTrack = "Spoon Song";
  disc.label = "Tin Roof Discs";
  add("discs", disc);

  add("venues", VenueRecord{"The Tin Shed", 400, "Leeds", "UK", "UK"});
  add("tv", MediaOutletRecord{"Saturday Spin", 40, "TV"});
  EventRecord event;
  event.headline = "breaks a string";
  event.story = "snapped a string mid-song.";
  event.kind = "Reputation";
  event.trigger = "Luck";
  event.threshold = 5;
  event.operator_ = "<";
  event.ukReputationChange = -1;
  event.genderFilter = "X";
  add("events", event);
  add("newsongs", TitleRecord{"Forkful of Rain"});
  add("newalbum", TitleRecord{"Drawer of Knives"});
  // Two starting bands and ten created at a career's start: 13 free names.
  for (int i = 1; i <= 13; ++i) add("newband", NewBandRecord{"Spare Name " + std::to_string(i), "Rock"});
  for (const char* nat : kNationalities) {
    add("name", FirstNameRecord{std::string("Him ") + nat, nat, "M"});
    add("name", FirstNameRecord{std::string("Her ") + nat, nat, "F"});
    add("surname", SurnameRecord{std::string("Of ") + nat, nat});
  }
}

// files.at throws for an unknown base. Each line is a compact dump followed by "\n".
std::string WorldFixture::text(const std::string& base) const {
  std::string out;
  for (const Json& j : files.at(base)) out += j.dump() + "\n";
  return out;
}

// file is set before parsing so that faults carry "<base>.jsonl". Every table is parsed even after
// a fault, so faults from all tables collect in errors.
World WorldFixture::parse(std::vector<SourceError>& errors) const {
  World world;
  ForEachTable(world, [&](const char* base, auto& table) {
    table.file = std::string(base) + ".jsonl";
    ParseTable(text(base), table, errors);
  });
  return world;
}

void WorldFixture::writeTo(const std::filesystem::path& dir) const {
  std::filesystem::create_directories(dir);
  // Binary mode keeps "\n" untranslated, so the files match text() exactly.
  for (const auto& [base, lines] : files) std::ofstream(dir / (base + ".jsonl"), std::ios::binary) << text(base);
}

}  // namespace gl::world::test
