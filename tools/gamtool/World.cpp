/*
 * Loads the world's JSON Lines sources into tables and builds the .gam record files from them.
 * ForEachTable gives each table a base name. LoadWorld reads base.jsonl from the source folder,
 * and ParseTable turns each non-blank line into a row, collecting faults as SourceError entries
 * with file and line. BuildWorld writes nothing unless loading found no fault. It then writes
 * every table under a temporary name before renaming each into place.
 */
#include "World.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "RecordJson.h"

namespace gl::world {

template <class R>
void ParseTable(const std::string& text, Table<R>& table, std::vector<SourceError>& errors) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Drops a trailing CR, so files with CRLF line ends parse the same as those with LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Lines of only spaces and tabs are skipped but still counted, so reported line numbers match
    // the file.
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    ErrorSink sink(errors, table.file, number);
    // The parse does not throw: a bad line becomes a discarded value and one fault, and the lines
    // after it are still read.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded()) {
      // Parse again with exceptions on, only for the parser's description.
      std::string what = "malformed JSON";
      try {
        const nlohmann::json again = nlohmann::json::parse(line);
        (void)again;
      } catch (const nlohmann::json::exception& e) {
        // A syntax fault, or a number too large for a double (1e400).
        what += ": " + std::string(e.what());
      }
      sink.add("", what);
      continue;
    }
    Row<R> row;
    row.line = number;
    // Only a line with no fault becomes a row, and it keeps its line number for later messages.
    if (FromJson(j, row.record, sink)) table.rows.push_back(std::move(row));
  }
}

// Only these record types get a ParseTable instance here; ChartEntry, GigRecord, PlayerRecord and
// SaveHeader are not among them.
#define GL_PARSE_TABLE(R) template void ParseTable<R>(const std::string&, Table<R>&, std::vector<SourceError>&);
GL_PARSE_TABLE(BandRecord)
GL_PARSE_TABLE(ArtistRecord)
GL_PARSE_TABLE(SongRecord)
GL_PARSE_TABLE(DiscRecord)
GL_PARSE_TABLE(CompanyRecord)
GL_PARSE_TABLE(PersonnelRecord)
GL_PARSE_TABLE(VenueRecord)
GL_PARSE_TABLE(MediaOutletRecord)
GL_PARSE_TABLE(StyleRecord)
GL_PARSE_TABLE(EnergyRecord)
GL_PARSE_TABLE(EventRecord)
GL_PARSE_TABLE(TitleRecord)
GL_PARSE_TABLE(NewBandRecord)
GL_PARSE_TABLE(FirstNameRecord)
GL_PARSE_TABLE(SurnameRecord)
#undef GL_PARSE_TABLE

World LoadWorld(const std::filesystem::path& dir, std::vector<SourceError>& errors) {
  World world;
  ForEachTable(world, [&](const char* base, auto& table) {
    table.file = std::string(base) + ".jsonl";
    std::ifstream in(dir / table.file, std::ios::binary);
    if (!in) {
      errors.push_back({table.file, 0, "", "missing source file (looked in " + dir.string() + ")"});
      return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ParseTable(text.str(), table, errors);
  });
  return world;
}

namespace {

bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Testing the stream after close catches a failed final flush as well as a failed write.
  return static_cast<bool>(out);
}

}  // namespace

std::vector<SourceError> BuildWorld(const std::filesystem::path& sources, const std::filesystem::path& out) {
  std::vector<SourceError> errors;
  const World world = LoadWorld(sources, errors);
  if (!errors.empty()) return errors;

  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) return {{out.string(), 0, "", "cannot create the folder: " + ec.message()}};

  // Write everything under temporary names first; only a complete set is
  // moved into place, so a failure leaves the old files as they were.
  const std::string suffix = ".tmp" + std::to_string(::getpid());
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> written;
  bool ok = true;
  ForEachTable(world, [&](const char* base, const auto& table) {
    // Once one write has failed, the remaining tables are skipped.
    if (!ok) return;
    const std::filesystem::path target = out / (std::string(base) + ".gam");
    const std::filesystem::path temporary = out / (std::string(base) + ".gam" + suffix);
    if (!WriteBytes(temporary, EncodeTable(table))) {
      errors.push_back({target.string(), 0, "", "cannot write the file"});
      // ec only keeps remove from throwing; its result is not checked.
      std::filesystem::remove(temporary, ec);
      ok = false;
      return;
    }
    written.emplace_back(temporary, target);
  });
  if (ok) {
    for (const auto& [temporary, target] : written) {
      std::filesystem::rename(temporary, target, ec);
      if (ec) {
        errors.push_back({target.string(), 0, "", "cannot move the file into place: " + ec.message()});
        break;
      }
    }
  }
  // Runs after any fault, a failed write included; for a temporary already renamed, remove finds
  // nothing and only sets ec.
  if (!errors.empty())
    for (const auto& entry : written) std::filesystem::remove(entry.first, ec);
  return errors;
}

}  // namespace gl::world
