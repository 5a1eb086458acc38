// Writes the alarm melody as a Standard MIDI File (format 1) from its score, a text file of
// notes (tools/alarm_melody.score; its header explains the notation).
//
// usage: alarm_melody_generator SCORE OUT.mid
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kDivision = 120;  // ticks per quarter note
constexpr int kWholeNote = 4 * kDivision;

using Bytes = std::vector<std::uint8_t>;

// One event of a track. Events at one tick go out note-offs first, then settings, then
// note-ons, so that a repeated note is released before it sounds again.
struct Event {
  // The enumerators are declared in playing order: TrackChunk compares them as numbers to order
  // events at one tick.
  enum Order { kNoteOff, kSetting, kNoteOn };
  int tick;
  Order order;
  // Starts with the full status byte, without a time. TrackChunk reads that byte with front(), so
  // this must not be empty, and drops it where running status allows.
  Bytes bytes;  // a channel message, or a meta event starting with 0xFF
};

struct Track {
  std::string name;
  // Counted from 0, as in the message bytes, while the score counts from 1: "channel 10" is stored
  // as 9. The same holds for program.
  std::optional<int> channel;  // none: the conductor track
  int program = 0;
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  int chorus = 0;
  int gatePercent = 90;  // how much of its written length a note sounds
  std::optional<std::pair<int, int>> swell;  // expression rising from .first to .second
  // The tokens of the note lines below the track line, joined, so a line break in the score has no
  // effect on timing.
  std::vector<std::string> body;
};

struct Score {
  std::string title;
  std::string copyright;
  int bpm = 120;
  int meterBeats = 4;
  int meterUnit = 4;
  int keySharps = 0;
  int transpose = 0;
  int leadIn = 0;  // ticks before the first bar on every instrument track
  // Looked up by name only when the tracks are written, after the whole score is read. A phrase
  // may therefore be defined below the notes that use it, and a second definition of a name
  // replaces the first everywhere.
  std::map<std::string, std::vector<std::string>> phrases;
  std::map<std::string, std::vector<std::string>> progressions;  // chord symbols
  std::vector<Track> tracks;
};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// Splits a line into tokens; a chord "[C4 E4 G4]:2" stays one token.
std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> tokens;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    // Reading by spaces has split the chord into "[C4", "E4" and "G4]:2"; words are joined again
    // until one holds the closing bracket.
    if (word.front() == '[') {
      std::string rest;
      while (word.find(']') == std::string::npos && in >> rest) word += ' ' + rest;
    }
    tokens.push_back(word);
  }
  return tokens;
}

// Leaves the stream just past the closing quote, so that the options of a track line can be read
// from it next.
std::string Quoted(std::istringstream& in) {
  std::string text;
  in >> std::ws;
  if (in.get() != '"' || !std::getline(in, text, '"')) Fail("expected a quoted text");
  return text;
}

// A comment runs from a "#" that starts a word ("F#4" is a note) to the end of the line.
std::string WithoutComment(const std::string& line) {
  for (std::size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1))
    if (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1]))) return line.substr(0, at);
  return line;
}

// Reads line by line and picks the meaning by the first word; a line that starts with no known
// keyword is taken as notes for the latest track. Values are only stored here and applied by
// MidiFile afterwards.
Score ReadScore(std::istream& in) {
  Score score;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    line = WithoutComment(line);
    std::istringstream words(line);
    std::string keyword;
    // Blank lines and lines holding only a comment end here, but they have been counted, so line
    // numbers in errors match the score.
    if (!(words >> keyword)) continue;
    try {
      if (keyword == "title") {
        score.title = Quoted(words);
      } else if (keyword == "copyright") {
        score.copyright = Quoted(words);
      } else if (keyword == "tempo") {
        words >> score.bpm;
      } else if (keyword == "meter") {
        char slash = 0;
        words >> score.meterBeats >> slash >> score.meterUnit;
      } else if (keyword == "key") {
        words >> score.keySharps;
      } else if (keyword == "transpose") {
        words >> score.transpose;
      } else if (keyword == "lead-in") {
        words >> score.leadIn;
      } else if (keyword == "let") {
        std::string name, equals, rest;
        words >> name >> equals;
        std::getline(words, rest);
        if (equals != "=") Fail("expected 'let NAME = notes'");
        score.phrases[name] = Tokens(rest);
      } else if (keyword == "progression") {
        std::string name, equals, rest;
        words >> name >> equals;
        std::getline(words, rest);
        if (equals != "=") Fail("expected 'progression NAME = chords'");
        score.progressions[name] = Tokens(rest);
      } else if (keyword == "conductor") {
        Track conductor;
        // Copied at this moment, so the title line has to come before the conductor line to name
        // the track.
        conductor.name = score.title;
        score.tracks.push_back(conductor);
      } else if (keyword == "track") {
        Track track;
        track.name = Quoted(words);
        std::string option;
        while (words >> option) {
          int value = 0;
          if (!(words >> value)) Fail("option " + option + " needs a number");
          if (option == "channel") track.channel = value - 1;
          else if (option == "program") track.program = value - 1;
          else if (option == "volume") track.volume = value;
          else if (option == "pan") track.pan = value;
          else if (option == "reverb") track.reverb = value;
          else if (option == "chorus") track.chorus = value;
          else if (option == "gate") track.gatePercent = value;
          else if (option == "swell") {
            int high = 0;
            words >> high;
            track.swell = {value, high};
          } else Fail("unknown track option " + option);
        }
        score.tracks.push_back(track);
      } else {
        if (score.tracks.empty()) Fail("notes before the first track");
        // Splits the whole line again, because the word already taken as the keyword is the first
        // note.
        auto tokens = Tokens(line);
        auto& body = score.tracks.back().body;
        body.insert(body.end(), tokens.begin(), tokens.end());
      }
    } catch (const std::exception& e) {
      // Adds the line number to whatever went wrong inside the line, including the failures raised
      // by Quoted.
      Fail("line " + std::to_string(number) + ": " + e.what());
    }
  }
  return score;
}

// "C4" is middle C (MIDI key 60); "F#5", "Bb3".
int Key(const std::string& name) {
  static const std::map<char, int> kSteps{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                          {'G', 7}, {'A', 9}, {'B', 11}};
  const auto step = kSteps.find(name.at(0));
  if (step == kSteps.end()) Fail("not a note: " + name);
  int key = step->second;
  std::size_t at = 1;
  if (at < name.size() && name[at] == '#') ++key, ++at;
  else if (at < name.size() && name[at] == 'b') --key, ++at;
  // Octave -1 starts at key 0, hence the + 1. For "Bb3": 11 for B, less 1 for the flat, plus 12 *
  // 4 gives 58.
  return key + 12 * (std::stoi(name.substr(at)) + 1);
}

// "4" a quarter note, "8." a dotted eighth, "1" a whole note.
int Ticks(const std::string& length) {
  const bool dotted = length.ends_with('.');
  // stoi stops at the dot, so "8." reads as 8: 480 / 8 = 60 ticks, and 90 once dotted. Divisions
  // round down.
  const int ticks = kWholeNote / std::stoi(length);
  return dotted ? ticks * 3 / 2 : ticks;
}

void AppendVariableLength(Bytes& out, std::uint32_t value) {
  // Collects groups of seven bits, lowest first, then appends them reversed. Every byte but the
  // last one written has its high bit set to say that more follow: 200 becomes 0x81 0x48.
  Bytes groups{static_cast<std::uint8_t>(value & 0x7F)};
  while (value >>= 7) groups.push_back(static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
  out.insert(out.end(), groups.rbegin(), groups.rend());
}

Bytes Meta(std::uint8_t type, const std::string& data) {
  Bytes bytes{0xFF, type};
  AppendVariableLength(bytes, data.size());
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

Bytes TempoMeta(int bpm) {
  // MIDI states tempo as microseconds per quarter note in three bytes, high byte first: 120 beats
  // a minute gives 500000, written 07 A1 20.
  const int micros = 60'000'000 / bpm;
  return {0xFF, 0x51, 3, static_cast<std::uint8_t>(micros >> 16),
          static_cast<std::uint8_t>(micros >> 8), static_cast<std::uint8_t>(micros)};
}

// Turns one track's notes into timed events.
class TrackWriter {
 public:
  TrackWriter(const Score& score, const Track& track) : score_(score), track_(track) {}

  // Meant to be called once per writer, since the events and the position accumulate. Setup
  // messages go in at tick 0, before the lead-in moves the position, so the instrument is ready
  // when its first note sounds. The conductor track has no lead-in added: its tempo changes are
  // placed by rests counted from the very start of the file.
  std::vector<Event> Events() {
    Setting(Meta(0x03, track_.name));
    if (track_.channel) {
      Controller(7, track_.volume);
      Controller(10, track_.pan);
      Controller(91, track_.reverb);
      Controller(93, track_.chorus);
      Setting({static_cast<std::uint8_t>(0xC0 | *track_.channel),
               static_cast<std::uint8_t>(track_.program)});
      tick_ = score_.leadIn;
    } else {
      ConductorHeader();
    }
    Play(track_.body, 0);
    return events_;
  }

 private:
  void ConductorHeader() {
    if (!score_.copyright.empty()) Setting(Meta(0x02, score_.copyright));
    // The meter event holds the beat unit as a power of two: 4 is sent as 2, and 8 as 3.
    int unitPower = 0;
    while ((1 << unitPower) < score_.meterUnit) ++unitPower;
    Setting({0xFF, 0x58, 4, static_cast<std::uint8_t>(score_.meterBeats),
             static_cast<std::uint8_t>(unitPower), 24, 8});
    // A negative count, meaning flats, goes out as a two's complement byte: -3 becomes 0xFD.
    Setting({0xFF, 0x59, 2, static_cast<std::uint8_t>(score_.keySharps), 0});
    Setting(TempoMeta(score_.bpm));
  }

  void Play(const std::vector<std::string>& tokens, int depth) {
    // A track's body plays at depth 0 and each phrase inside adds one. The limit stops a phrase
    // that names itself, directly or through others, from recursing without end.
    if (depth > 8) Fail("phrases nest too deeply");
    for (const auto& token : tokens) {
      try {
        PlayToken(token, depth);
      } catch (const std::exception& e) {
        // Each level of nesting adds its own token in front, so the message leads from the token
        // in the track down to the one that failed.
        Fail(track_.name + ", " + token + ": " + e.what());
      }
    }
  }

  void PlayToken(const std::string& token, int depth) {
    // Bar lines are for the reader of the score; bar lengths are not checked against the meter.
    if (token == "|") return;
    if (token.starts_with('$')) {
      PlayPhrase(token, depth);
    } else if (token.starts_with('@')) {
      PlayProgression(token, depth);
    } else if (token.starts_with("tempo:")) {
      Setting(TempoMeta(std::stoi(token.substr(6))));
    } else if (token.starts_with('v') && token.size() > 1 &&
               std::isdigit(static_cast<unsigned char>(token[1]))) {
      // Stays in force until the next such token, even beyond the end of the phrase that set it.
      velocity_ = std::stoi(token.substr(1));
    } else {
      PlayNotes(token);
    }
  }

  // "$name" or "$name*3"
  void PlayPhrase(const std::string& token, int depth) {
    const auto star = token.find('*');
    // In "$name*3" the star is at 5, so four characters from position 1 give "name".
    const auto name = token.substr(1, star == std::string::npos ? std::string::npos : star - 1);
    const int times = star == std::string::npos ? 1 : std::stoi(token.substr(star + 1));
    const auto phrase = score_.phrases.find(name);
    if (phrase == score_.phrases.end()) Fail("no phrase " + name);
    for (int i = 0; i < times; ++i) Play(phrase->second, depth + 1);
  }

  // "@style:name" plays each chord X of progression `name` as the phrase "styleX".
  void PlayProgression(const std::string& token, int depth) {
    const auto colon = token.find(':');
    const auto style = token.substr(1, colon - 1);
    const auto progression = score_.progressions.find(token.substr(colon + 1));
    if (colon == std::string::npos || progression == score_.progressions.end())
      Fail("no progression in " + token);
    // With style "arp", the chord Am plays phrase "arpAm". The joined text goes through
    // PlayPhrase, so a chord written "Am*2" plays its phrase twice.
    for (const auto& chord : progression->second)
      if (chord != "|") PlayPhrase("$" + style + chord, depth);
  }

  // "r", "r:4", "C5", "C5:8.", "[C4 E4 G4]:2"
  void PlayNotes(const std::string& token) {
    const auto colon = token.rfind(':');
    // A length carries over to the following notes and rests until another is given: in "C5:8 D5"
    // both are eighths. Before the first one, a quarter note applies.
    if (colon != std::string::npos) length_ = Ticks(token.substr(colon + 1));
    std::string pitches = token.substr(0, colon);
    if (pitches.starts_with('[')) pitches = pitches.substr(1, pitches.find(']') - 1);
    std::vector<int> keys;
    std::istringstream names(pitches);
    // A rest adds no key, so for it only the position moves on, at the end of this method.
    for (std::string name; names >> name;)
      if (name != "r") keys.push_back(Key(name) + Transposition());
    if (!keys.empty() && !track_.channel) Fail("notes on the conductor track");
    // At 90 percent a quarter note of 120 ticks sounds for 108. At least one tick is kept, because
    // a note-off at the tick of its own note-on would be sorted ahead of it and leave the note
    // hanging.
    const int sounding = std::max(1, length_ * track_.gatePercent / 100);
    for (int key : keys) {
      Add(tick_, Event::kNoteOn, NoteMessage(key, velocity_));
      // A note-on with velocity 0 counts as a release in MIDI. Using it keeps the status byte the
      // same, so running status can leave it out.
      Add(tick_ + sounding, Event::kNoteOff, NoteMessage(key, 0));
    }
    if (!keys.empty() && track_.swell) Swell(sounding);
    tick_ += length_;
  }

  // Expression rises over the first half of the note and falls back over the second.
  void Swell(int sounding) {
    const auto [low, high] = *track_.swell;
    constexpr int kStep = 10;
    for (int t = 0; t < sounding; t += kStep) {
      const int distance = std::abs(2 * t - sounding);  // 0 at the middle, `sounding` at the ends
      // With a swell from 40 to 100 over 108 ticks: t = 0 gives distance 108 and value 40; t = 50
      // gives distance 8 and value 96; t = 100 gives distance 92 and value 49.
      const int value = high - (high - low) * distance / std::max(1, sounding);
      Add(tick_ + t, Event::kSetting, ControllerMessage(11, value));
    }
  }

  // Channel 10 holds the drum kit, whose keys name instruments, not pitches.
  int Transposition() const { return track_.channel == 9 ? 0 : score_.transpose; }

  Bytes NoteMessage(int key, int velocity) const {
    // Checked after transposition, so a transpose setting can push a written note out of range. A
    // data byte above 127 would be read as a status byte.
    if (key < 0 || key > 127) Fail("note out of range");
    return {static_cast<std::uint8_t>(0x90 | *track_.channel), static_cast<std::uint8_t>(key),
            static_cast<std::uint8_t>(velocity)};
  }

  // Unlike a key out of range, which fails, a controller value is clamped to 0 to 127.
  Bytes ControllerMessage(int number, int value) const {
    return {static_cast<std::uint8_t>(0xB0 | *track_.channel), static_cast<std::uint8_t>(number),
            static_cast<std::uint8_t>(std::clamp(value, 0, 127))};
  }

  void Controller(int number, int value) { Setting(ControllerMessage(number, value)); }
  void Setting(Bytes bytes) { Add(tick_, Event::kSetting, std::move(bytes)); }
  // Events are stored in the order they are made, not in time order: a note's release is added
  // before the next note's start. TrackChunk sorts them.
  void Add(int tick, Event::Order order, Bytes bytes) {
    events_.push_back({tick, order, std::move(bytes)});
  }

  // References, so the score and the track must outlive the writer.
  const Score& score_;
  const Track& track_;
  std::vector<Event> events_;
  int tick_ = 0;
  int length_ = kDivision;
  int velocity_ = 90;
};

void AppendNumber(Bytes& out, std::uint32_t value, int bytes) {
  // Writes the high byte first, as MIDI files require: 120 in two bytes is 00 78.
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out.push_back(value >> shift & 0xFF);
}

// A track chunk with running status between channel messages. A meta event cancels running
// status, so the status after one is written out again.
Bytes TrackChunk(std::vector<Event> events) {
  // The sort is stable, so settings made at one tick keep the order in which they were added.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  Bytes data;
  int tick = 0;
  std::uint8_t runningStatus = 0;
  for (const auto& event : events) {
    // Times are stored as the distance from the previous event; the sort above keeps that from
    // being negative.
    AppendVariableLength(data, event.tick - tick);
    tick = event.tick;
    const std::uint8_t status = event.bytes.front();
    const bool repeatStatus = status == runningStatus && status < 0xF0;
    data.insert(data.end(), event.bytes.begin() + (repeatStatus ? 1 : 0), event.bytes.end());
    // Zero matches no event's status, so the next channel message is written in full.
    runningStatus = status < 0xF0 ? status : 0;
  }
  // The end-of-track event, which must close every track, directly after the last event.
  data.insert(data.end(), {0x00, 0xFF, 0x2F, 0x00});
  Bytes chunk{'M', 'T', 'r', 'k'};
  // The length covers the events and the end marker but not the eight bytes of the chunk's own
  // header.
  AppendNumber(chunk, data.size(), 4);
  chunk.insert(chunk.end(), data.begin(), data.end());
  return chunk;
}

Bytes MidiFile(const Score& score) {
  Bytes file{'M', 'T', 'h', 'd'};
  // The header's length: three numbers of two bytes each follow.
  AppendNumber(file, 6, 4);
  AppendNumber(file, 1, 2);  // format 1: tracks that sound together
  AppendNumber(file, score.tracks.size(), 2);
  AppendNumber(file, kDivision, 2);
  for (const auto& track : score.tracks) {
    const auto chunk = TrackChunk(TrackWriter(score, track).Events());
    file.insert(file.end(), chunk.begin(), chunk.end());
  }
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: alarm_melody_generator SCORE OUT.mid\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "alarm_melody_generator: cannot read " << argv[1] << "\n";
    return 1;
  }
  try {
    // The whole file is built in memory before the output is opened, so an error in the score
    // leaves an existing output file as it was.
    const auto file = MidiFile(ReadScore(in));
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return out ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
}
