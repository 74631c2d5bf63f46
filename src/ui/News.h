#pragma once
// The news screen of the weekly simulation: status line, a headline, its
// paragraphs, one key, then the loading notice again.
#include <string>
#include <string_view>
#include <vector>

#include "ui/Frame.h"

namespace gl {

struct Game;

struct NewsParagraph {
  int row;
  std::string text;
  Indent indent;
};

void ShowNews(Game& game, std::string_view headline, std::vector<NewsParagraph> paragraphs);

}  // namespace gl
