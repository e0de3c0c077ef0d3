/*
 * Reads conversion inputs through the file service and writes a set of outputs as one step.
 * WriteAll creates every output, checks them against the inputs, writes them all, then passes the
 * whole set to CommitAll. RefusedAsInput does the checking both for WriteAll, which asks each
 * created file what it replaces, and for OutputsAreNew, which identifies the outputs by name and
 * creates nothing. Each failure sets *error, so callers must pass a string.
 */
#include "host/png/conversion_files.h"

#include <array>
#include <memory>

#include "dosfs/commit_all.h"
#include "dosfs/file_service.h"

namespace zorva::conversion {

std::optional<Bytes> ReadFile(dosfs::FileService& files, const std::string& name, size_t limit,
                              std::string* error) {
  int code = dosfs::error::None;
  std::unique_ptr<dosfs::InputFile> file = files.OpenRead(name, &code);
  if (!file) {
    *error = "cannot read " + name + ": " + dosfs::ErrorMeaning(code);
    return std::nullopt;
  }
  Bytes bytes;
  std::array<uint8_t, 65536> buffer;
  // Reading goes on while the size equals the limit, because only one more read can tell a file
  // that ends there from a longer one. With a limit of 65027, a first read of 65536 bytes ends the
  // loop, and the surplus is cut off below and reported through `more`.
  while (bytes.data.size() <= limit) {
    const long got = file->Read(buffer.data(), buffer.size());
    if (got < 0) {
      *error = "cannot read " + name + ": " + dosfs::ErrorMeaning(file->LastError());
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.data.insert(bytes.data.end(), buffer.begin(), buffer.begin() + got);
  }
  if (bytes.data.size() > limit) {
    bytes.data.resize(limit);
    bytes.more = true;
  }
  return bytes;
}

namespace {

bool Same(const std::optional<dosfs::FileIdentity>& a,
          const std::optional<dosfs::FileIdentity>& b) {
  // A missing identity matches nothing. Comparing the optionals directly would make two files
  // without an identity count as the same one.
  return a && b && *a == *b;
}

// OutputsAreNew's refusals, made from each output's name and the file it replaces.
bool RefusedAsInput(dosfs::FileService& files, const std::vector<Output>& outputs,
                    const std::vector<std::optional<dosfs::FileIdentity>>& outputFiles,
                    const std::vector<std::string>& inputs, std::string* error) {
  std::vector<std::optional<dosfs::FileIdentity>> inputFiles;
  for (const std::string& in : inputs) inputFiles.push_back(files.Identify(in));
  for (size_t i = 0; i < outputs.size(); ++i) {
    for (size_t k = 0; k < inputs.size(); ++k) {
      // The identity catches one file under two spellings; the name still catches a clash when
      // either identity is missing.
      if (outputs[i].name == inputs[k] || Same(outputFiles[i], inputFiles[k])) {
        *error = outputs[i].name + " is also an input; choose another name for the output";
        return true;
      }
    }
    for (size_t j = 0; j < i; ++j) {
      if (outputs[i].name == outputs[j].name || Same(outputFiles[i], outputFiles[j])) {
        *error = "the picture and the palette cannot both be written to " + outputs[i].name;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool WriteAll(dosfs::FileService& files, const std::vector<Output>& outputs, std::string* error,
              const std::vector<std::string>* inputs) {
  std::vector<std::unique_ptr<dosfs::OutputFile>> created;
  for (const Output& o : outputs) {
    int code = dosfs::error::None;
    created.push_back(files.Create(o.name, &code));
    if (!created.back()) {
      *error = "cannot write " + o.name + ": " + dosfs::ErrorMeaning(code);
      return false;
    }
  }
  // Null inputs skip the whole check, including the one for two outputs that are the same file.
  if (inputs != nullptr) {
    std::vector<std::optional<dosfs::FileIdentity>> replaced;
    for (const auto& file : created) replaced.push_back(file->Replaces());
    // Dropped uncommitted, the outputs change nothing.
    if (RefusedAsInput(files, outputs, replaced, *inputs, error)) return false;
  }
  std::vector<dosfs::OutputFile*> set;
  for (size_t i = 0; i < outputs.size(); ++i) {
    const std::vector<uint8_t>& content = outputs[i].content;
    if (!created[i]->Write(content.data(), content.size())) {
      *error =
          "cannot write " + outputs[i].name + ": " + dosfs::ErrorMeaning(created[i]->LastError());
      return false;
    }
    // The set only borrows its pointers, so `created` must live until CommitAll returns. Both
    // follow the order of outputs, which lets `failed` index either.
    set.push_back(created[i].get());
  }
  size_t failed = 0;
  if (!dosfs::CommitAll(set, &failed)) {
    *error = "cannot write " + outputs[failed].name + ": " +
             dosfs::ErrorMeaning(created[failed]->LastError());
    return false;
  }
  return true;
}

bool OutputsAreNew(dosfs::FileService& files, const std::vector<Output>& outputs,
                   const std::vector<std::string>& inputs, std::string* error) {
  std::vector<std::optional<dosfs::FileIdentity>> outputFiles;
  for (const Output& o : outputs) outputFiles.push_back(files.Identify(o.name));
  return !RefusedAsInput(files, outputs, outputFiles, inputs, error);
}

}  // namespace zorva::conversion
