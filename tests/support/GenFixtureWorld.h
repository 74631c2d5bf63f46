#pragma once
// Reference tables for the world generators (style.gam, name.gam,
// surname.gam, newband.gam), built in the current folder from records a test
// chooses, with a ready-made varied set.
#include <cstdint>
#include <string>
#include <vector>

#include "data/ReferenceRecords.h"

namespace gl::test {

struct GenTables {
  std::vector<StyleRecord> styles;
  std::vector<FirstNameRecord> firstNames;
  std::vector<SurnameRecord> surnames;
  std::vector<NewBandRecord> bandNames;
};

StyleRecord MakeStyle(const std::string& name, int careerSpan, int popularity);
FirstNameRecord MakeFirstName(const std::string& forename, const std::string& nationality, const std::string& gender);
SurnameRecord MakeSurname(const std::string& surname, const std::string& nationality);
NewBandRecord MakeBandName(const std::string& name, const std::string& style);

// The styles the generators know by name ("Rock", "Pop", "Indie", "Dance",
// "Rap", "Reggae", "Latino", "Boy Band", "Girl Band") and "Legend"; for every
// nationality the generators draw, four men's and four women's first names
// and six surnames; twenty band names per style.
GenTables VariedGenTables();

// Writes style.gam, name.gam, surname.gam and newband.gam.
void WriteGenTables(const GenTables& tables);

}  // namespace gl::test
