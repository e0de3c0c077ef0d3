/*
 * Checks how a script's bytes are read from a file or from standard input, and how odd bytes are
 * quoted for a message. ReadScriptFile reports through its result, a text and an error, and each
 * failure must leave the text empty wherever it is checked. QuotedText is tested by itself, on
 * input and output pairs.
 */
#include "host/script/script_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "host/script/quoted_text.h"
#include "support/temp_dir.h"

namespace zorva::script {
namespace {

using zorva::testing::TempDir;

TEST(ScriptFile, IsReadWholeUpToTheLimit) {
  TempDir dir;
  dir.Put("ten", "Right\nx\nEsc");  // 11 bytes
  struct Case {
    size_t limit;
    bool ok;
    std::string error;
  };
  // The limit is inclusive: 11 bytes pass at 11 and fail at 10, and the message states the limit,
  // not the file's size.
  const Case cases[] = {
      {MaxScriptBytes, true, ""},
      {11, true, ""},
      {10, false,
       "script " + (dir / "ten") + " is larger than 10 bytes, the most a script may hold"},
      {0, false, "script " + (dir / "ten") + " is larger than 0 bytes, the most a script may hold"},
  };
  for (const Case& c : cases) {
    // The old text must be gone after a failure too, so a caller can't run what an earlier read
    // left.
    std::string text = "old", error;
    EXPECT_EQ(ReadScriptFile(dir / "ten", &text, &error, c.limit), c.ok) << c.limit;
    EXPECT_EQ(text, c.ok ? "Right\nx\nEsc" : "") << c.limit;
    EXPECT_EQ(error, c.error);
  }
}

TEST(ScriptFile, WhatCannotBeReadIsAnErrorNamingTheReason) {
  TempDir dir;
  // On Linux a directory can be opened for reading and fails only when read, so these rows cover
  // more than a failed open.
  const std::pair<std::string, std::string> cases[] = {
      {dir / "missing", "No such file or directory"},
      {dir.path().string(), "Is a directory"},
      // Reading a process's memory at address 0 is a real I/O error.
      {"/proc/self/mem", "Input/output error"},
  };
  for (const auto& [name, why] : cases) {
    std::string text, error;
    EXPECT_FALSE(ReadScriptFile(name, &text, &error)) << name;
    EXPECT_EQ(error, "cannot read script " + name + ": " + why);
  }
}

TEST(ScriptFile, MinusIsStandardInputAndTheLimitHoldsThereToo) {
  for (size_t limit : {MaxScriptBytes, size_t{3}}) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // Six bytes fit in the pipe's buffer, so the write returns before anyone reads; closing the
    // write end then lets the reader see the end.
    ASSERT_EQ(::write(fds[1], "Esc\ny\n", 6), 6);
    ::close(fds[1]);
    // The real standard input is kept and put back before the checks, so later tests in this
    // process still have it.
    const int saved = ::dup(STDIN_FILENO);
    ::dup2(fds[0], STDIN_FILENO);
    ::close(fds[0]);
    std::string text, error;
    const bool ok = ReadScriptFile("-", &text, &error, limit);
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);
    EXPECT_EQ(ok, limit > 6);
    EXPECT_EQ(text, ok ? "Esc\ny\n" : "");
    EXPECT_EQ(error, ok ? "" : "script - is larger than 3 bytes, the most a script may hold");
  }
}

TEST(QuotedText, IsShortAndHarmlessOnATerminal) {
  const std::pair<std::string, std::string> cases[] = {
      {"frobnicate", "frobnicate"},
      {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
      {std::string("a\0b\r\n\t\x7f", 7), "a\\x00b\\x0d\\x0a\\x09\\x7f"},
      {"\xC3\xA9\x9b", "\xC3\xA9\\x9b"},  // a stray byte: CSI on some terminals
      {"\xC2\x9b", "\\xc2\\x9b"},         // the same control as UTF-8
      {std::string(79, 'w') + "\xC3\xA9", std::string(79, 'w') + "..."},  // no half character
      {"back\\slash", "back\\\\slash"},
      {std::string(80, 'w'), std::string(80, 'w')},
      {std::string(81, 'w'), std::string(80, 'w') + "..."},
      {std::string(100, '\x1b'),
       [] {
         std::string s;
         // The limit of 80 counts bytes of the input, not of the output: 80 escapes make 320
         // characters before the dots.
         for (int i = 0; i < 80; ++i) s += "\\x1b";
         return s + "...";
       }()},
  };
  for (const auto& [text, quoted] : cases) EXPECT_EQ(QuotedText(text), quoted);
}

}  // namespace
}  // namespace zorva::script
