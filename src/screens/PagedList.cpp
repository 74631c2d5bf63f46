/*
 * Runs any PagedList. Each pass draws the panel through drawPage, then the lines of records
 * pageStart to pageStart+9 through drawLine, then the three page items, and acts on the menu
 * choice.
 */
#include "screens/PagedList.h"

#include "data/Game.h"
#include "ui/Colours.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

namespace gl {

namespace {

constexpr long kPageSize = 10;
constexpr int kFirstLineRow = 5;

}  // namespace

void RunPagedList(Game& game, const PagedList& list) {
  Console& console = game.console;
  long pageStart = 0;
  // next is the first record not yet drawn. After a full page it already equals the following
  // page's start, so NEXT PAGE needs no reset. Every other branch rewinds it so the same page is
  // drawn again.
  long next = 0;
  for (;;) {
    list.drawPage();
    while (next < list.size() && next <= pageStart + kPageSize - 1) {
      list.drawLine(next, static_cast<int>(next - pageStart) + kFirstLineRow);
      ++next;
    }

    const int shown = static_cast<int>(next - pageStart);
    WriteMenuItems(console, list.itemColumn, shown + kFirstLineRow, {list.items[0], list.items[1], list.items[2]});
    const int choice = MenuSelect(console, 6, kFirstLineRow, shown + 3, kRed);
    if (choice <= shown) {
      list.open(pageStart + choice - 1);
      next = pageStart;
    } else if (choice == shown + 1) {
      // The test is strictly less than. With 20 records and pageStart 10, 10+10 < 20 fails, so the
      // page is redrawn and no empty third page is offered.
      if (pageStart + kPageSize < list.size()) {
        pageStart += kPageSize;
      } else {
        next = pageStart;
      }
    } else if (choice == shown + 2) {
      if (pageStart >= kPageSize) pageStart -= kPageSize;
      next = pageStart;
    } else {
      return;
    }
  }
}

}  // namespace gl
