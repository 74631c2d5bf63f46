/*
 * Turns a binary record file into JSON Lines. The file's base name picks a Kind from a fixed
 * table, which gives the record type's name, its fixed size and the RecordsToJsonLines instance
 * that decodes each whole record and prints it through ToJson. DumpRecordFile checks the name,
 * rejects folders and unreadable files, and reads all the bytes. It then prints every whole record
 * and reports any leftover bytes. The explicit instantiations at the end let other files call
 * RecordsToJsonLines for each record type listed.
 */
#include "Dump.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "RecordJson.h"

namespace gl::world {

template <class R>
std::string RecordsToJsonLines(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  R record;
  // The bound at + kSize <= size stops before a partial tail. A 250-byte file of 100-byte records
  // prints two records and leaves 50 bytes unread, and an empty file prints nothing.
  for (std::size_t at = 0; at + R::kSize <= bytes.size(); at += R::kSize) {
    record.decode(bytes.data() + at);
    text += ToJson(record).dump();
    text += '\n';
  }
  return text;
}

namespace {

// One entry of the name table: base is the lower-case file name before its first dot, type is the
// name used in messages, size is the record length in bytes, and lines is the decoder for that
// type.
struct Kind {
  const char* base;
  const char* type;
  std::size_t size;
  std::string (*lines)(const std::vector<std::uint8_t>&);
};

// Built once on first use; several base names share one type, such as singles, albums and temp for
// ChartEntry, and newsongs and newalbum for TitleRecord.
const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"bands", "BandRecord", BandRecord::kSize, &RecordsToJsonLines<BandRecord>},
      {"artists", "ArtistRecord", ArtistRecord::kSize, &RecordsToJsonLines<ArtistRecord>},
      {"songs", "SongRecord", SongRecord::kSize, &RecordsToJsonLines<SongRecord>},
      {"discs", "DiscRecord", DiscRecord::kSize, &RecordsToJsonLines<DiscRecord>},
      {"company", "CompanyRecord", CompanyRecord::kSize, &RecordsToJsonLines<CompanyRecord>},
      {"personnel", "PersonnelRecord", PersonnelRecord::kSize, &RecordsToJsonLines<PersonnelRecord>},
      {"singles", "ChartEntry", ChartEntry::kSize, &RecordsToJsonLines<ChartEntry>},
      {"albums", "ChartEntry", ChartEntry::kSize, &RecordsToJsonLines<ChartEntry>},
      {"temp", "ChartEntry", ChartEntry::kSize, &RecordsToJsonLines<ChartEntry>},
      {"gigs", "GigRecord", GigRecord::kSize, &RecordsToJsonLines<GigRecord>},
      {"player", "PlayerRecord", PlayerRecord::kSize, &RecordsToJsonLines<PlayerRecord>},
      {"save", "SaveHeader", SaveHeader::kSize, &RecordsToJsonLines<SaveHeader>},
      {"venues", "VenueRecord", VenueRecord::kSize, &RecordsToJsonLines<VenueRecord>},
      {"tv", "MediaOutletRecord", MediaOutletRecord::kSize, &RecordsToJsonLines<MediaOutletRecord>},
      {"style", "StyleRecord", StyleRecord::kSize, &RecordsToJsonLines<StyleRecord>},
      {"energy", "EnergyRecord", EnergyRecord::kSize, &RecordsToJsonLines<EnergyRecord>},
      {"events", "EventRecord", EventRecord::kSize, &RecordsToJsonLines<EventRecord>},
      {"newsongs", "TitleRecord", TitleRecord::kSize, &RecordsToJsonLines<TitleRecord>},
      {"newalbum", "TitleRecord", TitleRecord::kSize, &RecordsToJsonLines<TitleRecord>},
      {"newband", "NewBandRecord", NewBandRecord::kSize, &RecordsToJsonLines<NewBandRecord>},
      {"name", "FirstNameRecord", FirstNameRecord::kSize, &RecordsToJsonLines<FirstNameRecord>},
      {"surname", "SurnameRecord", SurnameRecord::kSize, &RecordsToJsonLines<SurnameRecord>},
  };
  return kinds;
}

// The file name up to its first dot, in lower case.
std::string BaseName(const std::filesystem::path& file) {
  std::string name = file.filename().string();
  // find gives npos when there is no dot, and substr then keeps the whole name; "Bands.WRK" gives
  // "bands" and "save.tmp.sav" gives "save".
  name = name.substr(0, name.find('.'));
  // The lambda takes unsigned char, so tolower never gets a negative value for bytes above 0x7F.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

const Kind* KindOf(const std::filesystem::path& file) {
  const std::string base = BaseName(file);
  for (const Kind& kind : Kinds())
    if (base == kind.base) return &kind;
  return nullptr;
}

}  // namespace

std::optional<std::string> RecordTypeOfFile(const std::filesystem::path& file) {
  const Kind* kind = KindOf(file);
  if (!kind) return std::nullopt;
  return std::string(kind->type);
}

std::vector<std::string> KnownBaseNames() {
  std::vector<std::string> names;
  for (const Kind& kind : Kinds()) names.emplace_back(kind.base);
  return names;
}

int DumpRecordFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  const Kind* kind = KindOf(file);
  if (!kind) {
    err << file.string() << ": the file name does not tell the record type; known names are";
    for (const std::string& name : KnownBaseNames()) err << ' ' << name;
    err << " (with any extension)\n";
    return 1;
  }
  std::error_code ec;
  // The error code keeps is_directory from throwing; if the query fails, the path counts as not a
  // folder and opening it is tried next.
  if (std::filesystem::is_directory(file, ec)) {
    err << file.string() << ": is a folder, not a record file\n";
    return 1;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    err << file.string() << ": cannot open the file\n";
    return 1;
  }
  // Reads the whole file into memory in one pass; binary mode leaves bytes such as CR unchanged.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Whole records are printed before the tail is checked, so a file of bad length still puts its
  // good records on out while returning 1.
  out << kind->lines(bytes);
  const std::size_t rest = bytes.size() % kind->size;
  if (rest != 0) {
    err << file.string() << ": the file ends with " << rest << " bytes that do not make a whole " << kind->type
        << " of " << kind->size << " bytes; only the " << bytes.size() / kind->size << " whole records are shown\n";
    return 1;
  }
  return 0;
}

}  // namespace gl::world

namespace gl::world {
// Each line instantiates the template for one record type. ChartEntry and TitleRecord appear once
// each, since one instance serves every base name that uses them.
#define GL_DUMP_LINES(R) template std::string RecordsToJsonLines<R>(const std::vector<std::uint8_t>&);
GL_DUMP_LINES(BandRecord)
GL_DUMP_LINES(ArtistRecord)
GL_DUMP_LINES(SongRecord)
GL_DUMP_LINES(DiscRecord)
GL_DUMP_LINES(CompanyRecord)
GL_DUMP_LINES(PersonnelRecord)
GL_DUMP_LINES(ChartEntry)
GL_DUMP_LINES(GigRecord)
GL_DUMP_LINES(PlayerRecord)
GL_DUMP_LINES(SaveHeader)
GL_DUMP_LINES(VenueRecord)
GL_DUMP_LINES(MediaOutletRecord)
GL_DUMP_LINES(StyleRecord)
GL_DUMP_LINES(EnergyRecord)
GL_DUMP_LINES(EventRecord)
GL_DUMP_LINES(TitleRecord)
GL_DUMP_LINES(NewBandRecord)
GL_DUMP_LINES(FirstNameRecord)
GL_DUMP_LINES(SurnameRecord)
#undef GL_DUMP_LINES
}  // namespace gl::world
