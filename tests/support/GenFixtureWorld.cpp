/*
 * Builds the generator reference tables from plain values and writes them as record files in the
 * current directory. Each Make function fills one record from its arguments. VariedGenTables
 * combines fixed word lists into the same set on every call, and WriteGenTables stores its four
 * vectors under their file names, so a test can take the varied set, change some records and then
 * write it.
 */
#include "support/GenFixtureWorld.h"

#include "support/CareerWorld.h"

namespace gl::test {

// careerSpan and popularity are narrowed to std::int8_t, so they keep their value only within
// -128..127; the varied set stays within 8..100.
StyleRecord MakeStyle(const std::string& name, int careerSpan, int popularity) {
  StyleRecord style;
  style.name = name;
  style.careerSpan = static_cast<std::int8_t>(careerSpan);
  style.popularity = static_cast<std::int8_t>(popularity);
  return style;
}

FirstNameRecord MakeFirstName(const std::string& forename, const std::string& nationality, const std::string& gender) {
  FirstNameRecord record;
  record.forename = forename;
  record.nationality = nationality;
  record.gender = gender;
  return record;
}

SurnameRecord MakeSurname(const std::string& surname, const std::string& nationality) {
  SurnameRecord record;
  record.surname = surname;
  record.nationality = nationality;
  return record;
}

NewBandRecord MakeBandName(const std::string& name, const std::string& style) {
  NewBandRecord record;
  record.name = name;
  record.style = style;
  return record;
}

GenTables VariedGenTables() {
  GenTables tables;
  tables.styles = {MakeStyle("Rock", 20, 80),     MakeStyle("Pop", 12, 90),     MakeStyle("Indie", 16, 70),
                   MakeStyle("Dance", 10, 75),    MakeStyle("Rap", 14, 60),     MakeStyle("Reggae", 18, 50),
                   MakeStyle("Latino", 15, 60),   MakeStyle("Boy Band", 8, 85), MakeStyle("Girl Band", 8, 85),
                   MakeStyle("Legend", 40, 100)};

  // nationalities[n] and heads[n] are paired by index, so both lists must keep 14 entries to match
  // the loop bound below.
  const char* const nationalities[] = {"English", "American",  "Scottish",  "Irish",       "Welsh",
                                       "Jamaican", "Dominican", "Bermudan",  "Spanish",     "Portugese",
                                       "Mexican",  "Brazilian", "Argentinian", "Costa Rican"};
  const char* const heads[] = {"Bra", "Tor", "Lin", "Mev", "Osk", "Pel", "Quen", "Rud",
                               "Sav", "Tam", "Ulv", "Vor", "Wen", "Yal"};
  const char* const maleEnds[] = {"ric", "dan", "mot", "gar"};
  const char* const femaleEnds[] = {"ella", "ine", "wyn", "issa"};
  const char* const surnameEnds[] = {"thorpe", "wick", "ridge", "combe", "holt", "stowe"};
  // For n = 0 this yields Braric, Bradan, Bramot, Bragar (M), Braella, Braine, Brawyn, Braissa (F)
  // and the surnames Braathorpe to Braastowe; 14 heads give 112 first names and 84 surnames.
  for (int n = 0; n < 14; ++n) {
    for (const char* end : maleEnds) tables.firstNames.push_back(MakeFirstName(std::string(heads[n]) + end, nationalities[n], "M"));
    for (const char* end : femaleEnds) tables.firstNames.push_back(MakeFirstName(std::string(heads[n]) + end, nationalities[n], "F"));
    for (const char* end : surnameEnds) {
      tables.surnames.push_back(MakeSurname(std::string(heads[n]) + "a" + end, nationalities[n]));
    }
  }

  const char* const adjectives[] = {"Velvet", "Copper", "Hollow", "Paper", "Amber"};
  const char* const nouns[] = {"Lanterns", "Foxes", "Engines", "Orchards"};
  // Five adjectives by four nouns give twenty names per style, 200 in all, such as "Velvet
  // Lanterns of Rock" with style "Rock".
  for (const StyleRecord& style : tables.styles) {
    for (const char* adjective : adjectives) {
      for (const char* noun : nouns) {
        tables.bandNames.push_back(MakeBandName(std::string(adjective) + " " + noun + " of " + style.name.str(), style.name.str()));
      }
    }
  }
  return tables;
}

void WriteGenTables(const GenTables& tables) {
  WriteRecordFile("style.gam", tables.styles);
  WriteRecordFile("name.gam", tables.firstNames);
  WriteRecordFile("surname.gam", tables.surnames);
  WriteRecordFile("newband.gam", tables.bandNames);
}

}  // namespace gl::test
