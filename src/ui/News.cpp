/*
 * Draws one news page. ShowStatusLine clears the screen to blue, then the headline at row 3 and
 * each paragraph at its own row are wrapped between columns 3 and 77, and one key ends the page.
 */
#include "ui/News.h"

#include "data/Game.h"
#include "ui/AnyKey.h"
#include "ui/Frame.h"
#include "ui/StatusLine.h"

namespace gl {

void ShowNews(Game& game, std::string_view headline, std::vector<NewsParagraph> paragraphs,
              AfterNews after) {
  ShowStatusLine(game);
  WriteWrapped(game.console, 3, 3, 77, headline, Indent::None);
  for (const NewsParagraph& paragraph : paragraphs) {
    WriteWrapped(game.console, 3, paragraph.row, 77, paragraph.text, paragraph.indent);
  }
  WaitForKey(game.console);
  if (after == AfterNews::ShowLoading) ShowLoading(game.console, LoadingBackground::Blue);
}

}  // namespace gl
