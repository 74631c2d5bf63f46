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

// Whether the loading notice comes back after the key press. A few news
// screens leave the page as it is, for whatever the week shows next.
enum class AfterNews { ShowLoading, KeepScreen };

void ShowNews(Game& game, std::string_view headline, std::vector<NewsParagraph> paragraphs,
              AfterNews after = AfterNews::ShowLoading);

}  // namespace gl
