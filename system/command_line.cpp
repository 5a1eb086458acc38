/*
 * Joins a path and arguments into one line, and splits an argument text into words. The splitter
 * gives each character to the handler for the current quote state; the handlers grow the pending
 * word, switch the state or step over an escaped character, and EndWord stores the finished word.
 */
#include "system/command_line.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Walks a command line once, character by character, collecting its words.
class CommandLineSplitter {
 public:
  explicit CommandLineSplitter(std::string_view line) : line_(line) {}

  std::vector<std::string> Words() {
    for (position_ = 0; position_ < line_.size(); ++position_) {
      const char c = line_[position_];
      switch (quote_) {
        case Quote::kNone: Unquoted(c); break;
        case Quote::kDouble: DoubleQuoted(c); break;
        case Quote::kSingle: SingleQuoted(c); break;
      }
    }
    // The last word has no blank after it to end it.
    EndWord();
    // Moves the words out and leaves quote_ as it ended, so a splitter serves for one call.
    return std::move(words_);
  }

 private:
  enum class Quote { kNone, kDouble, kSingle };

  void Unquoted(char c) {
    if (IsBlank(c)) return EndWord();
    // Set before quotes are looked at, so that "" still counts as a word. Quotes do not end a
    // word: a"b c"d gives ab cd.
    inWord_ = true;
    if (c == '"') {
      quote_ = Quote::kDouble;
    } else if (c == '\'') {
      quote_ = Quote::kSingle;
    } else if (c == '\\' && HasNext()) {
      // Steps onto the escaped character; the loop's own increment then passes it.
      word_ += line_[++position_];
    } else {
      word_ += c;
    }
  }

  void DoubleQuoted(char c) {
    if (c == '"') {
      quote_ = Quote::kNone;
    } else if (c == '\\' && HasNext() && (Next() == '"' || Next() == '\\')) {
      word_ += line_[++position_];
    } else {
      word_ += c;
    }
  }

  void SingleQuoted(char c) {
    if (c == '\'') {
      quote_ = Quote::kNone;
    } else {
      word_ += c;
    }
  }

  void EndWord() {
    if (!inWord_) return;
    words_.push_back(std::move(word_));
    // A moved-from string has no specified content, so it is emptied for the next word.
    word_.clear();
    inWord_ = false;
  }

  bool HasNext() const { return position_ + 1 < line_.size(); }
  char Next() const { return line_[position_ + 1]; }

  std::string_view line_;
  std::size_t position_ = 0;
  Quote quote_ = Quote::kNone;
  bool inWord_ = false;
  std::string word_;
  std::vector<std::string> words_;
};

}  // namespace

std::string BuildCommandLine(std::string_view path, std::string_view arguments) {
  std::string line;
  line.reserve(path.size() + arguments.size() + 3);
  line += '"';
  line += path;
  line += "\" ";
  line += arguments;
  return line;
}

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  return CommandLineSplitter(commandLine).Words();
}
