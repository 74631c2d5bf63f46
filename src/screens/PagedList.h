#pragma once
// The lists that page by ten records in file order: a line per record, then
// "NEXT PAGE", "PREVIOUS PAGE" and "EXIT" as further menu items. Records are
// read afresh for every page, so a change made behind a line shows when the
// list comes back. NEXT PAGE on the last page draws the same page again;
// PREVIOUS PAGE on the first one does too.
#include <array>
#include <functional>
#include <string_view>

namespace gl {

struct Game;

struct PagedList {
  // Records in the file.
  std::function<long()> size;
  // The panel and the column headings of a page.
  std::function<void()> drawPage;
  // Reads record `record` (0-based) and writes its line on `row`.
  std::function<void(long record, int row)> drawLine;
  // The player chose the line of record `record` (0-based).
  std::function<void(long record)> open;
  // Where the three page items are written, and their texts.
  int itemColumn = 9;
  std::array<std::string_view, 3> items{"- NEXT PAGE", "- PREVIOUS PAGE", "- EXIT"};
};

// Runs the list until its EXIT is chosen.
void RunPagedList(Game& game, const PagedList& list);

}  // namespace gl
