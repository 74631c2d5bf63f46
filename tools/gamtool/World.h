#pragma once
// The world's sources (world/*.jsonl): one JSON Lines file per reference
// file, one record per line. Loading keeps each record's line so that every
// fault can be located.
#include <filesystem>
#include <string>
#include <vector>

#include "RecordFields.h"
#include "SourceError.h"

namespace gl::world {

template <class R>
struct Row {
  int line = 0;
  R record;
};

template <class R>
struct Table {
  std::string file;  // e.g. "bands.jsonl"
  std::vector<Row<R>> rows;
};

struct World {
  Table<BandRecord> bands;
  Table<ArtistRecord> artists;
  Table<SongRecord> songs;
  Table<DiscRecord> discs;
  Table<CompanyRecord> company;
  Table<PersonnelRecord> personnel;
  Table<VenueRecord> venues;
  Table<MediaOutletRecord> tv;
  Table<StyleRecord> style;
  Table<EnergyRecord> energy;
  Table<EventRecord> events;
  Table<TitleRecord> newsongs;
  Table<TitleRecord> newalbum;
  Table<NewBandRecord> newband;
  Table<FirstNameRecord> name;
  Table<SurnameRecord> surname;
};

// Calls f(baseName, table) for the sixteen tables in the order above.
template <class W, class F>
void ForEachTable(W& world, F&& f) {
  f("bands", world.bands);
  f("artists", world.artists);
  f("songs", world.songs);
  f("discs", world.discs);
  f("company", world.company);
  f("personnel", world.personnel);
  f("venues", world.venues);
  f("tv", world.tv);
  f("style", world.style);
  f("energy", world.energy);
  f("events", world.events);
  f("newsongs", world.newsongs);
  f("newalbum", world.newalbum);
  f("newband", world.newband);
  f("name", world.name);
  f("surname", world.surname);
}

// Reads <dir>/<base>.jsonl for every table. Faults (a missing file, a
// malformed line, an unknown field, a wrong type, a value or text that does
// not fit its field) are appended to `errors`; the lines that had none are
// kept. Blank lines are skipped.
World LoadWorld(const std::filesystem::path& dir, std::vector<SourceError>& errors);

// Parses one source file's text into a table (the part of LoadWorld that
// works on one file).
template <class R>
void ParseTable(const std::string& text, Table<R>& table, std::vector<SourceError>& errors);

// Compiles the sources into <out>/<base>.gam. Nothing is written unless every
// source compiled: the files are written under temporary names and renamed
// into place only at the end. Returns the faults (empty on success).
std::vector<SourceError> BuildWorld(const std::filesystem::path& sources, const std::filesystem::path& out);

// The bytes of a table's .gam file.
template <class R>
std::vector<std::uint8_t> EncodeTable(const Table<R>& table) {
  std::vector<std::uint8_t> bytes(table.rows.size() * R::kSize);
  for (std::size_t i = 0; i < table.rows.size(); ++i) table.rows[i].record.encode(bytes.data() + i * R::kSize);
  return bytes;
}

}  // namespace gl::world
