/*
 * Gives BandSchedule its own JSON form: a list of objects, one per taken week, each naming a
 * 1-based row, a 1-based week and the activity text. Encode walks the grid row by row and week by
 * week. Decode checks each entry and fills the grid without clearing it first.
 */
#include "RecordJson.h"

namespace gl::world {

// A schedule is written as the list of its taken weeks; row 1 is the
// current year and row 2 the next one, as in the game's own words.
Json Encode(const BandSchedule& schedule, unsigned) {
  Json out = Json::array();
  for (std::size_t row = 0; row < schedule.size(); ++row)
    for (std::size_t week = 0; week < schedule[row].size(); ++week)
      if (!schedule[row][week].empty()) {
        Json entry = Json::object();
        // The grid is indexed from 0 and written from 1, so schedule[0][4] becomes row 1, week 5.
        entry["row"] = row + 1;
        entry["week"] = week + 1;
        entry["activity"] = Cp437ToUtf8(schedule[row][week].str());
        out.push_back(std::move(entry));
      }
  return out;
}

void Decode(const nlohmann::json& j, BandSchedule& schedule, unsigned, const std::string& path, ErrorSink& sink) {
  if (!j.is_array()) {
    sink.add(path, "expects a list of taken weeks, not " + std::string(j.type_name()));
    return;
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
    const std::string at = path + "[" + std::to_string(i) + "]";
    const nlohmann::json& entry = j[i];
    if (!entry.is_object()) {
      sink.add(at, "expects an object with row, week and activity");
      continue;
    }
    // If reading row, week or activity added any fault, the range checks below are skipped, so one
    // bad entry gives no second message.
    const int before = sink.count();
    std::int8_t row = 0;
    std::int8_t week = 0;
    PString<10> activity;
    JsonReader reader(entry, at + ".", sink);
    reader("row", row);
    reader("week", week);
    reader("activity", activity);
    reader.finish();
    if (sink.count() != before) continue;
    if (row < 1 || row > 2) {
      sink.add(at + ".row", "must be 1 (this year) or 2 (next year), not " + std::to_string(row));
    } else if (week < 1 || week > 52) {
      sink.add(at + ".week", "must be 1..52, not " + std::to_string(week));
    } else if (activity.empty()) {
      sink.add(at + ".activity", "must not be empty (a free week is simply left out)");
    } else if (!schedule[row - 1][week - 1].empty()) {
      sink.add(at, "week " + std::to_string(week) + " of row " + std::to_string(row) + " is given twice");
    } else {
      schedule[row - 1][week - 1] = activity;
    }
  }
}

}  // namespace gl::world
