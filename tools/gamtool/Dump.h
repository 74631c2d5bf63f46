#pragma once
// Any record file of the game (.gam, .wrk, .sav, save.sav, player.wrk) as
// JSON Lines, in the same form as the world's sources.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace gl::world {

// The record type a file holds, found from its base name ("bands.wrk" ->
// "BandRecord", "save.sav" -> "SaveHeader"); nothing for an unknown name.
std::optional<std::string> RecordTypeOfFile(const std::filesystem::path& file);

// The base names DumpRecordFile knows, for messages.
std::vector<std::string> KnownBaseNames();

// Writes one JSON line per record of `file` to `out`. A file whose size is
// not a whole number of records has its whole records printed and the rest
// reported on `err`. Returns 0 on success, 1 on any fault.
int DumpRecordFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err);

// The canonical JSON Lines text of records of type R held in `bytes`
// (whole records only).
template <class R>
std::string RecordsToJsonLines(const std::vector<std::uint8_t>& bytes);

}  // namespace gl::world
