/*
 * Writes small test worlds and careers to record files under relative names, so they land in
 * whatever folder is current. It also builds records with only the fields tests rely on.
 * WriteMainFiles writes the six main files under a chosen extension plus venues.gam and tv.gam.
 * WriteWorld calls it with .gam and adds the reference tables. OpenCareer calls it with .wrk, adds
 * the chart and gig files, then opens the whole set through OpenGameFiles, so every file must
 * exist before that call.
 */
#include "support/CareerWorld.h"

#include "data/FileSet.h"

namespace gl::test {

namespace {

// The six main files under `extension`, plus an empty venues.gam and the
// media outlets in tv.gam, which a career reads from the world's files too.
void WriteMainFiles(const WorldContents& contents, const std::string& extension) {
  WriteRecordFile("bands" + extension, contents.bands);
  WriteRecordFile("artists" + extension, contents.artists);
  WriteRecordFile("songs" + extension, contents.songs);
  WriteRecordFile("discs" + extension, contents.discs);
  WriteRecordFile("company" + extension, contents.companies);
  WriteRecordFile("personnel" + extension, contents.personnel);
  // venues.gam and tv.gam keep their .gam names for both worlds and careers, and venues are always
  // written empty.
  WriteRecordFile("venues.gam", std::vector<VenueRecord>{});
  WriteRecordFile("tv.gam", contents.outlets);
}

}  // namespace

void OpenCareer(Game& game, const CareerContents& contents, const std::string& playerLabel) {
  WriteMainFiles(contents, ".wrk");
  WriteRecordFile("singles.wrk", contents.singles);
  WriteRecordFile("albums.wrk", contents.albums);
  // Gigs are always written empty, since CareerContents has no gig records to set.
  WriteRecordFile("gigs.wrk", std::vector<GigRecord>{});
  // The label name is stored before the files are opened; in the wage test, the player's cash
  // follows the company record of this name.
  game.player.companyName = playerLabel;
  OpenGameFiles(game);
}

void WriteTinyReferenceTables() {
  std::vector<StyleRecord> styles;
  // Four styles, each with a career span of 20 and popularity 100; the band names below reuse the
  // same four names.
  for (const char* name : {"Rock", "Pop", "Indie", "Dance"}) {
    StyleRecord style;
    style.name = name;
    style.careerSpan = 20;
    style.popularity = 100;
    styles.push_back(style);
  }
  WriteRecordFile("style.gam", styles);

  std::vector<NewBandRecord> names;
  for (const char* style : {"Rock", "Pop", "Indie", "Dance"}) {
    // Twelve names per style, 48 in all, from "The Rock Kettles 1" to "The Dance Kettles 12".
    for (int i = 1; i <= 12; ++i) {
      NewBandRecord record;
      record.name = std::string("The ") + style + " Kettles " + std::to_string(i);
      record.style = style;
      names.push_back(record);
    }
  }
  WriteRecordFile("newband.gam", names);

  std::vector<FirstNameRecord> firstNames;
  for (const auto& [name, gender] : {std::pair{"Tamsin", "F"}, {"Orrin", "M"}, {"Bryony", "F"}, {"Caspar", "M"}}) {
    FirstNameRecord record;
    record.forename = name;
    record.nationality = "English";
    record.gender = gender;
    firstNames.push_back(record);
  }
  WriteRecordFile("name.gam", firstNames);

  std::vector<SurnameRecord> surnames;
  for (const char* name : {"Wetherby", "Quillfeather", "Marchbank"}) {
    SurnameRecord record;
    record.surname = name;
    record.nationality = "English";
    surnames.push_back(record);
  }
  WriteRecordFile("surname.gam", surnames);

  std::vector<EnergyRecord> costs;
  // Five activities with energy costs from 5 to 15, each cast to int8.
  for (const auto& [activity, cost] :
       {std::pair{"Recording", 10}, {"Release", 5}, {"Touring", 15}, {"Promotion", 5}, {"Album", 10}}) {
    EnergyRecord record;
    record.activity = activity;
    record.cost = static_cast<std::int8_t>(cost);
    costs.push_back(record);
  }
  WriteRecordFile("energy.gam", costs);

  // One event whose trigger never fires, so no news interrupts a test.
  EventRecord quiet;
  quiet.headline = "finds a quiet week";
  quiet.story = "had nothing to report.";
  quiet.kind = "Nothing";
  quiet.trigger = "Never";
  quiet.operator_ = ">";
  quiet.genderFilter = "X";
  WriteRecordFile("events.gam", std::vector<EventRecord>{quiet});

  std::vector<TitleRecord> songTitles;
  std::vector<TitleRecord> albumTitles;
  // Thirty song titles and thirty album titles, numbered from 1.
  for (int i = 1; i <= 30; ++i) {
    TitleRecord song;
    song.title = "Kettle Song " + std::to_string(i);
    songTitles.push_back(song);
    TitleRecord album;
    album.title = "Teapot Album " + std::to_string(i);
    albumTitles.push_back(album);
  }
  WriteRecordFile("newsongs.gam", songTitles);
  WriteRecordFile("newalbum.gam", albumTitles);
}

void WriteWorld(const WorldContents& world) {
  WriteMainFiles(world, ".gam");
  WriteTinyReferenceTables();
}

BandRecord MakeBand(const std::string& name, const std::string& label) {
  BandRecord band;
  band.name = name;
  band.label = label;
  band.style = "Rock";
  band.talent = 80;
  band.ability = 60;
  band.ukReputation = 50;
  band.globalReputation = 40;
  return band;
}

ArtistRecord MakeArtist(const std::string& forename, const std::string& band) {
  ArtistRecord artist;
  artist.forename = forename;
  artist.surname = "Tester";
  artist.job = "Vocalist";
  artist.band = band;
  artist.style = "Rock";
  artist.ability = 60;
  artist.ukReputation = 50;
  artist.globalReputation = 40;
  artist.starFactor = 80;
  artist.energy = 100;
  artist.gender = "Male";
  artist.nationality = "English";
  return artist;
}

CompanyRecord MakeCompany(const std::string& name, std::int32_t cash) {
  CompanyRecord company;
  company.name = name;
  company.cash = cash;
  company.ukReputation = 50;
  company.globalReputation = 40;
  company.preferredStyle = "None";
  // Sets -1 as the head of every department of the company.
  for (Department& department : company.departments) department.head = -1;
  return company;
}

PersonnelRecord MakePerson(int id, const std::string& company, const std::string& jobType) {
  PersonnelRecord person;
  person.id = static_cast<std::int16_t>(id);
  person.forename = "Imogen";
  person.surname = "Staffwell";
  person.jobType = jobType;
  person.company = company;
  person.ability = 60;
  person.reputation = 40;
  person.wage = 1000;
  person.negotiatingWith = "";
  person.offerYears = -1;
  person.offerWage = -1;
  person.offerSigningFee = -1;
  // Only a signed person gets a contract end, week 1 of 2010; an "Unsigned" one keeps the record's
  // default end date.
  if (company != "Unsigned") {
    person.contractEndWeek = 1;
    person.contractEndYear = 2010;
  }
  return person;
}

ChartEntry MakeChartEntry(const std::string& title, const std::string& band, std::int32_t sales) {
  ChartEntry entry;
  entry.title = title;
  entry.band = band;
  // Every chart entry gets this same label, whatever band it names.
  entry.label = "Sprocket Music";
  entry.sales = sales;
  return entry;
}

}  // namespace gl::test
