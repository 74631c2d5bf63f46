#include "shell/BoardReport.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "data/Game.h"
#include "ui/AnyKey.h"
#include "ui/Frame.h"
#include "ui/Screen.h"

namespace gl {

namespace {

// Every remark is kept inside the panel: the longest ones would otherwise
// run over its right border and off the screen.
constexpr int kTextLeft = 7;
constexpr int kTextRight = 77;

std::string_view Verdict(int confidence) {
  if (confidence > 85) return "The board are delighted with your current performance";
  if (confidence > 75) return "The board are very please with your performance";
  if (confidence > 65) return "The board are pleased with your performance";
  if (confidence > 50) return "The board are satisfied with your current performance";
  if (confidence > 40) return "The board are a little concerned with your level of performance";
  if (confidence > 30) return "The board are disillusioned with your performance";
  return "Due to your lack of competence the board are actively looking for a replacement manager";
}

void Write(Console& console, int row, std::string_view text) {
  WriteWrapped(console, kTextLeft, row, kTextRight, text, Indent::None);
}

// The finance remark, judged against the cash the label keeps in reserve.
// The multiples are taken in 64 bits: a huge reserve must not wrap round
// and pass for a small one.
void WriteFinanceRemark(Console& console, int row, int confidence, std::int32_t cash, std::int32_t reserve) {
  const std::int64_t money = cash;
  const std::int64_t kept = reserve;
  if (kept * 5 < money) {
    if (confidence < 50) {
      Write(console, row, "On a brighter note, however the label's finances are extremely secure");
    } else {
      Write(console, row, "Also the board would like to commend you on the label's extremely");
      Write(console, row + 1, "secure financial position");
    }
  } else if (kept * 2 < money) {
    Write(console, row, confidence < 50 ? "On a brighter note, however the label's finances are secure"
                                        : "The label's finances are secure");
  } else if (money >= kept) {
    Write(console, row, confidence > 65 ? "However, the board are becoming concerned about the label's finances"
                                        : "Also, the board are becoming concerned about the label's finances");
  } else {
    Write(console, row, confidence > 65 ? "Unfortunately, the board feel the label's financial situation must improve"
                                        : "The board feel the label's financial situation must improve");
  }
}

}  // namespace

void ShowBoardReport(Game& game) {
  Console& console = game.console;
  OpenPanelScreen(game, 4, 2, 78, 13, "BOARD CONFIDENCE");

  // The player's label is the last company of the file.
  RecordFile<CompanyRecord>& companies = game.files.company;
  if (companies.size() == 0) throw IoError(kDiskReadError, companies.name());
  CompanyRecord label;
  companies.seek(companies.size() - 1);
  companies.read(label);

  const int confidence = label.boardConfidence;
  Write(console, 3, Verdict(confidence));

  // Weeks in the job, counted in 16 bits as the calendar fields are.
  const auto weeks = static_cast<std::int16_t>((game.year - game.player.startYear) * 52 +
                                               (game.week - game.player.startWeek));
  int financeRow = 5;
  if (weeks >= 10 && weeks <= 52 && confidence > 65) {
    Write(console, 5,
          "They are particularly encouraged by the progress you have made in your first    months at " +
              game.player.companyName.str());
    financeRow = 8;
  }
  WriteFinanceRemark(console, financeRow, confidence, label.cash, label.cashReserve);

  WaitForKey(console);
}

}  // namespace gl
