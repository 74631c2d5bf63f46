#pragma once
// The news screen of the weekly simulation: status line, a headline, its
// paragraphs, one key, then the loading notice again.
#include <string>
#include <string_view>
#include <vector>

namespace gl {

struct Game;

struct NewsParagraph {
  int row;
  std::string text;
  int indent;  // 1 indents the first line by three columns
};

void ShowNews(Game& game, std::string_view headline, std::vector<NewsParagraph> paragraphs);

}  // namespace gl
