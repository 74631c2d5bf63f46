#include "platform/terminal/TerminalConsole.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

namespace gl {
namespace {

// The one console on the terminal, for the ways out that bypass its
// destructor (exit(), terminate, signals).
TerminalConsole* g_console = nullptr;

// Signals arrive through a pipe so that a wait for a key wakes at once.
int g_signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t g_pendingSignal = 0;
volatile std::sig_atomic_t g_waiting = 0;
std::terminate_handler g_previousTerminate = nullptr;
bool g_atexitRegistered = false;

constexpr int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// How long drawing may go unseen while the game works without waiting.
constexpr auto kLongWorkRefresh = std::chrono::milliseconds(100);
struct sigaction g_previousActions[4];

void OnSignal(int sig) {
  if (g_pendingSignal != 0) {
    // A second signal while the first is still waiting to be handled: the
    // game is busy, so leave at once.
    endwin();
    _exit(128 + sig);
  }
  g_pendingSignal = sig;
  if (g_signalPipe[1] >= 0) {
    const unsigned char byte = static_cast<unsigned char>(sig);
    [[maybe_unused]] ssize_t n = write(g_signalPipe[1], &byte, 1);
  }
}

// Restore the terminal, then let the signal do what it normally does.
[[noreturn]] void LeaveOnSignal(int sig) {
  if (g_console != nullptr) g_console->restore();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
  _exit(128 + sig);
}

void RestoreAtExit() {
  if (g_console != nullptr) g_console->restore();
}

void RestoreOnTerminate() {
  if (g_console != nullptr) g_console->restore();
  if (g_previousTerminate != nullptr) g_previousTerminate();
  std::abort();
}

// Console colour numbers to curses colours: the console counts blue,
// green, cyan, red ... where curses counts red, green, yellow, blue ...
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

TermKey FromCurses(int key) {
  switch (key) {
    case KEY_UP: return TermKey::Up;
    case KEY_DOWN: return TermKey::Down;
    case KEY_LEFT: return TermKey::Left;
    case KEY_RIGHT: return TermKey::Right;
    case KEY_HOME: return TermKey::Home;
    case KEY_END: return TermKey::End;
    case KEY_PPAGE: return TermKey::PageUp;
    case KEY_NPAGE: return TermKey::PageDown;
    case KEY_IC: return TermKey::Insert;
    case KEY_DC: return TermKey::Delete;
    case KEY_ENTER: return TermKey::Enter;
    case KEY_BACKSPACE: return TermKey::Backspace;
    default: break;
  }
  if (key >= KEY_F(1) && key <= KEY_F(10)) {
    return static_cast<TermKey>(static_cast<int>(TermKey::F1) + (key - KEY_F(1)));
  }
  return TermKey::Other;
}

// Box lines and blocks for a terminal that cannot show Unicode.
chtype NarrowGlyph(std::uint8_t byte) {
  if (byte >= 32 && byte < 127) return byte;
  switch (byte) {
    case 201: case 218: return ACS_ULCORNER;
    case 187: case 191: return ACS_URCORNER;
    case 200: case 192: return ACS_LLCORNER;
    case 188: case 217: return ACS_LRCORNER;
    case 205: case 196: return ACS_HLINE;
    case 186: case 179: return ACS_VLINE;
    case 219: return ACS_BLOCK;
    case 176: case 177: case 178: return ACS_CKBOARD;
    case 156: return ACS_STERLING;
    case 0: case 255: return ' ';
    default: return '?';
  }
}

}  // namespace

TerminalConsole::TerminalConsole() {
  if (g_console != nullptr) throw std::runtime_error("the terminal is already in use");
  std::setlocale(LC_ALL, "");
  unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) ||
      newterm(nullptr, stdout, stdin) == nullptr) {
    throw std::runtime_error("GROOVELARK needs a text terminal to run in");
  }
  active_ = true;
  g_console = this;

  set_escdelay(25);  // a lone Escape must not hold up the next key
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  idlok(stdscr, FALSE);

  if (has_colors() && start_color() == OK) {
    // Pair fg*8+bg for every combination; pair 0 belongs to the terminal,
    // which costs nothing as black on black needs no pair (see drawCell).
    brightColours_ = COLORS >= 16 && COLOR_PAIRS >= 16 * 8;
    colours_ = brightColours_ || (COLORS >= 8 && COLOR_PAIRS >= 8 * 8);
    const int foregrounds = brightColours_ ? 16 : 8;
    for (int fg = 0; colours_ && fg < foregrounds; ++fg) {
      for (int bg = 0; bg < 8; ++bg) {
        if (fg == 0 && bg == 0) continue;
        const short f = static_cast<short>(kCursesColour[fg & 7] + (fg >= 8 ? 8 : 0));
        init_pair(static_cast<short>(fg * 8 + bg), f, kCursesColour[bg]);
      }
    }
  }

  if (pipe(g_signalPipe) == 0) {
    for (int fd : g_signalPipe) fcntl(fd, F_SETFD, FD_CLOEXEC);
    fcntl(g_signalPipe[1], F_SETFL, O_NONBLOCK);
  }
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kHandledSignals); ++i) {
    sigaction(kHandledSignals[i], &action, &g_previousActions[i]);
  }
  g_previousTerminate = std::set_terminate(RestoreOnTerminate);
  if (!g_atexitRegistered) {
    g_atexitRegistered = std::atexit(RestoreAtExit) == 0;
  }
  erase();
  forgetShown();
}

TerminalConsole::~TerminalConsole() { restore(); }

void TerminalConsole::restore() {
  if (!active_) return;
  active_ = false;
  endwin();
  for (std::size_t i = 0; i < std::size(kHandledSignals); ++i) {
    sigaction(kHandledSignals[i], &g_previousActions[i], nullptr);
  }
  std::set_terminate(g_previousTerminate);
  for (int& fd : g_signalPipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  g_console = nullptr;
}

void TerminalConsole::bell() {
  if (active_) beep();
}

void TerminalConsole::showNow() { present(); }

void TerminalConsole::cellChanged(int, int) {
  dirty_ = true;
  // A signal that came while the game was busy is answered here.
  if (g_pendingSignal != 0) LeaveOnSignal(g_pendingSignal);
  // Long work that draws keeps the screen current.
  if (std::chrono::steady_clock::now() - lastPresent_ > kLongWorkRefresh) present();
}

void TerminalConsole::screenCleared() { dirty_ = true; }

void TerminalConsole::forgetShown() {
  for (auto& row : shown_) {
    for (Shown& s : row) s.valid = false;
  }
  dirty_ = true;
}

bool TerminalConsole::bigEnough() const { return COLS >= kScreenColumns && LINES >= kScreenRows; }

void TerminalConsole::showTooSmall() {
  erase();
  attrset(A_NORMAL);
  const std::string lines[] = {
      "GROOVELARK needs a window of at least 80 x 25 characters.",
      "This one is " + std::to_string(COLS) + " x " + std::to_string(LINES) + ".",
      "Please make the window larger; the game goes on where it was.",
  };
  int row = 0;
  for (const std::string& line : lines) {
    // Wrap by hand: the window may be narrower than the message.
    for (std::size_t at = 0; at < line.size() && row < LINES; at += static_cast<std::size_t>(COLS)) {
      mvaddnstr(row++, 0, line.c_str() + at, COLS);
    }
  }
  refresh();
  forgetShown();
}

void TerminalConsole::drawCell(int column, int row) {
  const Cell& c = cell(column, row);
  std::uint8_t glyph = c.glyph;
  attr_t attr = A_NORMAL;
  short pair = 0;
  if (colours_) {
    int fg = brightColours_ ? c.foreground : c.foreground & 7;
    if (!brightColours_ && c.foreground >= 8) attr |= A_BOLD;
    if (c.foreground == 0 && c.background == 0) {
      // Black on black looks like a blank; drawn as one, it needs no pair.
      glyph = ' ';
      fg = 7;
    }
    pair = static_cast<short>(fg * 8 + c.background);
  } else {
    if (c.foreground >= 8) attr |= A_BOLD;
    if (c.background != 0) attr |= A_REVERSE;
  }
  if (c.blink) attr |= A_BLINK;

  // The bottom-right cell cannot move the cursor on; curses refuses the
  // advance (not the character) and the screen does not scroll.
  if (unicode_) {
    wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(glyph)), L'\0'};
    cchar_t out;
    setcchar(&out, text, attr, pair, nullptr);
    mvadd_wch(row - 1, column - 1, &out);
  } else {
    mvaddch(row - 1, column - 1, NarrowGlyph(glyph) | attr | COLOR_PAIR(pair));
  }
}

void TerminalConsole::present() {
  if (!active_) return;
  lastPresent_ = std::chrono::steady_clock::now();
  if (!bigEnough()) {
    showTooSmall();
    return;
  }
  if (dirty_) {
    for (int r = 1; r <= kScreenRows; ++r) {
      for (int col = 1; col <= kScreenColumns; ++col) {
        Shown& s = shown_[r - 1][col - 1];
        const Cell& now = cell(col, r);
        if (s.valid && s.cell == now) continue;
        drawCell(col, r);
        s.cell = now;
        s.valid = true;
      }
    }
    dirty_ = false;
  }
  move(whereY() - 1, whereX() - 1);
  refresh();
}

void TerminalConsole::drainInput() {
  for (;;) {
    wint_t ch = 0;
    const int rc = get_wch(&ch);
    if (rc == ERR) break;
    if (rc == KEY_CODE_YES) {
      if (ch == KEY_RESIZE) {
        // Start the picture afresh at the new size.
        clearok(stdscr, TRUE);
        erase();
        forgetShown();
        present();
        continue;
      }
      decoder_.feedKey(FromCurses(static_cast<int>(ch)));
    } else {
      decoder_.feedChar(static_cast<char32_t>(ch));
    }
  }
  decoder_.idle();
}

void TerminalConsole::waitForInput() {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {g_signalPipe[0], POLLIN, 0}};
  const nfds_t count = g_signalPipe[0] >= 0 ? 2 : 1;
  g_waiting = 1;
  int rc = poll(fds, count, -1);
  g_waiting = 0;
  if (rc < 0 && errno != EINTR) {
    // The terminal is gone; nothing sensible can follow.
    LeaveOnSignal(SIGHUP);
  }
  if (g_pendingSignal != 0) LeaveOnSignal(g_pendingSignal);
  // A hung-up terminal stays "readable" for ever; leave as on a hangup
  // instead of spinning on it.
  if (rc > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) LeaveOnSignal(SIGHUP);
}

int TerminalConsole::readKey() {
  if (!active_) throw std::runtime_error("the terminal has been closed");
  for (;;) {
    present();
    drainInput();
    if (decoder_.hasKey()) {
      const int key = decoder_.takeKey();
      // Keys typed while the window is too small to show the game are
      // not taken as answers.
      if (bigEnough()) return key;
      continue;
    }
    waitForInput();
  }
}

}  // namespace gl
