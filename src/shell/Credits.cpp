/*
 * Shows the credits as a fixed list of pages, one per key press. The pages are built once into a
 * function-local static vector. Each page has a heading, names at given screen positions,
 * acknowledgement paragraphs wrapped between columns 13 and 72, and a footer on row 21. The first
 * page also gets a blinking lead line on row 6. All coordinates are absolute screen positions
 * inside the frame drawn from (4,2) to (75,23).
 */
#include "shell/Credits.h"

#include <string>
#include <string_view>
#include <vector>

#include "data/Game.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/Frame.h"

namespace gl {

namespace {

// WriteName writes " - " at column and then the name, so the name itself starts three columns
// further right.
struct NameLine {
  int column;
  int row;
  std::string_view name;
};

// A "-" at column 10 and the paragraph beside it, wrapped from column 13 to 72.
struct Acknowledgement {
  int row;
  std::string_view text;
};

// Drawn in the order heading, names, thanks, footer. Nothing checks for overlap: a paragraph wraps
// downward from its row, so the rows must leave room for it before the next name or paragraph.
struct Page {
  std::string_view heading;
  std::vector<NameLine> names;
  std::vector<Acknowledgement> thanks;
  std::string_view footer;
};

// The leading line of the first page blinks and carries a remark.
constexpr std::string_view kLeadName = "Marta Quillfeather";
// The remark begins with two spaces because it is written straight after the lead name with
// console.write, not at a column of its own.
constexpr std::string_view kLeadRemark = "  for the idea, the code and the coffee";

const std::vector<Page>& Pages() {
  // Built on the first call and kept for the rest of the run. The number of pages shown is simply
  // the vector's size.
  static const std::vector<Page> pages = {
      {"Thanks to the following people :-",
       {{6, 12, "Tobias Wrenfield"},
        {6, 13, "Priya Okonkwo-Hale"},
        {6, 14, "Dafydd Marlowe"},
        {6, 15, "Ines Carvalhosa"}},
       {{8,
         "For turning a notebook full of chart rules into a working record industry, and for "
         "refusing to let a single band retire before its time."},
        {17,
         "For the panels, the menus and the input fields, and for the patience to count every "
         "column of every screen by hand, twice."}},
       "Press any key to continue"},
      {"Also :-",
       {{6, 6, "Rosalind Achterberg"},
        {40, 6, "Callum Brightwater"},
        {6, 7, "Yusuf Demirkan"},
        {40, 7, "Saoirse Flintock"},
        {6, 8, "Hendrik Vogelsang"},
        {40, 8, "Lowenna Tregarthen"},
        {6, 9, "Noor Kestrelby"},
        {6, 15, "The Thursday Night Listening Club"}},
       {{11,
         "For playing every career from the first week to the last, and for finding the bands "
         "that never stopped touring and the labels that forgot to pay their staff."},
        {17,
         "For lending us their ears, their record collections and their strong opinions on "
         "which style deserves the top of the charts."}},
       "Press any key to continue"},
      {"Finally (In no particular order) :-",
       {{6, 6, "Agnieszka Morrow"},
        {40, 6, "Felix Ashcombe"},
        {6, 7, "Temperance Oduya"},
        {40, 7, "Gideon Farthingale"},
        {6, 8, "Maud Silvermere"},
        {40, 8, "Rafael Quintanar"},
        {6, 9, "Oskar Lindqvist-Poole"},
        {40, 9, "Beatrix Hollowell"},
        {6, 10, "Kwame Atterbury"},
        {40, 10, "Liesel Fairweather"},
        {6, 11, "Ambrose Kettleby"},
        {40, 11, "Niamh Corrigan-Vale"},
        {6, 12, "Jonah Pemberthy"},
        {40, 12, "Elspeth Marchbank"},
        {6, 13, "Everyone who ever bought a record"}},
       {{15,
         "For the gigs, the mixtapes, the late night radio and the shops that kept the racks "
         "full. This game is a small thank you to all of them."}},
       "That's it, see you next time"},
  };
  return pages;
}

void WriteName(Console& console, int column, int row, std::string_view name) {
  console.writeAt(column, row, " - ");
  console.write(name);
}

// first adds the lead line; ShowCredits passes true only for index 0.
void DrawPage(Console& console, const Page& page, bool first) {
  console.textBackground(kBlue);
  console.clear();
  DrawFrame(console, 4, 2, 75, 23, kLightGrey, kDarkGrey, Shadow::Drop);
  console.textColor(kDarkGrey);
  console.writeAt(6, 2, "CREDITS");
  console.textColor(kRed);
  console.writeAt(6, 4, page.heading);

  if (first) {
    // The blink attribute is added to red for the lead name alone. Plain red is restored before
    // the remark, so the remark does not blink.
    console.textColor(kRed + kBlink);
    WriteName(console, 6, 6, kLeadName);
    console.textColor(kRed);
    console.write(kLeadRemark);
  }
  // Every page clears the screen before drawing, so nothing of the page before remains.
  for (const NameLine& n : page.names) WriteName(console, n.column, n.row, n.name);
  for (const Acknowledgement& a : page.thanks) {
    console.writeAt(10, a.row, "-");
    WriteWrapped(console, 13, a.row, 72, a.text, Indent::None);
  }
  console.writeAt(6, 21, page.footer);
}

}  // namespace

// Returns with the last page still on screen; the options menu redraws its panel on its next
// round.
void ShowCredits(Game& game) {
  const std::vector<Page>& pages = Pages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    DrawPage(game.console, pages[i], i == 0);
    WaitForKey(game.console);
  }
}

}  // namespace gl
