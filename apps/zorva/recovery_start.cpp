/*
 * Chooses the record a --recover run continues and words the notices about records left by ended
 * runs. FindRecordToRecover settles the path first, then takes the record over if it may, then
 * reads its bytes; the two notices work from a list of ended runs that the caller passes in.
 */
#include "recovery_start.h"

#include <climits>
#include <cstdlib>
#include <ctime>

#include "editor/text/printable_text.h"

namespace {

using zorva::recovery::EndedRun;

constexpr size_t ListedRuns = 10;  // more would only push the rest off the terminal

std::string LocalTime(int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// The directory a path lies in, resolved, so that two spellings of the recovery directory
// compare equal.
std::string RealDirectoryOf(const std::string& path) {
  // "/a/b/run" gives /a/b, a bare name gives the current directory, and a directory that cannot be
  // resolved gives an empty string.
  const size_t slash = path.find_last_of('/');
  const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash);
  char real[PATH_MAX];
  return ::realpath(directory.c_str(), real) ? std::string(real) : std::string();
}

}  // namespace

bool FindRecordToRecover(const RunOptions& options, const std::string& directory, bool adopt,
                         RecordToRecover* out, std::string* why) {
  out->path = options.recoverFile;
  if (out->path.empty()) {
    const std::vector<EndedRun> ended = zorva::recovery::FindEndedRuns(directory);
    if (ended.empty()) {
      *why = "no unsaved work of an ended run to recover in " + directory;
      return false;
    }
    // Counts on FindEndedRuns listing the newest run first.
    out->path = ended.front().path;
  }
  // The added "/." is what RealDirectoryOf cuts off, so the directory itself is resolved and not
  // its parent.
  const std::string home = RealDirectoryOf(directory + "/.");
  // Without the test for an empty home, two directories that both fail to resolve would compare
  // equal.
  if (adopt && !home.empty() && RealDirectoryOf(out->path) == home) {
    // Taken over before it is read, so a record that cannot be had ends the start here.
    out->adopted = zorva::recovery::RunRecord::Adopt(out->path, why);
    if (!out->adopted) return false;
  }
  return zorva::recovery::ReadRecord(out->path, &out->bytes, why);
}

std::string EndedRunsNotice(const std::vector<EndedRun>& ended) {
  if (ended.empty()) return "";
  std::string text = "zorva: unsaved work of " +
                     (ended.size() == 1 ? std::string("an ended run")
                                        : std::to_string(ended.size()) + " ended runs") +
                     " can be recovered:\n";
  for (size_t i = 0; i < ended.size() && i < ListedRuns; ++i) {
    const EndedRun& run = ended[i];
    const std::string name =
        run.fileName.empty() ? "(a picture without a name)" : zorva::PrintableText(run.fileName);
    text += "zorva:   " + name + ", " + LocalTime(run.writtenAt) + ": " +
            zorva::PrintableText(run.path) + "\n";
  }
  // With 12 runs, 10 are listed and this line says 2 more.
  if (ended.size() > ListedRuns)
    text += "zorva:   and " + std::to_string(ended.size() - ListedRuns) + " more\n";
  text += "zorva: start zorva --recover to continue the newest";
  text += ended.size() == 1 ? "\n" : ", or --recover=FILE for another\n";
  return text;
}

std::string EndedRunsTitleNotice(const std::vector<EndedRun>& ended) {
  if (ended.empty()) return "";
  return "unsaved work of an ended run: zorva --recover";
}
