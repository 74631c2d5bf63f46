#include "support/CareerWorld.h"

#include "data/FileSet.h"

namespace gl::test {

void OpenCareer(Game& game, const CareerContents& contents, const std::string& playerLabel) {
  WriteRecordFile("bands.wrk", contents.bands);
  WriteRecordFile("artists.wrk", contents.artists);
  WriteRecordFile("company.wrk", contents.companies);
  WriteRecordFile("personnel.wrk", contents.personnel);
  WriteRecordFile("songs.wrk", contents.songs);
  WriteRecordFile("discs.wrk", contents.discs);
  WriteRecordFile("singles.wrk", contents.singles);
  WriteRecordFile("albums.wrk", contents.albums);
  WriteRecordFile("gigs.wrk", std::vector<GigRecord>{});
  WriteRecordFile("venues.gam", std::vector<VenueRecord>{});
  WriteRecordFile("tv.gam", std::vector<MediaOutletRecord>{});
  game.player.companyName = playerLabel;
  OpenGameFiles(game);
}

void WriteTinyReferenceTables() {
  std::vector<StyleRecord> styles;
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
  return person;
}

}  // namespace gl::test
