#include "screens/BandDetails.h"

#include <string>

#include "actions/ManagerOptions.h"
#include "actions/ScheduleScreen.h"
#include "data/Game.h"
#include "screens/DiscsList.h"
#include "screens/Gigography.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

namespace gl {

namespace {

constexpr int kMaxMembersListed = 10;

// The details panel runs from column 4 to 78; the status line owns row 25.
constexpr int kDetailsLastColumn = 77;
constexpr int kLastRowAboveStatusLine = 24;

std::string Num(int value) { return std::to_string(value); }

// A line of the courting block. A band courted by many labels pushes its
// offers down past the panel: those lines run over the contract and sales
// blocks like any other, but none may reach the status line, and a long
// one stops at the panel's right edge instead of running onto the next row.
void WriteCourtingLine(Console& console, int column, int row, const std::string& text) {
  if (row > kLastRowAboveStatusLine) return;
  console.writeAt(column, row, text.substr(0, kDetailsLastColumn - column + 1));
}

// Who is courting the band, and what they have put on the table. Offers are
// counted on from the companies, so each listed company moves them one row
// down.
void WriteCourting(Console& console, const BandRecord& band) {
  constexpr int kColumn = 40;
  console.writeAt(kColumn, 6, "Interested Companies :- ");
  int shown = 0;
  for (const auto& company : band.interestedCompanies) {
    if (company.empty()) continue;
    ++shown;
    WriteCourtingLine(console, kColumn, 7 + shown, company.str());
  }
  WriteCourtingLine(console, kColumn, shown + 9, "Offers :- ");
  int offers = 0;
  for (const Offer& offer : band.offers) {
    if (offer.company.empty()) continue;
    ++offers;
    WriteCourtingLine(console, kColumn, shown + offers + 10, offer.company.str() + " - " + Num(offer.amount));
  }
}

void DrawBandDetails(Console& console, const BandRecord& band) {
  console.writeAt(7, 4, "Band Name          : " + band.name.str());
  console.writeAt(7, 5, "Age                : " + Num(band.yearsTogether) + " years");
  console.writeAt(7, 6, "Style              : " + band.style.str());
  console.writeAt(7, 7, "Bands Ability     : " + Num(band.ability));
  console.writeAt(7, 8, "UK Reputation     : " + Num(band.ukReputation));
  console.writeAt(7, 9, "Global Reputation : " + Num(band.globalReputation));

  WriteCourting(console, band);

  WriteMenuItems(console, 9, 11,
                 {" - VIEW BAND MEMBERS", " - VIEW SONG DETAILS", " - VIEW SCHEDULE", " - VIEW GIGOGRAPHY",
                  " - MANAGERIAL OPTIONS", " - EXIT"});

  // An unsigned band shows whatever its record holds (normally zeros).
  console.writeAt(7, 18, "Contract Ends   : " + Num(band.contractEndWeek) + "/" + Num(band.contractEndYear));
  console.writeAt(7, 19, "Contract Demand : " + Num(band.contractDemand));
  console.writeAt(7, 20, "Signing Fee     : " + Num(band.signingFee));
  console.writeAt(7, 21, "Royalties        : " + Num(band.royalties) + "%");

  console.writeAt(40, 18, "Total UK Single Sales     : " + Num(band.ukSingleSales));
  console.writeAt(40, 19, "Total Global Single Sales : " + Num(band.globalSingleSales));
  console.writeAt(40, 20, "Total UK Album Sales      : " + Num(band.ukAlbumSales));
  console.writeAt(40, 21, "Total Global Album Sales  : " + Num(band.globalAlbumSales));
}

}  // namespace

void ShowBandDetails(Game& game, int position) {
  for (;;) {
    OpenPanelScreen(game, 4, 2, 78, 23, "BAND DETAILS");
    // Leaves the bands file just past the band, where the manager's actions
    // write it back.
    game.files.bands.seek(position - 1);
    game.files.bands.read(game.band);
    DrawBandDetails(game.console, game.band);

    switch (MenuSelect(game.console, 6, 11, 6, kRed)) {
      case 1: ShowBandMembers(game); break;
      case 2: ShowBandDiscs(game); break;
      case 3: ShowSchedule(game, ScheduleForm::Screen); break;
      case 4: ShowGigography(game); break;
      case 5: ManagerOptions(game); break;
      default: return;
    }
  }
}

void ShowBandMembers(Game& game) {
  Console& console = game.console;
  auto& artists = game.files.artists;
  for (;;) {
    OpenPanelScreen(game, 4, 2, 78, 15, "BAND MEMBERS");
    int listed = 0;
    artists.seek(0);
    while (!artists.eof()) {
      artists.read(game.artist);
      if (game.artist.band == game.band.name && listed < kMaxMembersListed) {
        const ArtistRecord& a = game.artist;
        console.writeAt(9, 4 + listed,
                        "- " + a.forename.str() + " " + a.surname.str() + " , " + a.gender.str() + " : " + a.job.str());
        ++listed;
      }
    }
    console.writeAt(9, 4 + listed, "- EXIT");
    const int choice = MenuSelect(console, 6, 4, listed + 1, kRed);
    if (choice > listed) return;
    ShowMemberAttributes(game, choice);
  }
}

void ShowMemberAttributes(Game& game, int n) {
  game.console.clear();
  auto& artists = game.files.artists;
  int count = 0;
  // The scan runs on to the end of the file, so the artist buffer is left
  // holding the file's last record, as after any full scan.
  artists.seek(0);
  while (!artists.eof()) {
    artists.read(game.artist);
    if (game.artist.band == game.band.name && ++count == n) ShowArtistAttributes(game);
  }
  WaitForKey(game.console);
}

void ShowArtistAttributes(Game& game) {
  Console& console = game.console;
  const ArtistRecord& a = game.artist;
  OpenPanelScreen(game, 4, 2, 75, 23, "Artist Attributes");
  console.writeAt(7, 4, "Forename          : " + a.forename.str());
  console.writeAt(7, 5, "Surname           : " + a.surname.str());
  console.writeAt(7, 6, "Gender            : " + a.gender.str());
  console.writeAt(7, 7, "Age               : " + Num(a.age));
  console.writeAt(7, 8, "Nationality       : " + a.nationality.str());
  console.writeAt(7, 9, "Job               : " + a.job.str());
  console.writeAt(7, 10, "Style             : " + a.style.str());

  // Negative energy is the number of weeks an injured artist is still out.
  std::string energy;
  if (a.energy >= 0) {
    energy = Num(a.energy) + "%";
  } else {
    energy = "Out of action for " + Num(-a.energy) + " week";
    if (a.energy != -1) energy += "s";
  }
  console.writeAt(7, 12, "Energy            : " + energy);

  console.writeAt(7, 14, "Morale            : " + Num(a.morale) + "%");
  console.writeAt(45, 14, "Ability           : " + Num(a.ability) + "%");
  console.writeAt(7, 15, "Character         : " + Num(a.character) + "%");
  console.writeAt(45, 15, "Live Performance  : " + Num(a.livePerformance) + "%");
  console.writeAt(45, 16, "Visual Appeal     : " + Num(a.visualAppeal) + "%");
  console.writeAt(7, 16, std::string("Songwriter        : ") + (a.songwriting > 0 ? "Yes" : "No"));

  console.writeAt(7, 18, "UK Reputation     : " + Num(a.ukReputation) + "%");
  console.writeAt(45, 18, "Global Reputation : " + Num(a.globalReputation) + "%");

  console.writeAt(7, 20, "Contract Demand  : " + Num(a.contractDemand));
  console.writeAt(7, 21, "Signing Fee      : " + Num(a.signingFee));
}

}  // namespace gl
