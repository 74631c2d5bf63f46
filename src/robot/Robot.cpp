#include "robot/Robot.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <chrono>
#include <exception>
#include <optional>
#include <random>
#include <string_view>

#include "data/FileSet.h"
#include "data/Game.h"
#include "platform/CellConsole.h"
#include "platform/Rng.h"
#include "shell/MainMenu.h"
#include "shell/NewGamePreparation.h"
#include "shell/SaveLoad.h"
#include "verify/CareerCheck.h"

namespace gl {

namespace {

constexpr int kWeeksPerYear = 52;
constexpr int kKeyUpCode = kScanUp;
constexpr int kKeyDownCode = kScanDown;
// The bands list: its rows start here and the label stands in this column.
constexpr int kBandsFirstRow = 5;
constexpr int kBandsLabelColumn = 40;
constexpr std::size_t kLabelShown = 12;
constexpr const char* kUnsigned = "Unsigned";
// Moves of the arrow towards one item before the robot gives up on it.
constexpr int kMovesPerItem = 60;
// Pages of the bands list turned looking for one of the label's bands.
constexpr int kPagesLooked = 6;
constexpr std::size_t kTrailKept = 40;
// Keys given to one question before the robot takes its way out.
constexpr int kPromptPatience = 40;

const std::vector<std::string> kBrowsing = {"- VIEW COMPANIES", "- VIEW ARTISTS", "- VIEW DISCS",
                                            "- VIEW PERSONNEL DETAILS", "- VIEW CHART DETAILS"};
const std::vector<std::string> kOwnBandActions = {" - RELEASE A SINGLE", " - RELEASE AN ALBUM", " - ARRANGE A TOUR",
                                                  " - PROMOTE DISCS", " - OFFER A NEW CONTRACT"};
const std::vector<std::string> kOtherBandActions = {" - APPROACH BAND"};
// Items that leave a screen, best first.
const std::vector<std::string> kLeaving = {"EXIT", "RETURN", "BACK", "QUIT", "CANCEL", "DONE"};

// Thrown from the keyboard to end the run.
struct RobotStop {
  std::string reason;
  std::vector<std::string> faults;
};
struct RobotFinished {};

struct Arrow {
  int column;
  int row;
};

// The blinking "->" of a menu waiting for a key.
std::optional<Arrow> FindArrow(const CellConsole& console) {
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column < kScreenColumns; ++column) {
      const Cell& cell = console.cell(column, row);
      if (cell.glyph == '-' && cell.blink && console.cell(column + 1, row).glyph == '>') return Arrow{column, row};
    }
  return std::nullopt;
}

bool OnScreen(const CellConsole& console, std::string_view text) {
  for (int row = 1; row <= kScreenRows; ++row)
    if (console.rowText(row).find(text) != std::string::npos) return true;
  return false;
}

// The row of a menu item holding `text` right of the arrow, or 0.
// With `anyCase`, "Exit" is found as "EXIT" (the text must be in capitals).
int ItemRow(const CellConsole& console, const Arrow& arrow, std::string_view text, bool last = false,
            bool anyCase = false) {
  int found = 0;
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string line = console.rowText(row);
    if (anyCase)
      for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::size_t at = line.find(text);
    if (at != std::string::npos && static_cast<int>(at) + 1 > arrow.column + 1) {
      found = row;
      if (!last) return found;
    }
  }
  return found;
}

enum class StepKind { Item, OneOf, Band, Any };

struct Step {
  StepKind kind;
  std::vector<std::string> texts;  // Item: one text; OneOf: the candidates
};

// One thing to do from the main menu and back: the items to choose in
// turn, then a while of trying whatever the screens offer, then leaving.
struct Errand {
  std::vector<Step> steps;
  int explore = 0;
  bool leaveCareer = false;  // EXIT from the main menu, to load the save
  std::size_t next = 0;
  int pagesTurned = 0;
};

class Robot {
 public:
  Robot(const RobotOptions& options, RobotResult& result)
      : options_(options), result_(result), random_(options.seed * 2654435761u + 17u) {}

  void attach(Game& game, const CellConsole& console) {
    game_ = &game;
    console_ = &console;
  }
  void started() {
    startDate_ = Date();
    lastDate_ = startDate_;
    dated_ = false;
  }
  void loading() {
    reloaded_ = true;
    menuSeen_ = false;
  }
  // After LoadSavedGame: a load that was refused shows no main menu.
  bool loadRefused() {
    if (menuSeen_) return false;
    ++result_.refusedLoads;
    reloaded_ = false;
    return true;
  }
  bool savedOnce() const { return result_.saves > 0; }

  int nextKey() {
    const int key = ChooseKey();
    // The last keys and where the arrow stood, for the report of a stop.
    trail_.push_back(std::to_string(key) + (arrow_ ? "@" + std::to_string(arrow_->row) : ""));
    if (trail_.size() > kTrailKept) trail_.erase(trail_.begin());
    return key;
  }

  int ChooseKey() {
    ++result_.keys;
    if (result_.keys - keysAtWeek_ > options_.keysPerWeek) {
      std::vector<std::string> report = ScreenRows();
      std::string keys = "last keys:";
      for (const std::string& k : trail_) keys += " " + k;
      report.push_back(keys);
      throw RobotStop{"stuck: " + std::to_string(options_.keysPerWeek) + " keys without a week passing, on a screen "
                      "showing \"" + FirstWords() + "\"", report};
    }
    if (!pending_.empty()) {
      const int key = pending_.front();
      pending_.erase(pending_.begin());
      return key;
    }
    arrow_ = FindArrow(*console_);
    const std::optional<Arrow>& arrow = arrow_;
    const bool mainMenu = arrow && OnScreen(*console_, "MAIN MENU") && OnScreen(*console_, "- FINISH WEEK");
    if (mainMenu) AtMainMenu();
    if (options_.mode == RobotMode::Monkey) return MonkeyKey(arrow, mainMenu);
    if (arrow) {
      promptKeys_ = 0;
      return MenuKey(*arrow, mainMenu);
    }
    return PromptKey();
  }

  // The final proof of the run and the date reached.
  void Check(const char* when) {
    ++result_.checks;
    std::vector<std::string> faults = CheckCareer(SnapshotCareer(*game_));
    const auto ignored = [this](const std::string& fault) {
      for (const std::string& text : options_.ignoredFaults)
        if (fault.find(text) != std::string::npos) return true;
      return false;
    };
    const auto kept = std::remove_if(faults.begin(), faults.end(), ignored);
    result_.ignoredFaults += static_cast<int>(faults.end() - kept);
    faults.erase(kept, faults.end());
    if (!faults.empty()) throw RobotStop{std::string("the career checker found faults ") + when, std::move(faults)};
  }

 private:
  int Date() const { return game_->year * kWeeksPerYear + game_->week; }

  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  template <class T>
  const T& Pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(Below(static_cast<int>(from.size())))];
  }

  // The screen as text, for a report on where the robot stopped.
  std::vector<std::string> ScreenRows() const {
    std::vector<std::string> rows;
    for (int row = 1; row <= kScreenRows; ++row) {
      std::string line = console_->rowText(row);
      for (char& c : line)
        if (static_cast<unsigned char>(c) >= 128) c = '#';
      line.erase(line.find_last_not_of(' ') + 1);
      rows.push_back(line);
    }
    return rows;
  }

  std::string FirstWords() const {
    for (int row = 1; row <= kScreenRows; ++row) {
      std::string line = console_->rowText(row);
      const auto first = line.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      line = line.substr(first);
      line.erase(line.find_last_not_of(' ') + 1);
      return line;
    }
    return "";
  }

  void AtMainMenu() {
    menuSeen_ = true;
    const int now = Date();
    if (dated_ && now == lastDate_ && !reloaded_) return;
    if (now > lastDate_ && !reloaded_) ++result_.weeksPlayed;
    dated_ = true;
    lastDate_ = now;
    keysAtWeek_ = result_.keys;
    result_.week = game_->week;
    result_.year = game_->year;
    if (reloaded_) ++result_.loads;
    if (options_.checkEveryWeek) Check(reloaded_ ? "after a load" : "after the week");
    reloaded_ = false;
    if (options_.onWeek) options_.onWeek(*game_);
    if (now - startDate_ >= options_.years * kWeeksPerYear ||
        result_.weeksPlayed >= 2 * options_.years * kWeeksPerYear)
      throw RobotFinished{};
    if (options_.seconds > 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count() > options_.seconds) {
      result_.outOfTime = true;
      throw RobotFinished{};
    }
    PlanWeek();
  }

  void PlanWeek() {
    errands_.clear();
    if (options_.mode == RobotMode::Policy) {
      // A band of the label to manage, or someone else's band to approach.
      const int bandErrands = 1 + Below(2);
      for (int i = 0; i < bandErrands; ++i) {
        Errand band;
        band.steps = {{StepKind::Item, {"- VIEW BANDS"}},
                      {StepKind::Band, {}},
                      {StepKind::Item, {" - MANAGERIAL OPTIONS"}},
                      {StepKind::OneOf, kOwnBandActions},
                      {StepKind::OneOf, kOtherBandActions},
                      {StepKind::OneOf, {" - RELEASE A NEW SINGLE"}},
                      // A song, then its three B sides (or whatever the
                      // action's own menu offers).
                      {StepKind::Any, {}},
                      {StepKind::Any, {}},
                      {StepKind::Any, {}},
                      {StepKind::Any, {}}};
        // Mostly the forms are taken as they are offered (Enter keeps the
        // proposed terms); now and then the robot plays with them.
        band.explore = Chance(0.3) ? 10 + Below(40) : Below(4);
        errands_.push_back(band);
      }
      if (Chance(0.3)) {
        Errand browse;
        browse.steps = {{StepKind::Item, {Pick(kBrowsing)}}};
        browse.explore = Below(25);
        errands_.push_back(browse);
      }
      if (Chance(0.06)) errands_.push_back(Errand{{{StepKind::Item, {"'s Options"}}, {StepKind::Item, {"- SAVE GAME"}}}});
      if (savedOnce() && Chance(0.01)) {
        Errand leave;
        leave.steps = {{StepKind::Item, {"- EXIT"}}};
        leave.leaveCareer = true;
        errands_.push_back(leave);
      }
    }
    errands_.push_back(Errand{{{StepKind::Item, {"- FINISH WEEK"}}}});
  }

  // Moves the arrow one row towards `row`, or chooses it when it is there.
  int Towards(const Arrow& arrow, int row, const std::string& what) {
    if (arrow.row == row || ++moves_ > kMovesPerItem) {
      moves_ = 0;
      if (arrow.row != row) return kKeyEnter;
      if (!what.empty()) ++result_.choices[what];
      if (what == "- SAVE GAME") ++result_.saves;
      return kKeyEnter;
    }
    pending_.push_back(arrow.row < row ? kKeyDownCode : kKeyUpCode);
    return kKeyExtended;
  }

  // A row of the bands list: one of the label's bands if the page shows one,
  // else now and then the next page, else any band.
  int BandRow(const Arrow& arrow, Errand& errand, std::string& what) {
    const int nextPage = ItemRow(*console_, arrow, " - NEXT PAGE");
    if (nextPage <= kBandsFirstRow) return 0;
    const std::string label = game_->player.companyName.str().substr(0, kLabelShown);
    std::vector<int> ours;
    for (int row = kBandsFirstRow; row < nextPage; ++row)
      if (console_->rowText(row).compare(kBandsLabelColumn - 1, label.size(), label) == 0) ours.push_back(row);
    if (!ours.empty() && Chance(0.7)) {
      what = "a band of the label";
      return Pick(ours);
    }
    if (errand.pagesTurned < kPagesLooked && Chance(0.4)) {
      what = " - NEXT PAGE";
      return nextPage;
    }
    // A band without a label is the one worth approaching.
    std::vector<int> free;
    for (int row = kBandsFirstRow; row < nextPage; ++row)
      if (console_->rowText(row).compare(kBandsLabelColumn - 1, std::strlen(kUnsigned), kUnsigned) == 0)
        free.push_back(row);
    if (!free.empty() && Chance(0.8)) {
      what = "an unsigned band";
      return Pick(free);
    }
    what = "another label's band";
    return kBandsFirstRow + Below(nextPage - kBandsFirstRow);
  }

  int MenuKey(const Arrow& arrow, bool mainMenu) {
    if (mainMenu) {
      // Back on the main menu, the errand under way is over.
      if (!errands_.empty() && errands_.front().next > 0) errands_.erase(errands_.begin());
      if (errands_.empty()) PlanWeek();
    }
    // A menu before the first main menu: leave it.
    if (errands_.empty()) errands_.emplace_back();
    Errand& errand = errands_.front();
    while (errand.next < errand.steps.size()) {
      const Step& step = errand.steps[errand.next];
      std::string what;
      int row = 0;
      if (step.kind == StepKind::Item) {
        what = step.texts.front();
        row = ItemRow(*console_, arrow, what);
      } else if (step.kind == StepKind::OneOf) {
        std::vector<std::string> shown;
        for (const std::string& text : step.texts)
          if (ItemRow(*console_, arrow, text)) shown.push_back(text);
        if (!shown.empty()) {
          what = chosen_.empty() || std::find(shown.begin(), shown.end(), chosen_) == shown.end() ? Pick(shown)
                                                                                                    : chosen_;
          chosen_ = what;
          row = ItemRow(*console_, arrow, what);
        }
      } else if (step.kind == StepKind::Any) {
        if (mainMenu) {
          row = 0;
        } else {
          // A few rows down from where the arrow starts, then chosen.
          if (anyDowns_ < 0) anyDowns_ = Below(5);
          if (anyDowns_ > 0) {
            --anyDowns_;
            return Towards(arrow, arrow.row + 1, "");
          }
          anyDowns_ = -1;
          ++errand.next;
          ++result_.choices["an item of the action"];
          return kKeyEnter;
        }
      } else if (OnScreen(*console_, "VIEW BANDS")) {
        if (chosen_.empty()) bandRow_ = BandRow(arrow, errand, chosen_);
        what = chosen_;
        row = bandRow_;
      }
      if (row == 0) {
        // Not on this screen: the step does not apply here (an action for
        // the other kind of band, say); try the next one.
        ++errand.next;
        chosen_.clear();
        continue;
      }
      const int key = Towards(arrow, row, what);
      if (key == kKeyEnter && pending_.empty()) {
        if (what == " - NEXT PAGE") {
          ++errand.pagesTurned;
        } else {
          ++errand.next;
          // A band step covers the two action steps: only one of them
          // applies, the other is skipped by absence.
        }
        chosen_.clear();
      }
      return key;
    }
    if (mainMenu) {
      // Nothing of the errand applies on the main menu itself: drop it.
      errands_.erase(errands_.begin());
      if (errands_.empty()) PlanWeek();
      return MenuKey(arrow, mainMenu);
    }
    if (errand.explore > 0) {
      --errand.explore;
      const int roll = Below(10);
      if (roll < 4) return Towards(arrow, arrow.row + 1, "");
      if (roll < 5) return Towards(arrow, arrow.row - 1, "");
      return kKeyEnter;
    }
    for (const std::string& word : kLeaving) {
      const int row = ItemRow(*console_, arrow, "- " + word, true, true);
      if (row) return Towards(arrow, row, "");
    }
    // No way out named: try the items in turn.
    return Below(2) ? kKeyEnter : Towards(arrow, arrow.row + 1, "");
  }

  int Typed(std::string_view text) {
    for (char c : text.substr(1)) pending_.push_back(static_cast<unsigned char>(c));
    pending_.push_back(kKeyEnter);
    return static_cast<unsigned char>(text.front());
  }

  int PromptKey() {
    if (OnScreen(*console_, "ARE YOU SURE YOU WANT TO EXIT")) {
      const bool leave = !errands_.empty() && errands_.front().leaveCareer;
      pending_ = {leave ? 'y' : 'n', kKeyEnter};
      return kKeyBackspace;
    }
    // A question that keeps coming back: take the way out it names.
    if (++promptKeys_ > kPromptPatience && OnScreen(*console_, "0 cancels")) {
      promptKeys_ = 0;
      pending_ = {kKeyBackspace, kKeyBackspace, kKeyBackspace, kKeyBackspace, '0', kKeyEnter};
      return kKeyBackspace;
    }
    // A date beside a band's planner (a release, an appearance): the week
    // field gets a week of the year (one that is taken or too close is asked
    // again), the year field after it keeps its year.
    const std::string fieldRow = console_->rowText(console_->whereY());
    const std::size_t weekWord = fieldRow.find("week ");
    if (weekWord != std::string::npos && OnScreen(*console_, "Week 1,")) {
      // The year field follows the "of" after the week field (whose column
      // moves with the length of the disc's kind).
      const std::size_t ofWord = fieldRow.find("of", weekWord);
      if (ofWord != std::string::npos && console_->whereX() > static_cast<int>(ofWord) + 1) return kKeyEnter;
      const std::string week = std::to_string(1 + Below(kWeeksPerYear));
      pending_ = {kKeyBackspace, kKeyBackspace};
      for (char c : week) pending_.push_back(static_cast<unsigned char>(c));
      pending_.push_back(kKeyEnter);
      return kKeyBackspace;
    }
    // Yes to the game's questions, mostly: release it, sign it, book it.
    if (OnScreen(*console_, "(Y/N)") && Chance(0.8)) {
      pending_ = {'y', kKeyEnter};
      return kKeyBackspace;
    }
    const bool exploring = !errands_.empty() && errands_.front().explore > 0;
    if (exploring) --errands_.front().explore;
    const int roll = Below(20);
    if (!exploring) {
      if (roll < 17) return kKeyEnter;
      if (roll < 18) return Typed("1");
      if (roll < 19) return Typed("y");
      return Typed("Ann");
    }
    if (roll < 10) return kKeyEnter;
    if (roll < 13) return Typed(std::to_string(1 + Below(Chance(0.5) ? 9 : 5000)));
    if (roll < 15) return Typed("y");
    if (roll < 16) return Typed("n");
    if (roll < 17) return Typed("Lark");
    if (roll < 18) return kKeyBackspace;
    return Typed("y");
  }

  int MonkeyKey(const std::optional<Arrow>& arrow, bool mainMenu) {
    if (mainMenu && Chance(0.8)) {
      const int row = ItemRow(*console_, *arrow, "- FINISH WEEK");
      if (row) return Towards(*arrow, row, "- FINISH WEEK");
    }
    const int roll = Below(100);
    if (roll < 25) return kKeyEnter;
    if (roll < 45) {
      pending_.push_back(kKeyDownCode);
      return kKeyExtended;
    }
    if (roll < 55) {
      pending_.push_back(kKeyUpCode);
      return kKeyExtended;
    }
    if (roll < 60) return kKeyEscape;
    if (roll < 65) return kKeyBackspace;
    if (roll < 75) return '0' + Below(10);
    if (roll < 85) return Chance(0.5) ? 'y' : 'n';
    if (roll < 90) return 'a' + Below(26);
    if (roll < 95) {
      pending_.push_back(Below(256));
      return kKeyExtended;
    }
    return 1 + Below(255);
  }

  const RobotOptions& options_;
  RobotResult& result_;
  std::mt19937 random_;
  Game* game_ = nullptr;
  const CellConsole* console_ = nullptr;
  std::vector<int> pending_;
  std::vector<std::string> trail_;
  std::optional<Arrow> arrow_;  // where the arrow stood for the last key
  std::vector<Errand> errands_;
  std::string chosen_;
  int bandRow_ = 0;
  int moves_ = 0;
  int promptKeys_ = 0;
  int anyDowns_ = -1;
  int startDate_ = 0;
  int lastDate_ = 0;
  bool dated_ = false;
  bool reloaded_ = false;
  bool menuSeen_ = false;
  long keysAtWeek_ = 0;
  std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
};

// The keyboard is the robot.
class RobotConsole : public CellConsole {
 public:
  explicit RobotConsole(Robot& robot) : robot_(robot) {}
  void bell() override {}
  int readKey() override { return robot_.nextKey(); }

 private:
  Robot& robot_;
};

void CloseQuietly(Game& game) {
  try {
    CloseGameFiles(game);
  } catch (...) {
  }
}

}  // namespace

RobotResult PlayRobotCareer(const RobotOptions& options) {
  RobotResult result;
  Robot robot(options, result);
  RobotConsole console(robot);
  Rng rng(options.seed);
  Game game(console, rng);
  robot.attach(game, console);
  game.player.forename = "Rob";
  game.player.surname = "Otto";
  game.player.companyName = "Tin Ear Records";
  game.player.cash = options.cash;
  game.player.startWeek = static_cast<std::int8_t>(game.week);
  game.player.startYear = static_cast<std::int16_t>(game.year);

  bool open = false;
  try {
    PrepareNewGame(game);
    open = true;
    robot.started();
    RunMainMenu(game);
    open = false;
    // The main menu returns only when the player leaves the career: as the
    // start menu offers, the saved game is loaded (or, with none, the same
    // career is taken up again).
    for (;;) {
      robot.loading();
      LoadSavedGame(game);
      if (robot.loadRefused()) {
        // Missing or refused: the same career is taken up again.
        OpenGameFiles(game);
        open = true;
        RunMainMenu(game);
      }
      open = false;
    }
  } catch (const RobotFinished&) {
    open = true;
  } catch (const RobotStop& stop) {
    result.sound = false;
    result.stop = stop.reason;
    result.faults = stop.faults;
    open = true;
  } catch (const std::exception& error) {
    result.sound = false;
    result.stop = std::string("the game threw: ") + error.what();
    open = true;
  }
  result.week = game.week;
  result.year = game.year;
  if (result.sound && !options.checkEveryWeek) {
    try {
      robot.Check("at the end");
    } catch (const RobotStop& stop) {
      result.sound = false;
      result.stop = stop.reason;
      result.faults = stop.faults;
    }
  }
  if (open) CloseQuietly(game);
  return result;
}

std::string DescribeRobotRun(const RobotOptions& options, const RobotResult& result) {
  std::string line = std::string(options.mode == RobotMode::Monkey ? "monkey" : "robot") + " seed " +
                     std::to_string(options.seed) + ": week " + std::to_string(result.week) + " of " +
                     std::to_string(result.year) + ", " + std::to_string(result.weeksPlayed) + " weeks played, " +
                     std::to_string(result.keys) + " keys, " + std::to_string(result.saves) + " saves, " +
                     std::to_string(result.loads) + " loads";
  if (result.refusedLoads > 0) line += " (" + std::to_string(result.refusedLoads) + " refused)";
  if (result.ignoredFaults > 0) line += ", " + std::to_string(result.ignoredFaults) + " faults ignored";
  if (result.outOfTime) line += ", out of time";
  if (result.sound) return line + ", sound";
  line += ", STOPPED: " + result.stop;
  for (const std::string& fault : result.faults) line += "\n    " + fault;
  return line;
}

}  // namespace gl
